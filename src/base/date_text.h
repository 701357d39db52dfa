#pragma once

#include <QDate>
#include <QString>

namespace tamvo {

/// The form in which document dates are shown and stored.
inline constexpr const char* DateFormat = "yyyy-MM-dd";

QString DateToText(QDate date);

/// Also reads dates that were stored without leading zeros, with slashes or with a time of day. Anything else gives an
/// invalid date.
QDate ReadDate(const QString& text);

} // namespace tamvo
