#pragma once

#include <QDate>
#include <QString>

namespace tamvo {

/// The form in which document dates are shown and stored.
inline constexpr const char* DateFormat = "yyyy-MM-dd";

QString DateToText(QDate date);

/// Reads a stored date: a year of four digits, then month and day with dashes or slashes and without leading zeros, or
/// all eight digits together, and perhaps a time of day after it. Anything else gives an invalid date.
QDate ReadDate(const QString& text);

/// What a typed date says (`TrimBlanks`): its text without the blanks around it, and without the invisible format
/// characters, such as a zero-width space or a direction mark, that a pasted date may bring anywhere in it.
QString TypedDateText(const QString& text);

/// Reads a typed date, which is the whole of what `TypedDateText` leaves, in the forms that `ReadDate` reads. A day
/// that the calendar lacks, such as 2025-02-29, gives an invalid date, never a neighbouring day.
QDate ReadTypedDate(const QString& text);

} // namespace tamvo
