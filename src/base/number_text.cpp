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

/// A decimal's own digits rounded once, half away from zero, at the fifteenth significant digit or the sixth decimal,
/// whichever comes first, and only then made a double. The binary neighbour of a typed figure may lie on the other side
/// of the half (123456789.1234565 lies below it), and the clerk expects the digits that were typed to decide; a double
/// of at most fifteen digits then reads back as those digits, so that nothing rounds the figure a second time.
double ReadRoundedDigits(QStringView number)
{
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
    qsizetype first = 0; // the first significant digit
    while (first < digits.size() && digits[first] == u'0')
        ++first;
    if (first == digits.size())
        return 0;
    constexpr qsizetype significant = 15;
    constexpr qsizetype decimals = 6;
    const qsizetype whole = (point < 0 ? number.size() : point) + exponent; // the digits before the decimal point
    const qsizetype kept = std::min(whole + decimals, first + significant);
    if (kept < 0)
        return 0;
    QString rounded = digits.left(kept);
    const qsizetype scale = whole - rounded.size(); // the power of ten of the last digit kept
    if (kept < digits.size() && digits[kept] >= u'5') {
        qsizetype at = rounded.size() - 1;
        for (; at >= 0 && rounded[at] == u'9'; --at)
            rounded[at] = u'0';
        if (at < 0)
            rounded.prepend(u'1');
        else
            rounded[at] = QChar(rounded[at].unicode() + 1);
    }
    const double read = QString("%1%2e%3")
                            .arg(negative ? "-" : "", rounded.isEmpty() ? QStringLiteral("0") : rounded)
                            .arg(scale)
                            .toDouble();
    return read == 0 ? 0 : read; // no "-0" for a figure that rounds away
}

/// The commas of a figure either group its whole part in threes or end it where no digit follows them. Any other comma
/// before a digit, as in 1,5, 1.000,5 or 1, 000, where blanks and more commas stand between, leaves unsure which figure
/// was meant, so the text begins with no number: read up to the comma, as 1, it would store a figure that the clerk
/// never typed, and the cell would still show the typing.
std::optional<double> ReadDecimal(const QString& text)
{
    // A whole part grouped in threes or not at all, a fraction, an exponent. The atomic group keeps a shorter reading
    // from passing the check of the comma after it. Its blanks are every blank, such as the ideographic space that an
    // input method types in its full-width mode, not ASCII's alone.
    static const QRegularExpression decimal(R"(^(?>[+-]?(?:(?:[0-9]{1,3}(?:,[0-9]{3})+(?![0-9])|[0-9]+)(?:\.[0-9]*)?)"
                                            R"(|\.[0-9]+)(?:[eE][+-]?[0-9]+)?)(?!\s*,[\s,]*[0-9]))",
                                            QRegularExpression::UseUnicodePropertiesOption);
    const QString number = decimal.match(text).captured();
    if (number.isEmpty())
        return std::nullopt;
    return ReadRoundedDigits(QString(number).remove(u','));
}

double ReadDigits(const QString& digits, int base)
{
    return std::accumulate(digits.begin(), digits.end(), 0.0, [base](double number, QChar digit) {
        return number * base + QString(digit).toInt(nullptr, base);
    });
}

std::optional<double> ReadLeniently(QString text)
{
    static const QRegularExpression hexOrOctal("^&(?>[Hh]([0-9A-Fa-f]+)|[Oo]([0-7]+))(?!,+[0-9A-Fa-f])");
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
    const QString figure = HalfWidth(TrimBlanks(text), QLatin1StringView("0123456789,.-+"));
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
