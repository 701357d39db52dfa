#pragma once

namespace tamvo::schema {

/// The version of this description that an embedded file records. Raise it with every change to the tables, their
/// indexes or the procedures: the program brings a file of a lower version up to date when it starts.
inline constexpr int Version = 1;

} // namespace tamvo::schema
