#pragma once

#include <QDate>
#include <QString>

namespace tamvo {

/// The form in which document dates are shown and stored.
inline constexpr const char* DateFormat = "yyyy-MM-dd";

QString DateToText(QDate date);

/// Reads a stored date: a year of four digits, then month and day, with or without leading zeros, after dashes, slashes
/// or points (2024-3-7, 2024/3/7, 2024.3.7) or after 年 and 月 with 日 or without it (2024年3月7日), or all eight
/// digits together (20240307), and perhaps a time of day after it. Full-width digits, dashes, slashes and points, which
/// an input method types in its full-width mode, are the same. Anything else gives an invalid date.
QDate ReadDate(const QString& text);

/// What a typed date says (`TrimBlanks`): its text without the blanks around it, and without the invisible format
/// characters, such as a zero-width space or a direction mark, that a pasted date may bring anywhere in it.
QString TypedDateText(const QString& text);

/// Reads a typed date, which is the whole of what `TypedDateText` leaves, in the forms that `ReadDate` reads. A day
/// that the calendar lacks, such as 2025-02-29, gives an invalid date, never a neighbouring day.
QDate ReadTypedDate(const QString& text);

} // namespace tamvo
