#pragma once

#include "base/app_error.h"

#include <QSqlDriver>
#include <QSqlError>

namespace tamvo {

inline constexpr const char* DamagedFile = "数据库文件已损坏，请从备份恢复！";
inline constexpr const char* LostServer = "与数据库服务器的连接已中断，请重新启动程序！";

/// What the database said, without the driver's wrapping, or that the server has gone.
QString DatabaseText(const QSqlDriver& driver, const QSqlError& error);

/// Throws what the database said as an `AppError` where the operator can act on it: a refusal of the procedures, an
/// embedded file that is busy, read-only, full, damaged or can't be read, or a server that has gone. Anything else,
/// such as a statement that the database cannot run, is a slip in the program and is thrown as an internal fault.
[[noreturn]] void ThrowDatabaseError(const QSqlDriver& driver, const QSqlError& error);

} // namespace tamvo
