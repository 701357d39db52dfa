#pragma once

#include <QString>

namespace tamvo {

/// Whether a character is blank to the clerk: a space of any width (the ideographic space of a full-width input method
/// and the no-break spaces that a pasted text brings among them), a tab or a line break, or one of the invisible format
/// characters, such as a zero-width space or a direction mark. Codes, names, figures and dates all take this one
/// notion of a blank.
bool IsBlank(char32_t character);

/// Removes the blanks at either end. Those inside the text are part of it.
QString Trim(const QString& text);

/// The text without the invisible format characters, such as a zero-width space or a direction mark, that a pasted
/// text may bring anywhere in it.
QString WithoutFormatCharacters(const QString& text);

/// Returns the text as it is, or raises `message` when it holds nothing but blanks.
QString Required(const QString& text, const char* message);

} // namespace tamvo
