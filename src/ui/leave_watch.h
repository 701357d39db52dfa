#pragma once

#include "ui/messages.h"

#include <QObject>

namespace tamvo {

/// Runs a handler each time the focus leaves a control for another control of the same window. Opening the control's
/// list or menu, switching windows and showing a message are not a leaving.
class LeaveWatch : public QObject {
    Q_OBJECT

public:
    LeaveWatch(QWidget& control, Handler onLeave);

    /// If the focus is in the control, moves it to `next` and runs the handler at once: its error reaches the caller.
    void LeaveFor(QWidget& next);

private:
    void FocusMovedTo(const QWidget* now);

    QWidget& mControl;
    Handler mOnLeave;
    bool mInside = false;
};

} // namespace tamvo
