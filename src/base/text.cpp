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

QString HalfWidth(QString text, QLatin1StringView characters)
{
    constexpr char16_t fullWidthOffset = u'\uFF01' - u'!'; // the same for every printable ASCII character
    for (QChar& each : text) {
        const char16_t code = each.unicode();
        if (code >= u'\uFF01' && code <= u'\uFF5E' && characters.contains(QChar(code - fullWidthOffset)))
            each = QChar(static_cast<char16_t>(code - fullWidthOffset));
    }
    return text;
}

QString Required(const QString& text, const char* message)
{
    if (Trim(text).isEmpty())
        throw AppError(message);
    return text;
}

} // namespace tamvo
