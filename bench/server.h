#pragma once

#include "desk.h"
#include "firm.h"

#include <QString>

/// The figures of a database server. The server is the one that PGPORT names on this machine, whose superuser
/// "postgres" needs no password there.
namespace tamvo::bench {

struct ServerFigures {
    /// A new 10-line save ÷ sending the same statements that it sends, past the program, on the same connection.
    double saveFloor;
    /// A 10-line save ÷ a bare commit of one row, each flushed to the disk as a server in use does.
    double saveCommits;
    /// The same where the server does not wait for the flush.
    double unflushedSaveCommits;
    /// Saving a 1,000-line note with one cell changed ÷ the same on a 10-line note.
    double bigSaveGrowth;
    double saveMs;
    /// Connecting to the server as a start does, which checks the database's tables, version and rights.
    double startMs;
};

ServerFigures MeasureServer();

/// The delivery window over the firm's notes on the server, beside the same on the embedded file, whose desk is
/// `embedded`.
struct ServerListFigures {
    /// Opening it ÷ just reading what it sends, through the same client library.
    double listRatio;
    /// Opening it on the server ÷ on the embedded file.
    double engineRatio;
    /// The peak memory, in MiB, of a new process that has it open.
    double peakMib;
    double listMs;
};

/// `configuration` is an empty folder for the settings of the new process that reaches the server.
ServerListFigures MeasureServerList(const Firm& firm, Desk& embedded, const QString& configuration);

} // namespace tamvo::bench
