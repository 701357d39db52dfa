#pragma once

/// The figures of saving on a database server. The server is the one that PGPORT names on this machine, whose
/// superuser "postgres" needs no password there.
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

} // namespace tamvo::bench
