#pragma once

#include "records/binding.h"
#include "records/record.h"
#include "records/widened.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>
#include <vector>

/// The seven document families as a table, so that one test serves the classes of all.
namespace tamvo::test::model {

/// How the figures of these tables refuse a text that begins with no number; the text follows.
inline constexpr const char* NoNumber = "不是数字：";

/// A property and the column that holds it.
struct Field {
    QString column; ///< or any expression over the table's row
    std::function<QString(const Record&)> shows;
    Feeds<Record> feeds = {};
    /// What the property shows when the record has been entered, and when it has been changed; none where the
    /// database decides.
    QStringList values = {};
    /// Whether the value is the code or name of a master record, which `shows` reaches through that record.
    bool isReference = false;
    /// Whether a document takes each value once: its second line and those after it get codes of their own.
    bool oncePerDocument = false;
};

/// The headers or the lines of a family.
struct Side {
    QString prefix;
    std::vector<Field> fields;

    QString Table() const { return prefix + "REC"; }
    QString Identity() const { return prefix + "NO"; }
    const Field& FieldOf(const QString& column) const;
};

struct Family {
    const char* name;
    std::function<RecordSource<Record>()> source;
    Side header;
    Side line;
    const char* whenDateBlank;
    /// The columns of the quantity that the operator types and of its amount.
    QString quantity = line.prefix + "QTY";
    QString amount = line.prefix + "AMT";
};

Family SalesOrders();
Family Deliveries();
Family PurchaseOrders();
Family Receipts();
Family Transfers();
Family Counts();
Family Scrap();

inline void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.name;
}

} // namespace tamvo::test::model
