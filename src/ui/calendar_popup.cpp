#include "ui/calendar_popup.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>

namespace tamvo {

/// The calendar closes on the first click of a double click, and the window system sends the second to whatever lies
/// beneath, where it would move the focus and open a cell for typing. Qt delivers that click to the window as a press
/// marked as a double click's, the double click itself and a release, and each is caught there, before the focus can
/// move. A press that is not a double click's is a click of its own and goes where it is aimed.
class CalendarPopup::SecondClick : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void Expect()
    {
        mCaught = false;
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWindowType())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<const QMouseEvent*>(event)->flags().testFlag(Qt::MouseEventCreatedDoubleClick))
                return true;
            Stop();
            return false;
        case QEvent::MouseButtonDblClick:
            mCaught = true;
            return true;
        case QEvent::MouseButtonRelease:
            if (!mCaught)
                return false;
            Stop();
            return true;
        default:
            return false;
        }
    }

private:
    void Stop() { qApp->removeEventFilter(this); }

    bool mCaught = false;
};

CalendarPopup::CalendarPopup(QWidget& field)
    : QFrame(&field, Qt::Popup), mField(field), mSecondClick(new SecondClick(this))
{
    setProperty("class", "calendar"); // for the style sheet

    auto* heading = new QFrame(this);
    heading->setProperty("class", "calendarHeading");
    auto* headingRow = new QHBoxLayout(heading);
    headingRow->setContentsMargins(4, 2, 4, 2);
    mHeading = new QLabel(heading);
    mHeading->setAlignment(Qt::AlignCenter);
    mDays = new QCalendarWidget(this);

    // The buttons take no focus, so that the keys stay with the days.
    const auto addButton = [&](const char* caption, const char* tip, auto turn) {
        auto* button = new QToolButton(heading);
        button->setText(caption);
        button->setToolTip(tip);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, turn);
        headingRow->addWidget(button);
    };
    addButton("«", "上一年", [this] { mDays->showPreviousYear(); });
    addButton("‹", "上一月", [this] { mDays->showPreviousMonth(); });
    headingRow->addWidget(mHeading, 1);
    addButton("›", "下一月", [this] { mDays->showNextMonth(); });
    addButton("»", "下一年", [this] { mDays->showNextYear(); });

    // Qt's own heading would read "十二月 2026", and its week numbers mean nothing to the operator.
    mDays->setNavigationBarVisible(false);
    mDays->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // A date is typed into the field itself. Qt's own little editor, which a digit would open over the days, is left
    // behind, unfreed, when the calendar goes before that editor's timer has run out.
    mDays->setDateEditEnabled(false);
    mDays->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));         // every day that can be typed
    mDays->findChild<QAbstractItemView*>()->installEventFilter(this); // the days, which have the keyboard
    connect(mDays, &QCalendarWidget::currentPageChanged, this, &CalendarPopup::ShowHeading);
    connect(mDays, &QCalendarWidget::clicked, this, [this](QDate date) {
        mSecondClick->Expect();
        Take(date);
    });
    connect(mDays, &QCalendarWidget::activated, this, &CalendarPopup::Take);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    column->addWidget(heading);
    column->addWidget(mDays);
}

void CalendarPopup::Open(QDate date)
{
    mDays->setSelectedDate(date);
    mDays->setCurrentPage(date.year(), date.month());
    ShowHeading(date.year(), date.month());
    adjustSize();
    PlaceBelowField();
    show();
    mDays->setFocus(Qt::PopupFocusReason);
}

bool CalendarPopup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void CalendarPopup::ShowHeading(int year, int month)
{
    mHeading->setText(QString("%1年%2月").arg(year).arg(month));
}

/// Or above it, where the screen ends below the field.
void CalendarPopup::PlaceBelowField()
{
    const QRect screen = mField.screen()->availableGeometry();
    const QPoint fieldTop = mField.mapToGlobal(QPoint(0, 0));
    const int below = fieldTop.y() + mField.height();
    const int top = below + height() <= screen.bottom() + 1 ? below : std::max(screen.top(), fieldTop.y() - height());
    move(std::clamp(fieldTop.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - width())), top);
}

void CalendarPopup::Take(QDate date)
{
    close();
    if (onTaken)
        onTaken(date);
}

} // namespace tamvo

#include "calendar_popup.moc"
