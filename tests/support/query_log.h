#pragma once

#include <QStringList>

#include <utility>

struct sqlite3;

namespace tamvo::test {

/// Records the queries that the embedded session runs while the log exists.
class QueryLog {
public:
    QueryLog();
    QueryLog(const QueryLog&) = delete;
    QueryLog& operator=(const QueryLog&) = delete;
    ~QueryLog();

    /// The queries since the last call, with their bound values written out.
    QStringList Take() { return std::exchange(mQueries, {}); }

private:
    sqlite3* mHandle;
    QStringList mQueries;
};

} // namespace tamvo::test
