#include "base/text.h"

#include "base/app_error.h"

#include <QRegularExpression>

namespace tamvo {

QString WithoutFormatCharacters(const QString& text)
{
    static const QRegularExpression invisible(R"(\p{Cf})");
    return QString(text).remove(invisible);
}

QString Trim(const QString& text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == ' ')
        ++first;
    while (first < end && text[end - 1] == ' ')
        --end;
    return text.mid(first, end - first);
}

QString Required(const QString& text, const char* message)
{
    if (Trim(text).isEmpty())
        throw AppError(message);
    return text;
}

} // namespace tamvo
