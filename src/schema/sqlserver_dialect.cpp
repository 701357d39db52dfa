#include "schema/dialect.h"

#include "schema/version.h"

namespace tamvo::schema {
namespace {

class SqlServerDialect : public Dialect {
public:
    QString Parameter(const Column& input) const override { return '@' + input.name; }
    QString Rounded(const QString& number) const override { return "ROUND(" + number + ", 6)"; }
    QString Today() const override { return "CONVERT(nchar(10), @now, 23)"; }
    QString TimeOfDay() const override { return "CONVERT(nchar(8), @now, 108)"; }

    // A Chinese database collation orders names by pinyin already, though it holds names equal that differ only in
    // letter case or width.
    QString OrderedName(const QString& column) const override { return column; }

    QString TooLongForKey(const QString& text) const override
    {
        return QString("DATALENGTH(%1) > 2 * %2").arg(text).arg(LongestKey);
    }

    QString Refuse(const QString& condition, const QString& message) const override
    {
        return QString("IF %1\n    THROW 50000, N'%2', 1").arg(condition, message);
    }

    QStringList Returning(const QString& insert, const Procedure& procedure) const override
    {
        const auto take = [this](const Column& output) { return Parameter(output) + " = " + output.name; };
        const Table& table = *procedure.table;
        return {insert, QString("SELECT %1 FROM %2 WHERE %3 = CAST(SCOPE_IDENTITY() AS bigint)")
                            .arg(List(procedure.outputs, take), table.name, table.Identity().name)};
    }

    QString NewIdentity(const Table& table) const override { return Parameter(table.Identity()); }

    QString ScriptFile() const override { return "sqlserver.sql"; }

    // A writer waits for a lock no longer than for its turn, the procedures' locks included, and a wait that runs out
    // is busy (`DatabaseText`). The wait is the session's own setting, so it is set back, once the transaction has
    // ended, to the endless wait with which a session begins.
    QString TakeTurn() const override
    {
        return QString("SET LOCK_TIMEOUT %1;\n"
                       "DECLARE @turn int;\n"
                       "EXEC @turn = sp_getapplock @Resource = N'Tamvo', @LockMode = 'Exclusive', "
                       "@LockOwner = 'Transaction', @LockTimeout = %1;\n"
                       "IF @turn < 0\n"
                       "    THROW 50000, N'%2', 1;")
            .arg(QString::number(SecondsToWaitForTurn * 1000), BusyRefusal);
    }

    QString LeaveTurn() const override { return "SET LOCK_TIMEOUT -1"; }

    // With the committed snapshot that the script turns on, a reader sees the last committed rows without waiting; an
    // update lock makes this one wait for a writer, as long as the turn has set. Only a wait that ran out (1222) is
    // busy; any other error goes on as it came.
    QString LockRows(const Table& table, const Column& column, qint64 value) const override
    {
        return QString("BEGIN TRY\n"
                       "    DECLARE @rows int = (SELECT COUNT(*) FROM %1 WITH (UPDLOCK, HOLDLOCK) WHERE %2 = %3);\n"
                       "END TRY\n"
                       "BEGIN CATCH\n"
                       "    IF ERROR_NUMBER() = 1222\n"
                       "        THROW 50000, N'%4', 1;\n"
                       "    THROW;\n"
                       "END CATCH")
            .arg(table.name, column.name, QString::number(value), BusyRefusal);
    }

protected:
    QStringList Opening() const override
    {
        // The byte order mark tells the server's tools that the file is UTF-8.
        return {
            QChar(QChar::ByteOrderMark) +
                QString(
                    "-- Sets up a Tamvo database on SQL Server 2016 SP1 or later. Run it inside that database,\n"
                    "-- whose collation must be case-insensitive, because the program spells names in several ways.\n"
                    "-- It can be run again: it renews the procedures and leaves the data alone."),
            "SET ANSI_NULLS ON;\nSET QUOTED_IDENTIFIER ON;\nGO",
            "-- Readers take no locks, so they cannot deadlock with the one writer.\n"
            "IF EXISTS (SELECT 1 FROM sys.databases WHERE name = DB_NAME() AND is_read_committed_snapshot_on = 0)\n"
            "    ALTER DATABASE CURRENT SET READ_COMMITTED_SNAPSHOT ON WITH NO_WAIT;\nGO"};
    }

    QString IdentityDefinition() const override { return "bigint IDENTITY(1, 1) PRIMARY KEY"; }

    QString TypeName(Type type) const override
    {
        constexpr const char* caseBlind = " COLLATE Chinese_Simplified_Pinyin_100_CI_AS";
        switch (type) {
        case Type::Flag:
            return "smallint";
        case Type::Identity:
            return "bigint";
        case Type::Number:
            return "float";
        case Type::Figure:
            return "decimal(24, 6)";
        case Type::Key:
            return QString("nvarchar(%1)").arg(LongestKey) + caseBlind;
        default:
            return QString("nvarchar(max)") + caseBlind;
        }
    }

    QString CreateTable(const Table& table, const QString& definitions) const override
    {
        return QString("IF OBJECT_ID(N'%1', N'U') IS NULL\nCREATE TABLE %1 %2;\nGO").arg(table.name, definitions);
    }

    QString CreateIndex(const QString& name, const Table& table, const QString& columns) const override
    {
        return QString("IF INDEXPROPERTY(OBJECT_ID(N'%2'), N'%1', 'IndexID') IS NULL\nCREATE INDEX %1 ON %2 (%3);\nGO")
            .arg(name, table.name, columns);
    }

    QStringList RecordVersion() const override
    {
        return {QString("CREATE OR ALTER VIEW %1 AS SELECT %2 AS VERSION;\nGO").arg(VersionView).arg(Version)};
    }

    // A login sees only the objects on which it holds some right. A procedure reaches the tables of its own owner with
    // the owner's rights, so the login needs only to read them (the default) and to run the procedures.
    QString Exists(const QString& name) const override { return QString("OBJECT_ID(N'%1') IS NOT NULL").arg(name); }
    QString Missing(const QString& name, const QString& /*right*/) const override
    {
        return QString("OBJECT_ID(%1) IS NULL").arg(name);
    }

    QString Lacks(const QString& name, const QString& right) const override
    {
        return QString("HAS_PERMS_BY_NAME(%1, 'OBJECT', %2) = 0").arg(name, right);
    }

    QString LacksColumn(const QString& table, const QString& column) const override
    {
        return QString("COL_LENGTH(%1, %2) IS NULL").arg(table, column);
    }

    QString AddsColumn() const override { return "ADD"; }

    QStringList CreateProcedure(const Procedure& procedure, const QString& body) const override
    {
        // A text parameter has no length of its own, because the server would cut a longer value without a word.
        const auto declaration = [this](const Column& column) {
            const bool text = column.type == Type::Text || column.type == Type::Key;
            return Parameter(column) + ' ' + (text ? "nvarchar(max)" : TypeName(column.type));
        };
        QString parameters = List(procedure.inputs, declaration, ",\n    ");
        for (const Column& output : procedure.outputs)
            parameters +=
                ",\n    " + Parameter(output) + (output.type == Type::Text ? " nvarchar(10)" : " bigint") + " OUTPUT";

        return {
            QString("CREATE OR ALTER PROCEDURE %1\n    %2\nAS\nBEGIN\n"
                    "    SET NOCOUNT ON;\n"
                    "    SET XACT_ABORT ON;\n"
                    "    BEGIN TRANSACTION;\n"
                    "    DECLARE @turn int;\n"
                    "    EXEC @turn = sp_getapplock @Resource = N'Tamvo', @LockMode = 'Exclusive', @LockTimeout = %3;\n"
                    "    IF @turn < 0\n"
                    "        THROW 50000, N'%4', 1;\n"
                    "    DECLARE @now datetime = GETDATE();\n"
                    "%5\n"
                    "    COMMIT TRANSACTION;\n"
                    "END;\nGO")
                .arg(procedure.name, parameters, QString::number(SecondsToWaitForTurn * 1000), BusyRefusal, body)};
    }
};

} // namespace

const Dialect& SqlServer()
{
    static const SqlServerDialect dialect;
    return dialect;
}

} // namespace tamvo::schema
