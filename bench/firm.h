#pragma once

#include <QString>

namespace tamvo {
class Connection;
}

namespace tamvo::bench {

constexpr int LinesPerNote = 10;
constexpr int LinesOfLongNote = 1000;

/// The size of a made-up firm. Its goods, warehouses, customers and delivery notes are numbered from 1.
struct Firm {
    int goods;
    int warehouses;
    int customers;
    int notes;
    int linesOfLastNote = LinesPerNote;

    int StockRows() const { return goods * warehouses; }

    /// Makes an embedded database in which every warehouse has delivered all goods, and whose stock agrees with that.
    /// Each of the other document windows lists as many documents as the delivery window, without lines.
    void WriteDatabase(const QString& path) const;
    /// Writes the same goods, warehouses, customers, delivery notes and stock into the empty server database that
    /// `server` reaches; the other windows' documents are left out.
    void WriteServerDatabase(Connection& server) const;
};

/// Makes an embedded database in which each master window lists `count` records, and that holds no document.
void WriteMasterDatabase(const QString& path, int count);

QString GoodsCode(int number);
QString WarehouseName(int number);
QString CustomerCode(int number);
QString NoteNumber(int number);

} // namespace tamvo::bench
