#pragma once

#include "db/connection.h"

namespace tamvo {

/// Opens the SQLite file at `path`. A missing file is created, whole or not at all and private to the user. A file that
/// is damaged or is not a Tamvo database is refused and left as it is.
std::unique_ptr<Connection> OpenEmbeddedDatabase(const QString& path);

} // namespace tamvo
