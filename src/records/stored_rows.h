#pragma once

#include "db/value.h"
#include "schema/tables.h"

namespace tamvo {

/// A row as the database holds it now: its identity, and the values that its table's update procedure takes after the
/// identity, each in the form of its column's type.
struct StoredRow {
    double no = 0;
    Values values;
};

/// What a record would send to the update procedure of `updateCall`, in the form in which `StoredRows` gives it.
Values AsStored(const char* updateCall, Values inputs);

// Inside a writer's transaction, `RowVersions` and `StoredRows` first lock the rows that they read: a writer outside
// the program takes no turn, so it is kept from changing them until the transaction ends, and one that has changed
// them is waited for, or the read is refused as busy once the turn's time is up. Outside a transaction they only read.

/// The text that changes whenever one of the rows that `StoredRows` would give is written, added or deleted; empty
/// where the engine has none, or the database also writes the rows for other reasons, and those rows must be compared
/// instead.
QString RowVersions(const QString& updateCall, schema::Role by, double no);

/// Whether the database works out some of the update's inputs itself, such as a count line's book figures, so that
/// only a read tells what it holds after a write.
bool DatabaseWorksOutInputs(const QString& updateCall);

/// The rows of the table that the update procedure of `updateCall` writes whose column of the role `by` holds `no`,
/// in the order of their identities. Inside a writer's transaction no other writer changes them until it ends.
std::vector<StoredRow> StoredRows(const QString& updateCall, schema::Role by, double no);

} // namespace tamvo
