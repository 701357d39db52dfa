#include "db/database_error.h"

#include "schema/procedures.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include <optional>
#include <stdexcept>

namespace tamvo {
namespace {

constexpr const char* LostServer = "与数据库服务器的连接已中断，请重新启动程序！";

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

/// A server's text arrives as "[vendor][driver]text" or as "ERROR: text;\nError while executing the query".
QString ServerText(const QSqlError& error)
{
    static const QRegularExpression wrapped(R"(^(?:\[[^\]]*\])*\s*(?:[^\s:]+:\s+)?(.*?);?\s*(?:\n|$))");
    return wrapped.match(error.databaseText()).captured(1);
}

/// On SQL Server a writer's transaction waits for a lock no longer than for its turn, and a wait that runs out inside a
/// procedure is busy as the turn is: error 1222, with the server's English words.
bool IsLockWaitRunOut(const QSqlDriver& driver, const QSqlError& error)
{
    return driver.dbmsType() == QSqlDriver::MSSqlServer &&
           (error.nativeErrorCode() == "1222" || ServerText(error).startsWith("Lock request time out period exceeded"));
}

/// Each driver has its own English words for a server that has gone, so it is simpler to ask the server.
bool HasLostServer(const QSqlDriver& driver)
{
    return driver.dbmsType() != QSqlDriver::SQLite && driver.isOpen() &&
           !QSqlQuery(driver.createResult()).exec("SELECT 1");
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
    if (schema::IsRefusal(text) || text == LostServer || (embedded && EmbeddedCondition(error)))
        throw AppError(text);
    throw std::runtime_error("the database could not run a statement: " + error.text().toStdString());
}

} // namespace tamvo
