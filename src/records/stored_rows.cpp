#include "records/stored_rows.h"

#include "base/number_text.h"
#include "db/command.h"
#include "schema/dialect.h"
#include "schema/procedures.h"
#include "session/session.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace tamvo {
namespace {

const schema::Procedure& UpdateCalled(const QString& updateCall)
{
    const schema::Procedure* procedure = CalledProcedure(updateCall);
    if (!procedure || procedure->action != schema::Procedure::Update)
        throw std::logic_error("not the call of an update procedure: " + updateCall.toStdString());
    return *procedure;
}

/// The update's inputs after the identity.
std::span<const schema::Column> UpdatedColumns(const schema::Procedure& update)
{
    return std::span(update.inputs).subspan(1);
}

/// A number may come as a double, a whole number or a decimal's text, depending on the engine and the column. A value
/// that is in its column's form already is left as it is, which is what a record's own inputs mostly are.
void PutInTheFormOf(Value& value, schema::Type type)
{
    if (value.IsNull())
        return;
    const int form = value.Variant().typeId();
    switch (type) {
    case schema::Type::Text:
    case schema::Type::Key:
        if (form != QMetaType::QString)
            value = value.Text();
        return;
    case schema::Type::Flag:
        if (form != QMetaType::Int)
            value = value.Integer();
        return;
    case schema::Type::Identity:
        if (form != QMetaType::Double)
            value = value.Number();
        return;
    default:
        // SQLite's rounding can land one step of a double away from the program's for the same figure, storing
        // 521 × 0.995353 as 518.5789130000001: to six decimals of its fifteen digits both are 518.578913. Anything
        // that the procedures store differs from another stored figure in those digits.
        value = RoundToSixDecimals(value.Number());
    }
}

/// See the header: nothing that compares rows can leave this out.
void LockInsideTransaction(const schema::Table& table, const schema::Column& by, double no)
{
    if (!JxcDb::gConn->InTransaction())
        return;
    const QString lock = JxcDb::gConn->Dialect().LockRows(table, by, static_cast<qint64>(no));
    if (!lock.isEmpty())
        JxcDb::gConn->Lock(lock);
}

} // namespace

Values AsStored(const char* updateCall, Values inputs)
{
    // Each record gives its call text as the same literal every time, and a long list takes the form of every row.
    static std::unordered_map<const char*, const schema::Procedure*> known;
    const schema::Procedure*& update = known[updateCall];
    if (!update)
        update = &UpdateCalled(updateCall);
    const auto columns = UpdatedColumns(*update);
    if (columns.size() != inputs.size())
        throw std::logic_error(std::string("the inputs do not match the update procedure: ") + updateCall);
    for (std::size_t position = 0; position < inputs.size(); ++position)
        PutInTheFormOf(inputs[position], columns[position].type);
    return inputs;
}

QString RowVersions(const QString& updateCall, schema::Role by, double no)
{
    const schema::Table& table = *UpdateCalled(updateCall).table;
    // The database writes an order line whenever a delivery or a receipt fulfils it, which leaves what a window saves
    // of it as it was.
    if (table.Find(schema::Role::Fulfilled))
        return {};
    const QString query = JxcDb::gConn->Dialect().RowVersions(table, table.Need(by));
    if (query.isEmpty())
        return {};
    LockInsideTransaction(table, table.Need(by), no);
    return JxcDb::gConn->Execute(query, {IdentityValue(no)}).Field(0).Text();
}

bool DatabaseWorksOutInputs(const QString& updateCall)
{
    return std::ranges::any_of(UpdatedColumns(UpdateCalled(updateCall)), [](const schema::Column& column) {
        return column.role == schema::Role::Book || column.role == schema::Role::BookAmount;
    });
}

std::vector<StoredRow> StoredRows(const QString& updateCall, schema::Role by, double no)
{
    const schema::Procedure& update = UpdateCalled(updateCall);
    const auto columns = UpdatedColumns(update);
    const schema::Table& table = *update.table;
    QStringList names{table.Identity().name};
    for (const schema::Column& column : columns)
        names << column.name;
    const QString query = QString("SELECT %1 FROM %2 WHERE %3=? ORDER BY %4")
                              .arg(names.join(','), table.name, table.Need(by).name, table.Identity().name);
    LockInsideTransaction(table, table.Need(by), no);

    std::vector<StoredRow> rows;
    JxcDb::gConn->ReadEach(query, {IdentityValue(no)}, [&](const Row& row) {
        StoredRow stored{row.Field(0).Number(), {}};
        stored.values.reserve(columns.size());
        for (std::size_t position = 0; position < columns.size(); ++position)
            PutInTheFormOf(stored.values.emplace_back(row.Field(static_cast<int>(position) + 1)),
                           columns[position].type);
        rows.push_back(std::move(stored));
    });
    return rows;
}

} // namespace tamvo
