#include "ui/placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace tamvo {
namespace {

/// The usable part of the screen on which the operator is working, less the room for a window's title bar.
QRect WorkArea(const QWidget& window)
{
    constexpr int titleBarHeight = 32;
    const QWidget* active = QApplication::activeWindow();
    return (active ? active : &window)->screen()->availableGeometry().adjusted(0, 0, 0, -titleBarHeight);
}

} // namespace

void PlaceOnScreen(QWidget& window, QPoint wanted)
{
    const QRect area = WorkArea(window);
    window.move(std::max(area.left(), std::min(area.left() + wanted.x(), area.right() + 1 - window.width())),
                std::max(area.top(), std::min(area.top() + wanted.y(), area.bottom() + 1 - window.height())));
}

void CentreOnScreen(QWidget& window)
{
    const QSize margin = (WorkArea(window).size() - window.size()) / 2;
    PlaceOnScreen(window, {margin.width(), margin.height()});
}

} // namespace tamvo
