#pragma once

#include <QPoint>

class QWidget;

namespace tamvo {

/// Moves a window that is about to be shown as near to `wanted` as it can be while it lies on the screen.
void PlaceOnScreen(QWidget& window, QPoint wanted);
void CentreOnScreen(QWidget& window);

} // namespace tamvo
