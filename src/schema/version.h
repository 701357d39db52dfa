#pragma once

namespace tamvo::schema {

/// The version of this description that an embedded file and a server database record. Raise it with every change to
/// the tables, their indexes or the procedures: the program brings a file of a lower version up to date when it
/// starts, and refuses a server database of another version until its script has been run.
inline constexpr int Version = 1;

/// On a server, the view of one row and one column, `VERSION`, that the script leaves last; a file records its version
/// in `PRAGMA user_version`.
inline constexpr const char* VersionView = "SCHEMAVERSION";

} // namespace tamvo::schema
