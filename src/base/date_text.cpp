#include "base/date_text.h"

#include "base/text.h"

#include <QRegularExpression>

namespace tamvo {
namespace {

/// The date at the start of the text, and where it ends.
std::pair<QDate, qsizetype> DateAtStart(const QString& text)
{
    static const QRegularExpression date(R"(^\s*(\d{4})(?:[-/](\d{1,2})[-/](\d{1,2})|(\d\d)(\d\d))(?!\d))");
    const auto match = date.match(text);
    if (!match.hasMatch())
        return {};
    const bool separated = match.capturedLength(2) > 0;
    const int month = match.captured(separated ? 2 : 4).toInt();
    const int day = match.captured(separated ? 3 : 5).toInt();
    return {QDate(match.captured(1).toInt(), month, day), match.capturedEnd()};
}

} // namespace

QString DateToText(QDate date)
{
    return date.toString(DateFormat);
}

QDate ReadDate(const QString& text)
{
    return DateAtStart(text).first;
}

QString TypedDateText(const QString& text)
{
    return TrimBlanks(text);
}

QDate ReadTypedDate(const QString& text)
{
    const QString whole = TypedDateText(text);
    const auto [date, end] = DateAtStart(whole);
    return end == whole.size() ? date : QDate();
}

} // namespace tamvo
