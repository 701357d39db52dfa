#pragma once

#include "schema/procedures.h"

#include <utility>

namespace tamvo::schema {

/// What differs between the database engines. The tables and the bodies of the procedures are the same for all.
class Dialect {
public:
    virtual ~Dialect() = default;

    /// The statements that set up an empty database. On a server they can be run again and destroy nothing, and they
    /// record the version last.
    QStringList Script() const;

    /// On a server, the file that the build writes for it, which sets up a database.
    virtual QString ScriptFile() const { return {}; }
    /// On a server, a query of one row that a start runs first: 1 where the database records a version, else 0; 1
    /// where it holds the first table, else 0; the first of the tables, the procedures, the extension's functions, the
    /// version and the schema that the login may not use as the program does, with the right that it lacks, such as
    /// "HWBMREC INSERT", or NULL; the first of them that the database lacks, or NULL; and what `ColumnCheck` gives.
    QString LayoutCheck() const;
    /// A query of one value: the place, as `ColumnAt` counts, of the first column of the tables that the database
    /// lacks, or NULL. A table that is missing lacks every column.
    QString ColumnCheck() const;
    /// The table and the column at that place: every column of every table in turn, counted from 0.
    static std::pair<const Table&, const Column&> ColumnAt(int place);
    /// The statement that adds the column to its table as the script would have made it. The script makes a missing
    /// table and leaves one that is there as it is, so it never brings back a column.
    QString AddColumn(const Table& table, const Column& column) const;
    /// On a server, the functions of an extension of the database that the procedures and queries call, as the
    /// catalogue writes them, such as "f(integer, text)". They belong to whoever installed the extension, a superuser.
    virtual QStringList ExtensionFunctions() const { return {}; }
    /// On a server, the language in which the program's own blocks are written, which a writer's transaction needs;
    /// empty where the engine has no such right. Only a superuser may grant it.
    virtual QString BlockLanguage() const { return {}; }

    /// The value of an input inside a procedure.
    virtual QString Parameter(const Column& input) const = 0;
    /// The value that an input stores: a number is rounded to six decimals once, here, so that every later sum starts
    /// from the figures that the lines show.
    QString Value(const Column& input) const
    {
        return input.type == Type::Number ? Rounded(Parameter(input)) : Parameter(input);
    }
    /// "column = its value", as a condition or as an assignment.
    QString Matches(const Column& input) const { return input.name + " = " + Value(input); }

    /// The number, rounded to six decimals.
    virtual QString Exact(const QString& number) const { return "CAST(" + number + " AS decimal(24, 6))"; }
    /// A double, read as its fifteen significant digits show it, rounded half away from zero to six decimals, as
    /// `RoundToSixDecimals` rounds it, so that a line never shows another figure than the one that it booked. The two
    /// part only at a double exactly halfway between two fifteen-digit decimals, whose digits are the even ones to the
    /// program and either to SQLite's printf: from 10^8 up, where the fifteenth digit is the sixth decimal, the figure
    /// then differs by a millionth. The architecture notes tell why no figure of the program's comes to harm there.
    virtual QString Rounded(const QString& number) const { return "round(CAST(" + number + " AS numeric), 6)"; }
    virtual QString Today() const = 0;
    virtual QString TimeOfDay() const = 0;
    /// The condition that a key is too long to move to a server, whose indexes take no longer one.
    virtual QString TooLongForKey(const QString& text) const
    {
        return QString("length(%1) > %2").arg(text).arg(LongestKey);
    }
    /// What a query orders a column of names by: the column in a collation that orders Chinese by pinyin and holds no
    /// two different names equal; the column itself where the database's own collation does.
    virtual QString OrderedName(const QString& column) const = 0;

    /// The statement that a writer's transaction runs first, to wait for its turn as each procedure does, so that what
    /// it reads before it writes stays so until it ends; empty where beginning the transaction takes the turn.
    virtual QString TakeTurn() const { return {}; }
    /// The statement that runs once a writer's transaction has ended, to set back what `TakeTurn` set for the rest of
    /// the session; empty where nothing that it set outlives the transaction.
    virtual QString LeaveTurn() const { return {}; }

    /// A query of one text, whose parameter is a value of `column`, that changes whenever a row of the table with that
    /// value is written, added or deleted; empty where the engine has none, and the rows themselves must be compared.
    virtual QString RowVersions(const Table& /*table*/, const Column& /*column*/) const { return {}; }

    /// The statement that a writer's transaction runs before it reads the rows of `table` whose `column` holds `value`
    /// to compare them, so that no writer outside the program, which takes no turn, changes them until it ends. It
    /// waits for one that has changed them, as long as for the turn; empty where the turn keeps out every writer.
    virtual QString LockRows(const Table& /*table*/, const Column& /*column*/, qint64 /*value*/) const { return {}; }

    /// Whether an insert can update the row that it collides with instead (ON CONFLICT … DO UPDATE).
    virtual bool MergesRows() const { return false; }

    /// `statement`, run only when `condition` holds where the engine can skip a statement; elsewhere it runs always
    /// and must then do nothing when the condition fails.
    virtual QString OnlyIf(const QString& /*condition*/, const QString& statement) const { return statement; }

    /// The statement that ends the procedure with `message` when `condition` holds.
    virtual QString Refuse(const QString& condition, const QString& message) const = 0;
    /// The statements that run `insert` and fill the procedure's outputs.
    virtual QStringList Returning(const QString& insert, const Procedure& procedure) const = 0;
    /// The identity of the row that `Returning` has just inserted.
    virtual QString NewIdentity(const Table& table) const = 0;

protected:
    static constexpr int LongestKey = 400;

    virtual QStringList Opening() const = 0;
    virtual QStringList Closing() const { return {}; }
    virtual QString TypeName(Type type) const = 0;
    virtual QString IdentityDefinition() const = 0;
    virtual QString CreateTable(const Table& table, const QString& definitions) const;
    virtual QString CreateIndex(const QString& name, const Table& table, const QString& columns) const;
    virtual QStringList CreateProcedure(const Procedure& procedure, const QString& body) const = 0;
    /// On a server, the statement that makes `VersionView`.
    virtual QStringList RecordVersion() const { return {}; }

    /// For the layout check on a server: the condition that the table or view of that name exists; the conditions
    /// that the object that needs a right is missing and that the login lacks that right on it, which is NULL where
    /// the object is missing, both with the name and the right given as the text of an expression; and the rights
    /// that the program needs on each table. Queries read every table, and by default the procedures write with their
    /// owner's rights.
    virtual QString Exists(const QString& /*name*/) const { return {}; }
    /// The condition that the table lacks the column, both named by the text of an expression, for `ColumnCheck`.
    virtual QString LacksColumn(const QString& table, const QString& column) const = 0;
    /// The rows, each a list of values in brackets, as a table of that name with those columns, to select from.
    virtual QString NamedRows(const QStringList& rows, const QString& name, const QStringList& columns) const
    {
        return QString("(VALUES\n    %1) AS %2 (%3)").arg(rows.join(",\n    "), name, columns.join(", "));
    }
    /// The words of ALTER TABLE that add a column.
    virtual QString AddsColumn() const { return "ADD COLUMN"; }
    virtual QString Missing(const QString& /*name*/, const QString& /*right*/) const { return {}; }
    virtual QString Lacks(const QString& /*name*/, const QString& /*right*/) const { return {}; }
    virtual QStringList TableRights() const { return {"SELECT"}; }
    /// The schema that the script fills, where the login needs a right of its own to find anything in it; empty where
    /// the engine has no such right.
    virtual QString Schema() const { return {}; }

    /// The columns, each put into words by `text`, as a comma-separated list.
    template <class Text>
    static QString List(const std::vector<Column>& columns, Text text, const char* separator = ", ")
    {
        QStringList items;
        for (const Column& column : columns)
            items << std::invoke(text, column);
        return items.join(separator);
    }

private:
    QString Definition(const Column& column) const;
    QStringList TableAndIndexes(const Table& table) const;
};

/// The collation that the program adds to each of its own SQLite connections. The file never names it, so that any
/// other program can still read and write the file.
inline constexpr const char* PinyinCollation = "PINYIN";

const Dialect& Sqlite();
const Dialect& PostgreSql();
const Dialect& SqlServer();

/// SQLite has no stored procedures. There each one is a view whose trigger holds the body: the first statement calls
/// it with the inputs bound, and the second reads the outputs of an insert inside the same transaction.
QString SqliteCall(const Procedure& procedure);
QString SqliteOutputs(const Procedure& procedure);

/// On PostgreSQL each procedure is a function whose outputs are its OUT parameters: a query with the inputs bound,
/// whose one row holds the outputs.
QString PostgreSqlCall(const Procedure& procedure);

} // namespace tamvo::schema
