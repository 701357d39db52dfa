/*
 * Generates the stored procedures that insert, update and delete the rows of each table except
 * stock, as engine-neutral statement lists. Procedures() derives the parameters from the column
 * roles, and Body() turns them into checks followed by changes, with a Dialect wording whatever
 * differs between engines. The changes keep stock in step by calling Unpost before old rows vanish
 * or change and Post once new ones stand. IsRefusal() and FindProcedure() let callers recognise a
 * refusal's text and look up a procedure by name.
 */
#include "schema/procedures.h"

#include "schema/dialect.h"
#include "schema/stock_rules.h"

#include <algorithm>

namespace tamvo::schema {
namespace {

QString Exists(const Table& table, const QString& condition)
{
    return QString("EXISTS (SELECT 1 FROM %1 WHERE %2)").arg(table.name, condition);
}

QString RefuseMissing(const Dialect& sql, const Table& table, const Column& input)
{
    QString missing = "NOT " + Exists(table, table.Identity().name + " = " + sql.Parameter(input));
    // An order line number of 0 means that there is none, so only other values are looked up;
    // without this, a line without an order would be refused.
    if (input.role == Role::OrderLine)
        missing.prepend(sql.Parameter(input) + " <> 0 AND ");
    return sql.Refuse(missing, DeletedRefusal);
}

/// A count line sets the balance, so a second line of the same goods in one note would undo what the first one
/// counted, and neither would explain the stock.
QString RefuseSecondCount(const Dialect& sql, const Procedure& procedure, const Column& goods)
{
    const Table& table = *procedure.table;
    const Column& header = *table.Find(Role::Header);
    const Column& identity = table.Identity();
    QString twin = sql.Matches(goods) + " AND " + header.name + " = ";
    // An insert gets the header as a parameter. An update looks it up from the stored row and must
    // leave that row out of the search, or saving a line with its goods unchanged would find
    // itself as the twin.
    if (procedure.action == Procedure::Insert) {
        twin += sql.Parameter(header);
    } else {
        twin += QString("(SELECT %1 FROM %2 WHERE %3)").arg(header.name, table.name, sql.Matches(identity));
        twin += " AND NOT " + sql.Matches(identity);
    }
    return sql.Refuse(Exists(table, twin), SecondCountRefusal);
}

// These figures are worked out by CountFigure inside the procedure. Both bodies test for them
// before asking whether a column is inserted or updated, so the computed value wins over a
// parameter.
bool IsCountFigure(const Column& column)
{
    return column.role == Role::Book || column.role == Role::BookAmount || column.role == Role::Adjustment;
}

/// The refusals of an insert or an update, in the order of its parameters.
QStringList CheckInputs(const Dialect& sql, const Procedure& procedure)
{
    const Table& table = *procedure.table;
    QStringList checks;
    for (const Column& input : procedure.inputs) {
        // An update has its own identity among the inputs, so it is refused when the row has
        // meanwhile been deleted.
        if (input.role == Role::Identity) {
            checks << RefuseMissing(sql, table, input);
        } else if (!input.refersTo.isEmpty()) {
            checks << RefuseMissing(sql, TableNamed(input.refersTo), input);
            // Only tables with a counted column are count notes; elsewhere the same goods may
            // stand on several lines.
            if (input.role == Role::Goods && table.Find(Role::Counted))
                checks << RefuseSecondCount(sql, procedure, input);
        } else if (input.role == Role::Quantity || input.role == Role::Counted) {
            // The rounded value is compared, as that is what gets stored: 999999999.999999 passes,
            // while 1000000000 and -1000000000 are refused.
            checks << sql.Refuse("ABS(" + sql.Value(input) + ") >= 1000000000", TooLargeRefusal);
        } else if (input.type == Type::Key) {
            checks << sql.Refuse(sql.TooLongForKey(sql.Parameter(input)), TooLongRefusal);
            QString twin = sql.Matches(input);
            // Without this an update that keeps its key would collide with its own row.
            if (procedure.action == Procedure::Update)
                twin += " AND NOT " + sql.Matches(table.Identity());
            checks << sql.Refuse(Exists(table, twin), input.duplicateRefusal);
        }
    }
    return checks;
}

QStringList InsertBody(const Dialect& sql, const Procedure& procedure)
{
    const Table& table = *procedure.table;
    QStringList names;
    QStringList values;
    // Names and values grow together, so that each value stays at the position of its column in
    // the INSERT.
    const auto set = [&](const Column& column, const QString& value) {
        names << column.name;
        values << value;
    };
    // A column that fits none of the branches is left out of the INSERT, and the database fills it
    // from its identity or default.
    for (const Column& column : table.columns) {
        if (IsCountFigure(column))
            set(column, CountFigure(sql, table, column.role, Procedure::Insert));
        else if (column.IsInserted())
            set(column, sql.Value(column));
        else if (column.role == Role::EntryDate)
            set(column, sql.Today());
        else if (column.role == Role::EntryTime)
            set(column, sql.TimeOfDay());
    }
    const QString insert =
        QString("INSERT INTO %1 (%2)\nVALUES (%3)").arg(table.name, names.join(", "), values.join(", "));
    // Post comes last because it picks the row by the identity that the insert has just produced.
    return CheckInputs(sql, procedure) << sql.Returning(insert, procedure)
                                       << Post(sql, table, table.Identity().name + " = " + sql.NewIdentity(table));
}

QStringList UpdateBody(const Dialect& sql, const Procedure& procedure)
{
    const Table& table = *procedure.table;
    const QString row = sql.Matches(table.Identity());
    QStringList changes;
    for (const Column& column : table.columns) {
        if (IsCountFigure(column))
            changes << column.name + " = " + CountFigure(sql, table, column.role, Procedure::Update);
        else if (column.IsUpdated())
            changes << sql.Matches(column);
    }
    const QString update = QString("UPDATE %1 SET\n    %2\nWHERE %3").arg(table.name, changes.join(",\n    "), row);
    // The order matters: for a line changed from 5 to 8, the row still holds 5 when Unpost runs
    // and holds 8 when Post runs. The refusals precede both, so a refused update has not yet
    // touched the stock.
    return CheckInputs(sql, procedure) << Unpost(sql, table, row) << update << Post(sql, table, row);
}

QStringList DeleteRows(const Dialect& sql, const Table& table, const QString& condition)
{
    // Unpost has to run while the rows still exist, since it finds them by the same condition.
    return Unpost(sql, table, condition) << QString("DELETE FROM %1 WHERE %2").arg(table.name, condition);
}

/// A header takes its lines with it, and a master record its empty stock rows. Any other row that refers to the
/// record keeps it from being deleted.
QStringList DeleteBody(const Dialect& sql, const Table& table)
{
    // Collects the conditions that forbid the deletion in uses and the deletions of dependent rows
    // in body, in one pass over every foreign key that points to this table. Unlike insert and
    // update, it does not refuse a record that is already gone.
    QStringList uses;
    QStringList body;
    for (const Table& other : Tables()) {
        for (const Column& column : other.columns) {
            if (!column.IsForeignKey() || column.refersTo != table.name)
                continue;
            const QString refers = column.name + " = " + sql.Parameter(table.Identity());
            // A stock row counts as a use only while it is not zero. It also matches the next
            // test, so once the refusal has passed, the stock rows left to delete are the empty
            // ones.
            if (column.role != Role::Header)
                uses << Exists(other, other.IsStock() ? refers + " AND " + StockIsNotZero : refers);
            if (column.role == Role::Header || other.IsStock())
                body << DeleteRows(sql, other, refers);
        }
    }
    // Put in front of the deletions gathered so far, so that the check for uses runs before any
    // row is removed.
    if (!uses.isEmpty())
        body.prepend(sql.Refuse(uses.join("\n    OR "), InUseRefusal));
    // The record itself goes last, because the rows deleted before it refer to it by foreign key.
    return body << DeleteRows(sql, table, sql.Matches(table.Identity()));
}

// Appends the matching columns in table order after those in first, which is how an update gets
// its identity as the first parameter.
std::vector<Column> ColumnsThat(const Table& table, bool (Column::*test)() const, std::vector<Column> first = {})
{
    std::ranges::copy_if(table.columns, std::back_inserter(first), test);
    return first;
}

} // namespace

QStringList Procedure::Body(const Dialect& sql) const
{
    if (action == Delete)
        return DeleteBody(sql, *table);
    return action == Insert ? InsertBody(sql, *this) : UpdateBody(sql, *this);
}

const std::vector<Procedure>& Procedures()
{
    // Built once, on the first call. Each entry keeps a pointer into Tables(), so that list must
    // neither move nor change afterwards.
    static const std::vector<Procedure> procedures = [] {
        std::vector<Procedure> all;
        for (const Table& table : Tables()) {
            // Stock rows change only as a consequence of other documents and records, so they get
            // no procedures of their own.
            if (table.IsStock())
                continue;
            all.push_back({table.name + "_INSERT", Procedure::Insert, &table, ColumnsThat(table, &Column::IsInserted),
                           ColumnsThat(table, &Column::IsReturned)});
            all.push_back({table.name + "_UPDATE", Procedure::Update, &table,
                           ColumnsThat(table, &Column::IsUpdated, {table.Identity()})});
            all.push_back({table.name + "_DELETE", Procedure::Delete, &table, {table.Identity()}});
        }
        return all;
    }();
    return procedures;
}

bool IsRefusal(QStringView text)
{
    // A refusal added to the shared constants must be listed here too, or its text will be taken
    // for an ordinary database error. The whole text has to match, not just a part of it.
    for (const char* refusal :
         {BusyRefusal, DeletedRefusal, SecondCountRefusal, TooLargeRefusal, TooLongRefusal, InUseRefusal}) {
        if (text == QString(refusal))
            return true;
    }
    for (const Table& table : Tables()) {
        for (const Column& column : table.columns) {
            // Most roles carry no such message, and without the test for empty an empty error text
            // would count as a refusal.
            if (!column.duplicateRefusal.isEmpty() && text == column.duplicateRefusal)
                return true;
        }
    }
    return false;
}

const Procedure* FindProcedure(QStringView name)
{
    const auto found = std::ranges::find_if(
        Procedures(), [name](const Procedure& each) { return name.compare(each.name, Qt::CaseInsensitive) == 0; });
    // The pointer leads into the static list, so it stays valid after the call and the caller must
    // not delete it.
    return found == Procedures().end() ? nullptr : &*found;
}

} // namespace tamvo::schema
