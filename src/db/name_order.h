#pragma once

#include <QString>

namespace tamvo {

/// Adds `collation` to each column of names that a query's ORDER BY lists by itself, as in "ORDER BY HWCKMC COLLATE
/// PINYIN, HWBMCODE". Codes and the other columns keep the order of their own collation.
QString WithNameCollation(const QString& query, const QString& collation);

} // namespace tamvo
