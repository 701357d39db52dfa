#include "base/date_text.h"

#include <QRegularExpression>

namespace tamvo {

QString DateToText(QDate date)
{
    return date.toString(DateFormat);
}

QDate ReadDate(const QString& text)
{
    static const QRegularExpression date(R"(^\s*(\d{4})[-/](\d{1,2})[-/](\d{1,2})(?!\d))");
    const auto match = date.match(text);
    return {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
}

} // namespace tamvo
