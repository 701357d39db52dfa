#include "base/number_text.h"

#include "base/app_error.h"
#include "base/text.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numeric>

namespace tamvo {
namespace {

/// The power of ten after an exponent's sign, held within a range that keeps the sums below from overflowing.
int ReadExponent(QStringView digits)
{
    constexpr int beyondAnyDouble = 100'000;
    int exponent = 0;
    for (const QChar digit : digits)
        exponent = std::min(exponent * 10 + digit.digitValue(), beyondAnyDouble);
    return exponent;
}

/// A decimal's own digits rounded half away from zero to six decimals, and only then made a double. The binary
/// neighbour of a typed figure may lie on the other side of the half (123456789.1234565 lies below it), and the clerk
/// expects the digits that were typed to decide. A figure of six decimals or fewer is read unchanged.
double ReadSixDecimals(QStringView number)
{
    const QStringView whole = number;
    const bool negative = number.startsWith(u'-');
    if (negative || number.startsWith(u'+'))
        number = number.mid(1);
    const qsizetype power = number.indexOf(u'e', 0, Qt::CaseInsensitive);
    int exponent = 0;
    if (power >= 0) {
        const QStringView written = number.mid(power + 1);
        const bool below = written.startsWith(u'-');
        exponent = ReadExponent(below || written.startsWith(u'+') ? written.mid(1) : written);
        exponent = below ? -exponent : exponent;
        number = number.left(power);
    }
    const qsizetype point = number.indexOf(u'.');
    const QString digits = point < 0 ? number.toString() : number.toString().remove(point, 1);
    const qsizetype kept = (point < 0 ? number.size() : point) + exponent + 6; // digits up to the sixth decimal
    if (digits.size() <= kept)
        return whole.toDouble();
    if (kept < 0)
        return 0;
    QString millionths = digits.left(kept);
    if (digits[kept] >= u'5') {
        qsizetype at = millionths.size() - 1;
        for (; at >= 0 && millionths[at] == u'9'; --at)
            millionths[at] = u'0';
        if (at < 0)
            millionths.prepend(u'1');
        else
            millionths[at] = QChar(millionths[at].unicode() + 1);
    }
    const double rounded =
        QString("%1%2e-6").arg(negative ? "-" : "", millionths.isEmpty() ? "0" : millionths).toDouble();
    return rounded == 0 ? 0 : rounded; // no "-0" for a figure that rounds away
}

/// The text with each full-width digit, point, minus and plus made the ASCII character that it stands for.
QString AsciiFigures(QString text)
{
    constexpr char16_t fullWidthOffset = u'\uFF10' - u'0'; // the same for each of these forms
    for (QChar& each : text) {
        const char16_t code = each.unicode();
        if ((code >= u'\uFF10' && code <= u'\uFF19') || code == u'\uFF0E' || code == u'\uFF0D' || code == u'\uFF0B')
            each = QChar(static_cast<char16_t>(code - fullWidthOffset));
    }
    return text;
}

std::optional<double> ReadDecimal(const QString& text)
{
    static const QRegularExpression decimal(R"(^[+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?)");
    const QString number = decimal.match(text).captured();
    if (number.isEmpty())
        return std::nullopt;
    return ReadSixDecimals(number);
}

double ReadDigits(const QString& digits, int base)
{
    return std::accumulate(digits.begin(), digits.end(), 0.0, [base](double number, QChar digit) {
        return number * base + QString(digit).toInt(nullptr, base);
    });
}

std::optional<double> ReadLeniently(QString text)
{
    static const QRegularExpression hexOrOctal("^&(?:[Hh]([0-9A-Fa-f]+)|[Oo]([0-7]+))");
    text.removeIf([](QChar each) { return each.isSpace(); });
    const auto match = hexOrOctal.match(text);
    if (!match.hasMatch())
        return ReadDecimal(text);
    return match.hasCaptured(1) ? ReadDigits(match.captured(1), 16) : ReadDigits(match.captured(2), 8);
}

} // namespace

std::optional<double> ReadNumber(const QString& text, NumberSyntax syntax)
{
    // The format characters go wherever they stand, and the blanks around the figure with them.
    const QString figure = AsciiFigures(TrimBlanks(text));
    if (figure.isEmpty())
        return 0;
    const std::optional<double> number = syntax == NumberSyntax::Decimal ? ReadDecimal(figure) : ReadLeniently(figure);
    if (!number)
        return std::nullopt;
    return Finite(*number);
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
    // d.dddddddddddddde±x: the nearest fifteen digits, the even ones at a tie, and the power of ten of the first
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
