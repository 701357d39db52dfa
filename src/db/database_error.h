#pragma once

#include "base/app_error.h"

#include <QSqlDriver>
#include <QSqlError>

namespace tamvo {

inline constexpr const char* DamagedFile = "数据库文件已损坏，请从备份恢复！";

/// What the database said, without the driver's wrapping, or that the server has gone.
AppError DatabaseError(const QSqlDriver& driver, const QSqlError& error);

} // namespace tamvo
