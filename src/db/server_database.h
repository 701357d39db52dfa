#pragma once

#include "db/connection.h"

namespace tamvo {

/// How long a start waits for a server to answer its connection, which the connection string gives PostgreSQL's driver.
inline constexpr int SecondsToConnect = 15;

/// Connects by the ODBC `connectionString` to the server's `database` on `server` as `login`, the names that the
/// settings give. A server that does not answer in time, a database that the program's script has not set up, one of
/// another version, or one whose tables or procedures the login may not use is refused, with a text that says what to
/// do.
std::unique_ptr<Connection> OpenServerDatabase(const QString& connectionString, const QString& database,
                                               const QString& login, const QString& server);

} // namespace tamvo
