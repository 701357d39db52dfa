/*
 * Sums one advance per QChar and rounds up only once, at the end, so that fractions do not pile
 * up.
 */
#include "ui/text_width.h"

#include <QtMath>

namespace tamvo {

int TextWidth(QStringView text, const QFontMetricsF& metrics)
{
    constexpr int LongestTextToMeasure = 200;
    qreal width = 0;
    for (const QChar character : text.left(LongestTextToMeasure))
        width += metrics.horizontalAdvance(character);
    return qCeil(width);
}

} // namespace tamvo
