#include "base/text.h"

#include "base/app_error.h"

#include <QRegularExpression>

namespace tamvo {

QString Trim(const QString& text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ')
        ++first;
    while (first < end && text[end - 1] == u' ')
        --end;
    return text.mid(first, end - first);
}

QString TrimBlanks(const QString& text)
{
    static const QRegularExpression invisible(R"(\p{Cf})");
    // Every blank that is left once the format characters have gone lies in the basic plane, one unit each.
    return QString(text).remove(invisible).trimmed();
}

QString Required(const QString& text, const char* message)
{
    if (Trim(text).isEmpty())
        throw AppError(message);
    return text;
}

} // namespace tamvo
