#include "db/database_error.h"

#include "schema/procedures.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include <optional>
#include <stdexcept>

namespace tamvo {
namespace {

/// SQLite speaks only English, so the failures that an operator can do something about get words of our own.
std::optional<QString> EmbeddedCondition(const QSqlError& error)
{
    enum ResultCode { Busy = 5, ReadOnly = 8, IoError = 10, Corrupt = 11, Full = 13, NotADatabase = 26 };
    switch (error.nativeErrorCode().toInt() & 0xFF) {
    case Busy:
        return schema::BusyRefusal;
    case ReadOnly:
    case IoError:
    case Full:
        return "无法读写数据库文件，请检查磁盘空间和文件权限！";
    case Corrupt:
    case NotADatabase:
        return DamagedFile;
    default:
        return std::nullopt;
    }
}

/// PostgreSQL's own client gives each error the server's SQLSTATE, and libpq's whole message as its text.
bool GivesSqlState(const QSqlDriver& driver)
{
    return driver.inherits("QPSQLDriver");
}

// The SQLSTATEs that the program tells apart.
constexpr QLatin1StringView RaisedException("P0001");
constexpr QLatin1StringView LockNotAvailable("55P03");
constexpr QLatin1StringView InFailedTransaction("25P02");

/// A server's text arrives as "[vendor][driver]text", as "ERROR: text;\nError while executing the query", or from
/// PostgreSQL's own client as "ERROR:  text\nCONTEXT:  …\n(SQLSTATE)".
QString ServerText(const QSqlError& error)
{
    static const QRegularExpression wrapped(R"(^(?:\[[^\]]*\])*\s*(?:[^\s:]+:\s+)?(.*?);?\s*(?:\n|$))");
    return wrapped.match(error.databaseText()).captured(1);
}

/// A writer's transaction waits for a lock no longer than for its turn, and a wait that runs out outside the blocks
/// that refuse it as busy is busy all the same: on SQL Server error 1222, with the server's English words, and on
/// PostgreSQL lock_not_available.
bool IsLockWaitRunOut(const QSqlDriver& driver, const QSqlError& error)
{
    if (GivesSqlState(driver))
        return error.nativeErrorCode() == LockNotAvailable;
    return driver.dbmsType() == QSqlDriver::MSSqlServer &&
           (error.nativeErrorCode() == "1222" || ServerText(error).startsWith("Lock request time out period exceeded"));
}

/// Each driver has its own English words for a server that has gone, so it is simpler to ask the server. PostgreSQL's
/// own client closes a connection that it finds gone. Inside a transaction that an error has ended, PostgreSQL answers,
/// but with a refusal of its own until the rollback.
bool HasLostServer(const QSqlDriver& driver)
{
    if (driver.dbmsType() == QSqlDriver::SQLite || driver.isOpenError())
        return false;
    if (!driver.isOpen())
        return GivesSqlState(driver);
    QSqlQuery probe(driver.createResult());
    if (probe.exec("SELECT 1"))
        return false;
    return !(GivesSqlState(driver) && probe.lastError().nativeErrorCode() == InFailedTransaction);
}

/// What only a procedure can say: on PostgreSQL's own client, what a procedure raises or a lock that was not had in
/// time; through other drivers, any of the procedures' texts.
bool IsProceduresRefusal(const QSqlDriver& driver, const QSqlError& error, const QString& text)
{
    if (!schema::IsRefusal(text))
        return false;
    return !GivesSqlState(driver) || error.nativeErrorCode() == RaisedException ||
           error.nativeErrorCode() == LockNotAvailable;
}

} // namespace

QString DatabaseText(const QSqlDriver& driver, const QSqlError& error)
{
    if (HasLostServer(driver))
        return LostServer;
    if (IsLockWaitRunOut(driver, error))
        return schema::BusyRefusal;
    const bool embedded = driver.dbmsType() == QSqlDriver::SQLite;
    const QString text = embedded ? EmbeddedCondition(error).value_or(error.databaseText()) : ServerText(error);
    return text.isEmpty() ? error.driverText() : text;
}

void ThrowDatabaseError(const QSqlDriver& driver, const QSqlError& error)
{
    const QString text = DatabaseText(driver, error);
    const bool embedded = driver.dbmsType() == QSqlDriver::SQLite;
    // Busy is another workstation's doing, which the refusal says all of.
    if (text == LostServer || (embedded && EmbeddedCondition(error) && text != schema::BusyRefusal))
        throw OutsideCause(text, error.text().simplified());
    if (IsProceduresRefusal(driver, error, text))
        throw AppError(text);
    throw std::runtime_error("the database could not run a statement: " + error.text().toStdString());
}

} // namespace tamvo
