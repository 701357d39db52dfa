/*
 * Builds the SQL that creates a database and the queries that check an existing one, from the
 * shared lists of tables and procedures. Script() puts the pieces in order and calls virtual
 * methods wherever engines differ, so a derived dialect supplies wording and not sequence.
 * LayoutCheck() reports what is missing, and a place found by ColumnCheck() can be turned by
 * ColumnAt() into the column that AddColumn() restores. Those two must count columns in the same
 * order.
 */
#include "schema/dialect.h"

#include "schema/version.h"

#include <stdexcept>

namespace tamvo::schema {

QStringList Dialect::Script() const
{
    QStringList script = Opening();
    for (const Table& table : Tables())
        script << TableAndIndexes(table);
    for (const Procedure& procedure : Procedures()) {
        // Joining puts a semicolon between statements and the last one is added by hand, so the
        // statements a and b become "a;" and "b;" on lines of their own.
        QString body = procedure.Body(*this).join(";\n") + ';';
        script << CreateProcedure(procedure, "    " + body.replace("\n", "\n    "));
    }
    // The version comes after all tables and procedures, so a run that stops earlier has not yet
    // recorded one.
    return script << RecordVersion() << Closing();
}

QString Dialect::LayoutCheck() const
{
    // Each entry pairs an item with the right that it needs. The version view is listed first by
    // hand because it is not among Tables().
    QStringList needs{QString("('%1', 'SELECT')").arg(VersionView)};
    for (const Table& table : Tables()) {
        for (const QString& right : TableRights())
            needs << QString("('%1', '%2')").arg(table.name, right);
    }
    for (const Procedure& procedure : Procedures())
        needs << QString("('%1', 'EXECUTE')").arg(procedure.name);
    for (const QString& function : ExtensionFunctions())
        needs << QString("('%1', 'EXECUTE')").arg(function);
    if (!BlockLanguage().isEmpty())
        needs << QString("('%1', 'LANGUAGE')").arg(BlockLanguage());
    if (!Schema().isEmpty())
        needs << QString("('%1', 'USAGE')").arg(Schema());
    const auto flag = [](const QString& condition) { return "CASE WHEN " + condition + " THEN 1 ELSE 0 END"; };
    // A CASE without ELSE gives NULL, and MIN skips NULLs, so the result is NULL when no item
    // meets the condition. Otherwise it is the smallest text in sort order, not the earliest entry
    // of the list.
    const auto first = [](const QString& condition, const QString& item) {
        return "MIN(CASE WHEN " + condition + " THEN " + item + " END)";
    };
    return QString("SELECT %1, %2,\n    %3,\n    %4,\n    (%5)\nFROM %6")
        .arg(flag(Exists(VersionView)), flag(Exists(Tables().front().name)),
             first(Lacks("ITEM", "NEEDED"), "CONCAT(ITEM, ' ', NEEDED)"), first(Missing("ITEM", "NEEDED"), "ITEM"),
             ColumnCheck(), NamedRows(needs, "NEEDS", {"ITEM", "NEEDED"}));
}

QString Dialect::ColumnCheck() const
{
    QStringList columns;
    // The count runs on across tables and is not reset: if the first table has 3 columns, they
    // take places 0 to 2 and the second table starts at 3.
    int place = 0;
    for (const Table& table : Tables()) {
        for (const Column& column : table.columns)
            columns << QString("('%1', '%2', %3)").arg(table.name, column.name).arg(place++);
    }
    // Named in full, since the catalogue that the condition reads has columns of its own, such as NAME.
    return QString("SELECT MIN(PLACE) FROM %1\nWHERE %2")
        .arg(NamedRows(columns, "COLUMNS_NEEDED", {"OWNER", "NAME", "PLACE"}),
             LacksColumn("COLUMNS_NEEDED.OWNER", "COLUMNS_NEEDED.NAME"));
}

std::pair<const Table&, const Column&> Dialect::ColumnAt(int place)
{
    for (const Table& table : Tables()) {
        // With a first table of 3 columns, place 4 fails here, becomes 1 and picks the second
        // column of the next table. A negative place passes the test, but at() then throws
        // std::out_of_range too.
        if (place < std::ssize(table.columns))
            return {table, table.columns.at(place)};
        place -= static_cast<int>(table.columns.size());
    }
    throw std::out_of_range("no table has a column at that place");
}

QString Dialect::AddColumn(const Table& table, const Column& column) const
{
    return QString("ALTER TABLE %1 %2 %3 %4").arg(table.name, AddsColumn(), column.name, Definition(column));
}

QStringList Dialect::TableAndIndexes(const Table& table) const
{
    QString definitions = List(
        table.columns, [this](const Column& column) { return column.name + ' ' + Definition(column); }, ",\n    ");
    if (table.IsStock())
        definitions += ",\n    PRIMARY KEY (HWKC_HWCKNO, HWKC_HWBMNO)";

    QStringList statements{CreateTable(table, "(\n    " + definitions + "\n)")};
    for (const Column& column : table.columns) {
        // The primary key's own index already serves searches by its leading column, so only the
        // other key column gets an index. This relies on the stock table listing its columns in
        // the order of that key; the comparison is by address, so the loop must go by reference.
        const bool leadsPrimaryKey = table.IsStock() && &column == &table.columns.front();
        if (column.IsForeignKey() && !leadsPrimaryKey)
            statements << CreateIndex(column.name + "_INDEX", table, column.name);
    }
    return statements;
}

// The order of the tests decides: identity and stock columns return before NOT NULL is added, and
// a foreign key is settled before the tests for a key or a kind.
QString Dialect::Definition(const Column& column) const
{
    if (column.role == Role::Identity)
        return IdentityDefinition();
    if (column.role == Role::Stock)
        return TypeName(column.type) + " NULL DEFAULT 0";

    const QString definition = TypeName(column.type) + " NOT NULL";
    if (column.IsForeignKey())
        return definition + " REFERENCES " + column.refersTo;
    if (column.type == Type::Key)
        return definition + " UNIQUE";
    // Like keys and foreign keys, a kind gets no default, so an insert that leaves it out fails on
    // NOT NULL instead of storing a made-up value.
    if (column.role == Role::Kind)
        return definition + " CHECK (" + column.name + " IN (1, 2))";
    return definition + (column.type == Type::Text ? " DEFAULT ''" : " DEFAULT 0");
}

QString Dialect::CreateTable(const Table& table, const QString& definitions) const
{
    return QString("CREATE TABLE IF NOT EXISTS %1 %2;").arg(table.name, definitions);
}

QString Dialect::CreateIndex(const QString& name, const Table& table, const QString& columns) const
{
    return QString("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3);").arg(name, table.name, columns);
}

} // namespace tamvo::schema
