#include "base/text.h"

#include "base/app_error.h"

#include <QRegularExpression>

#include <utility>

namespace tamvo {
namespace {

/// The character that begins at `at`, and how many units of the text it takes.
std::pair<char32_t, qsizetype> CharacterAt(const QString& text, qsizetype at)
{
    if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(text[at], text[at + 1]), 2};
    return {text[at].unicode(), 1};
}

/// The character that ends just before `end`, and how many units of the text it takes.
std::pair<char32_t, qsizetype> CharacterBefore(const QString& text, qsizetype end)
{
    if (text[end - 1].isLowSurrogate() && end >= 2 && text[end - 2].isHighSurrogate())
        return {QChar::surrogateToUcs4(text[end - 2], text[end - 1]), 2};
    return {text[end - 1].unicode(), 1};
}

/// The text without the characters at either end that `blank` holds blank.
template <class Blank>
QString TrimWhere(const QString& text, Blank blank)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end) {
        const auto [character, units] = CharacterAt(text, first);
        if (!blank(character))
            break;
        first += units;
    }
    while (first < end) {
        const auto [character, units] = CharacterBefore(text, end);
        if (!blank(character))
            break;
        end -= units;
    }
    return text.mid(first, end - first);
}

} // namespace

bool IsBlank(char32_t character)
{
    return QChar::isSpace(character) || QChar::category(character) == QChar::Other_Format;
}

QString WithoutFormatCharacters(const QString& text)
{
    static const QRegularExpression invisible(R"(\p{Cf})");
    return QString(text).remove(invisible);
}

QString Trim(const QString& text)
{
    return TrimWhere(text, [](char32_t character) { return character == u' '; });
}

QString TrimBlanks(const QString& text)
{
    return TrimWhere(text, IsBlank);
}

QString Required(const QString& text, const char* message)
{
    if (Trim(text).isEmpty())
        throw AppError(message);
    return text;
}

} // namespace tamvo
