/*
 * Follows the application's focus changes and remembers in mInside whether the control held the
 * focus last.
 */
#include "ui/leave_watch.h"

#include <QApplication>
#include <QWidget>

namespace tamvo {

LeaveWatch::LeaveWatch(QWidget& control, Handler onLeave) : mControl(control), mOnLeave(std::move(onLeave))
{
    connect(qApp, &QApplication::focusChanged, this, [this](const QWidget*, const QWidget* now) { FocusMovedTo(now); });
}

void LeaveWatch::LeaveFor(QWidget& next)
{
    // Cleared before setFocus, whose focusChanged signal would otherwise make FocusMovedTo run the
    // handler a second time.
    if (!std::exchange(mInside, false))
        return;
    next.setFocus();
    mOnLeave();
}

void LeaveWatch::FocusMovedTo(const QWidget* now)
{
    // mInside stays as it was, so coming back to the control is no leaving.
    if (!now || now->window() != mControl.window())
        return;
    const bool wasInside = std::exchange(mInside, now == &mControl || mControl.isAncestorOf(now));
    if (wasInside && !mInside && mControl.isVisible())
        GuardDuringMove(&mControl, mOnLeave);
}

} // namespace tamvo
