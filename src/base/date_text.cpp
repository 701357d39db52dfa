#include "base/date_text.h"

#include "base/text.h"

#include <QRegularExpression>

namespace tamvo {
namespace {

/// The date at the start of the text, and where it ends. Full-width digits and separators are the ASCII ones.
std::pair<QDate, qsizetype> DateAtStart(const QString& text)
{
    static const QRegularExpression date(R"(^\s*([0-9]{4})(?:[-/.]([0-9]{1,2})[-/.]([0-9]{1,2})|)"
                                         R"(年([0-9]{1,2})月([0-9]{1,2})日?|([0-9]{2})([0-9]{2}))(?![0-9]))");
    const auto match = date.match(HalfWidth(text, QLatin1StringView("0123456789-/.")));
    if (!match.hasMatch())
        return {};
    const int form = match.capturedLength(2) > 0 ? 2 : match.capturedLength(4) > 0 ? 4 : 6; // the month's group
    const int month = match.captured(form).toInt();
    const int day = match.captured(form + 1).toInt();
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
