#pragma once

#include "db/connection.h"

namespace tamvo {

/// How long a start waits for a server to answer its connection, which the connection gives PostgreSQL's client.
inline constexpr int SecondsToConnect = 15;

/// Connects to the server's database, the one on `server` as the settings name it. A server that does not answer in
/// time, a database that the program's script has not set up, one of another version, or one whose tables or
/// procedures the login may not use is refused, with a text that says what to do.
std::unique_ptr<Connection> OpenServerDatabase(const ServerAddress& address, const QString& server);

} // namespace tamvo
