#include "base/number_text.h"

#include "base/app_error.h"

#include <QLocale>
#include <QRegularExpression>

#include <array>
#include <charconv>
#include <cmath>
#include <numeric>

namespace tamvo {
namespace {

double ReadDecimal(const QString& text)
{
    static const QRegularExpression decimal(R"(^[ \t]*([+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?))");
    return decimal.match(text).captured(1).toDouble();
}

double ReadDigits(const QString& digits, int base)
{
    return std::accumulate(digits.begin(), digits.end(), 0.0, [base](double number, QChar digit) {
        return number * base + QString(digit).toInt(nullptr, base);
    });
}

double ReadLeniently(QString text)
{
    static const QRegularExpression hexOrOctal("^&(?:[Hh]([0-9A-Fa-f]+)|[Oo]([0-7]+))");
    text.remove(' ').remove('\t').remove('\n');
    const auto match = hexOrOctal.match(text);
    if (!match.hasMatch())
        return ReadDecimal(text);
    return match.hasCaptured(1) ? ReadDigits(match.captured(1), 16) : ReadDigits(match.captured(2), 8);
}

} // namespace

double ReadNumber(const QString& text, NumberSyntax syntax)
{
    return Finite(syntax == NumberSyntax::Decimal ? ReadDecimal(text) : ReadLeniently(text));
}

QString NumberToText(double number)
{
    if (number == 0)
        return QStringLiteral("0");

    constexpr int significantDigits = 15;
    std::array<char, 32> buffer{};
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, std::chars_format::general,
                                    significantDigits)
                          .ptr;
    const QLatin1StringView rounded(buffer.data(), end);
    if (!rounded.contains(u'e'))
        return rounded;
    return QString::number(rounded.toDouble(), 'f', QLocale::FloatingPointShortest);
}

double Finite(double number)
{
    if (!std::isfinite(number))
        throw AppError("数值超出范围！");
    return number;
}

} // namespace tamvo
