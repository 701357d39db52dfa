/*
 * Hooks SQLite's own statement trace on the first database connection, which must already be open,
 * and notes each SELECT as it starts.
 */
#include "support/query_log.h"

#include <QByteArrayView>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>

namespace tamvo::test {

QueryLog::QueryLog()
{
    const QVariant handle = QSqlDatabase::database(QSqlDatabase::connectionNames().at(0)).driver()->handle();
    mHandle = *static_cast<sqlite3* const*>(handle.constData());
    const auto record = [](unsigned /*event*/, void* queries, void* statement, void* text) {
        if (QByteArrayView(static_cast<const char*>(text)).startsWith("SELECT")) {
            char* expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
            // The list takes a copy, so SQLite's buffer can be freed right after.
            static_cast<QStringList*>(queries)->append(expanded);
            sqlite3_free(expanded);
        }
        return 0;
    };
    sqlite3_trace_v2(mHandle, SQLITE_TRACE_STMT, record, &mQueries);
}

QueryLog::~QueryLog()
{
    // The hook holds a pointer to mQueries and must be gone before the list is.
    sqlite3_trace_v2(mHandle, 0, nullptr, nullptr);
}

} // namespace tamvo::test
