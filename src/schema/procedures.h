#pragma once

#include "schema/tables.h"

#include <QStringList>

namespace tamvo::schema {

class Dialect;

/// What a writer is told when it has waited in vain for its turn.
inline constexpr const char* BusyRefusal = "数据库正被其他程序占用，请稍后再试！";
inline constexpr int SecondsToWaitForTurn = 10;

/// The procedures' other refusals; a key's own is its column's `duplicateRefusal`.
inline constexpr const char* DeletedRefusal = "该记录已被删除，不能存盘！";
inline constexpr const char* SecondCountRefusal = "同一货物在一张盘点单中只能有一行！";
inline constexpr const char* TooLargeRefusal = "数量过大，不能存盘！";
inline constexpr const char* TooLongRefusal = "编码、名称或单号过长，不能存盘！";
inline constexpr const char* InUseRefusal = "该资料已被单据或库存使用，不能删除！";

/// Whether a database's error text is one of the refusals that the procedures raise, so not a slip in a statement.
bool IsRefusal(QStringView text);

/// One of a table's three stored procedures. Its parameters are the inputs, then the outputs.
struct Procedure {
    enum Action { Insert, Update, Delete };

    QString name;
    Action action;
    const Table* table;
    std::vector<Column> inputs;
    std::vector<Column> outputs;

    /// The statements of the procedure: its refusals first, then its changes.
    QStringList Body(const Dialect& sql) const;
};

const std::vector<Procedure>& Procedures();

/// Letter case does not matter. Returns null for an unknown name.
const Procedure* FindProcedure(QStringView name);

} // namespace tamvo::schema
