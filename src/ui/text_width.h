#pragma once

#include <QFontMetricsF>

namespace tamvo {

/// The width of a line of text in pixels, rounded up. It adds up the characters' widths, which is many times quicker
/// than laying the text out and errs on the wide side. Only the first 200 characters are counted.
int TextWidth(QStringView text, const QFontMetricsF& metrics);

} // namespace tamvo
