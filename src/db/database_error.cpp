#include "db/database_error.h"

#include "schema/procedures.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace tamvo {
namespace {

/// SQLite speaks only English, so the failures that an operator can do something about get words of our own.
QString EmbeddedText(const QSqlError& error)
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
        return error.databaseText();
    }
}

/// A server's text arrives as "[vendor][driver]text" or as "ERROR: text;\nError while executing the query".
QString ServerText(const QSqlError& error)
{
    static const QRegularExpression wrapped(R"(^(?:\[[^\]]*\])*\s*(?:[^\s:]+:\s+)?(.*?);?\s*(?:\n|$))");
    return wrapped.match(error.databaseText()).captured(1);
}

/// Each driver has its own English words for a server that has gone, so it is simpler to ask the server.
bool HasLostServer(const QSqlDriver& driver)
{
    return driver.dbmsType() != QSqlDriver::SQLite && driver.isOpen() &&
           !QSqlQuery(driver.createResult()).exec("SELECT 1");
}

} // namespace

AppError DatabaseError(const QSqlDriver& driver, const QSqlError& error)
{
    if (HasLostServer(driver))
        return AppError("与数据库服务器的连接已中断，请重新启动程序！");
    const QString text = driver.dbmsType() == QSqlDriver::SQLite ? EmbeddedText(error) : ServerText(error);
    return AppError(text.isEmpty() ? error.driverText() : text);
}

} // namespace tamvo
