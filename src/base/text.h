#pragma once

#include <QString>

namespace tamvo {

/// Removes leading and trailing spaces. Tabs and other white space are part of the text.
QString Trim(const QString& text);

/// The text without the invisible format characters, such as a zero-width space or a direction mark, that a pasted
/// text may bring anywhere in it.
QString WithoutFormatCharacters(const QString& text);

/// Returns the text as it is, or raises `message` when it holds nothing but spaces.
QString Required(const QString& text, const char* message);

} // namespace tamvo
