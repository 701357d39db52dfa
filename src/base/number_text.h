#pragma once

#include <QString>

#include <optional>

namespace tamvo {

/// How a cell is read as a number. Either way the blanks around it and the invisible format characters anywhere in it
/// count for nothing (`TrimBlanks`), and the first other character that does not belong to the number ends it. Commas
/// may group the whole part in threes, as in 12,345.5; a comma that no digit follows ends the number, and one between
/// digits anywhere else leaves the text without a number. The full-width digits, comma, point, minus and plus that an
/// input method types in its full-width mode are the same figure to the clerk, and read as their ASCII forms.
enum class NumberSyntax {
    Decimal, ///< a sign, digits, a point, an exponent
    Lenient, ///< the same, with blanks ignored anywhere; &H is hexadecimal and &O octal
};

/// The number that a typed text begins with, its decimal digits rounded once, half away from zero, at the fifteenth
/// significant digit or the sixth decimal, whichever comes first: the figure that the database stores. A text of
/// nothing but blanks reads as 0; one that begins with no number has none, for reading it as 0 would store a figure
/// that the clerk never typed.
std::optional<double> ReadNumber(const QString& text, NumberSyntax syntax);

/// Plain decimal text of up to 15 significant digits: no exponent, no grouping, no trailing zeros, no "-0".
QString NumberToText(double number);

/// The number as its 15 significant digits read, rounded half away from zero to six decimals: the figure that the
/// database stores and books for a quantity, a price or an amount. The fifteen digits are the nearest ones, and a
/// double exactly halfway between two takes the even one; there the embedded database's own reading may differ
/// (`Dialect::Rounded`).
double RoundToSixDecimals(double number);

/// Returns the number, or refuses one that has overflowed.
double Finite(double number);

} // namespace tamvo
