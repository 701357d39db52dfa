#pragma once

#include <QString>

namespace tamvo {

/// Turns each `ALIAS=expression` of a query's select list into `expression AS ALIAS`. SQL Server reads the first form
/// as a name for the column; the other engines would silently read it as a comparison.
QString WithStandardAliases(const QString& query);

} // namespace tamvo
