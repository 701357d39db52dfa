/*
 * Writes the schema's SQL in SQLite's dialect. SQLite has no stored procedures, so
 * `CreateProcedure` makes a view without rows and an INSTEAD OF INSERT trigger that holds the
 * body. Inserting a row of arguments into the view, as `SqliteCall` does, runs the body, which
 * reads them as `NEW.` columns. A trigger hands nothing back, so the caller then runs
 * `SqliteOutputs`, before another row goes into the same table.
 */
#include "schema/dialect.h"

namespace tamvo::schema {
namespace {

class SqliteDialect : public Dialect {
public:
    QString Parameter(const Column& input) const override { return "NEW." + input.name; }
    QString Exact(const QString& number) const override { return "ROUND(" + number + ", 6)"; }
    // ROUND alone reads sixteen digits, one more than a double holds for sure. At a double exactly halfway between two
    // fifteen-digit decimals printf may take either, where the program takes the even one (`Dialect::Rounded`).
    QString Rounded(const QString& number) const override
    {
        // Arithmetic noise goes first: 0.30000000000000004 prints as 0.3, and the cast turns the
        // text back into a number for ROUND.
        return "ROUND(CAST(printf('%.15g', " + number + ") AS REAL), 6)";
    }
    QString Today() const override { return "date('now', 'localtime')"; }
    QString TimeOfDay() const override { return "time('now', 'localtime')"; }
    QString OrderedName(const QString& column) const override { return column + " COLLATE " + PinyinCollation; }

    QString Refuse(const QString& condition, const QString& message) const override
    {
        // The SELECT yields a row, and so raises, only where the condition holds; ABORT then
        // undoes what the calling insert has changed.
        return QString("SELECT RAISE(ABORT, '%1') WHERE %2").arg(message, condition);
    }

    QStringList Returning(const QString& insert, const Procedure& /*procedure*/) const override { return {insert}; }

    // There is one writer at a time and identities only grow.
    QString NewIdentity(const Table& table) const override
    {
        // This is right only after the insert; before it, the result is an older row, or NULL in
        // an empty table.
        return QString("(SELECT MAX(%1) FROM %2)").arg(table.Identity().name, table.name);
    }

    static QString Names(const std::vector<Column>& columns) { return List(columns, &Column::name); }

    static QString ForEach(const std::vector<Column>& columns, const char* text)
    {
        return List(columns, [text](const Column&) { return text; });
    }

protected:
    QStringList Opening() const override { return {}; }
    QString IdentityDefinition() const override { return "INTEGER PRIMARY KEY AUTOINCREMENT"; }

    QString TypeName(Type type) const override
    {
        switch (type) {
        case Type::Flag:
        case Type::Identity:
            return "INTEGER";
        case Type::Number:
        case Type::Figure:
            return "REAL";
        default:
            // NOCASE folds ASCII letters only.
            return "TEXT COLLATE NOCASE";
        }
    }

    QString LacksColumn(const QString& table, const QString& column) const override
    {
        return QString("NOT EXISTS (SELECT 1 FROM pragma_table_info(%1) WHERE name = %2 COLLATE NOCASE)")
            .arg(table, column);
    }

    // Here the columns of VALUES have names of their own, and a table in FROM takes no list of names.
    QString NamedRows(const QStringList& rows, const QString& name, const QStringList& columns) const override
    {
        QStringList named;
        // SQLite numbers these columns from 1, so A and B become `column1 AS A, column2 AS B`.
        for (qsizetype i = 0; i < columns.size(); ++i)
            named << QString("column%1 AS %2").arg(i + 1).arg(columns.at(i));
        return QString("(SELECT %1 FROM (VALUES\n    %2)) AS %3").arg(named.join(", "), rows.join(",\n    "), name);
    }

    QString CreateTable(const Table& table, const QString& definitions) const override
    {
        // SQLite refuses AUTOINCREMENT in a table without rowid, so only the stock table, which
        // has no identity, can be one.
        return Dialect::CreateTable(table, table.IsStock() ? definitions + " WITHOUT ROWID" : definitions);
    }

    QStringList CreateProcedure(const Procedure& procedure, const QString& body) const override
    {
        // The view selects one NULL for each input, to match its list of names.
        return {QString("CREATE VIEW %1 (%2) AS SELECT %3 WHERE 0;")
                    .arg(procedure.name, Names(procedure.inputs), ForEach(procedure.inputs, "NULL")),
                QString("CREATE TRIGGER %1_BODY INSTEAD OF INSERT ON %1 BEGIN\n%2\nEND;").arg(procedure.name, body)};
    }
};

} // namespace

const Dialect& Sqlite()
{
    static const SqliteDialect dialect;
    return dialect;
}

QString SqliteCall(const Procedure& procedure)
{
    // Values are bound by position, in the order of `procedure.inputs`.
    return QString("INSERT INTO %1 VALUES (%2)").arg(procedure.name, SqliteDialect::ForEach(procedure.inputs, "?"));
}

QString SqliteOutputs(const Procedure& procedure)
{
    const Table& table = *procedure.table;
    return QString("SELECT %1 FROM %2 WHERE %3 = %4")
        .arg(SqliteDialect::Names(procedure.outputs), table.name, table.Identity().name, Sqlite().NewIdentity(table));
}

} // namespace tamvo::schema
