#pragma once

#include <QString>

namespace tamvo {

/// What a typed figure or date says: the text without the invisible format characters, such as a zero-width space or
/// a direction mark, that a pasted text may bring anywhere in it, and without the blanks at either end. A blank is a
/// space of any width (the ideographic space of a full-width input method and the no-break spaces that a pasted text
/// brings among them), a tab or a line break: `QChar::isSpace`. Blanks inside the text are part of it.
QString TrimBlanks(const QString& text);

/// The text with the full-width form of each of these ASCII characters, which an input method types in its full-width
/// mode, made the character itself: the same digit or mark to the clerk.
QString HalfWidth(QString text, QLatin1StringView characters);

/// Removes the spaces at either end, for a code, a name or any other text, which the database stores as it is, so that
/// a stored text that ends in another blank, such as an ideographic space, still reads as itself. Those inside are
/// part of it.
QString Trim(const QString& text);

/// Returns the text as it is, or raises `message` when it holds nothing but spaces.
QString Required(const QString& text, const char* message);

} // namespace tamvo
