#include "base/number_text.h"

#include "base/app_error.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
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

double RoundToSixDecimals(double number)
{
    // d.dddddddddddddde±x: fifteen digits and the power of ten of the first
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(number),
                                            std::chars_format::scientific, 14);
    if (error != std::errc() || !std::isfinite(number))
        return number;
    qint64 digits = 0;
    for (const char* each = buffer.data(); *each != 'e'; ++each) {
        if (*each != '.')
            digits = digits * 10 + (*each - '0');
    }
    int exponent = 0;
    const char* power = std::find(buffer.data(), end, 'e') + 1;
    std::from_chars(power + (*power == '+' ? 1 : 0), end, exponent);

    const int dropped = 8 - exponent; // the digits after the sixth decimal
    if (dropped <= 0) {
        double shown = 0;
        std::from_chars(buffer.data(), end, shown);
        return std::copysign(shown, number);
    }
    if (dropped > 15)
        return 0;
    qint64 unit = 1;
    for (int each = 0; each < dropped; ++each)
        unit *= 10;
    const qint64 millionths = digits / unit + (digits % unit * 2 >= unit ? 1 : 0);
    if (millionths == 0)
        return 0;
    // Both are exact, so the quotient is the double nearest to the decimal.
    return std::copysign(static_cast<double>(millionths) / 1e6, number);
}

double Finite(double number)
{
    if (!std::isfinite(number))
        throw AppError("数值超出范围！");
    return number;
}

} // namespace tamvo
