#pragma once

#include "db/connection.h"

namespace tamvo {

/// Connects by the ODBC `connectionString` to the server's `database` as `login`, the names that the settings give. A
/// database that the program's script has not set up, one of another version, or one whose tables or procedures the
/// login may not use is refused, with a text that says what to do.
std::unique_ptr<Connection> OpenServerDatabase(const QString& connectionString, const QString& database,
                                               const QString& login);

} // namespace tamvo
