#pragma once

#include <QString>

namespace tamvo {

namespace schema {
class Dialect;
}

/// Gives each column of names that a query's ORDER BY lists by itself the dialect's order of names, as in "ORDER BY
/// HWCKMC COLLATE PINYIN, HWBMCODE". Codes and the other columns keep the order of their own collation.
QString WithNameCollation(const QString& query, const schema::Dialect& dialect);

} // namespace tamvo
