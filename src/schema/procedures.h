#pragma once

#include "schema/tables.h"

#include <QStringList>

namespace tamvo::schema {

class Dialect;

/// What a writer is told when it has waited in vain for its turn.
inline constexpr const char* BusyRefusal = "数据库正被其他程序占用，请稍后再试！";
inline constexpr int SecondsToWaitForTurn = 10;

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
