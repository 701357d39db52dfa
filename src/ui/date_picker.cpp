#include "ui/date_picker.h"

#include "base/date_text.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace tamvo {

DatePicker::DatePicker(QWidget* parent) : QDateEdit(QDate::currentDate(), parent)
{
    setDisplayFormat(DateFormat);
    setCalendarPopup(true);
    calendarWidget()->installEventFilter(this);
}

QDate DatePicker::Value() const
{
    return ShowsUnreadable() ? QDate() : ReadDate(text());
}

bool DatePicker::ShowStored(const QString& stored)
{
    const QDate date = ReadDate(stored);
    // Before the picker's lowest date, 1752-09-14, Qt would silently show that one instead.
    const bool readable = date.isValid() && date >= minimumDate();
    setSpecialValueText(readable ? QString() : stored.isEmpty() ? " " : stored);
    setDate(readable ? date : minimumDate());
    return readable;
}

void DatePicker::ForgetUnreadable()
{
    if (!ShowsUnreadable())
        return;
    setSpecialValueText({});
    setDate(QDate::currentDate());
}

bool DatePicker::event(QEvent* event)
{
    const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    if (!key || (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return QDateEdit::event(event);
    // Past the picker's own override, which steps from part to part and also follows a typed dash.
    QWidget::focusNextPrevChild( // NOLINT(bugprone-parent-virtual-call)
        key->key() == Qt::Key_Tab && !key->modifiers().testFlag(Qt::ShiftModifier));
    return true;
}

/// The calendar opens at this month, not at the date that stands for an unreadable one.
bool DatePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && ShowsUnreadable())
        calendarWidget()->setCurrentPage(QDate::currentDate().year(), QDate::currentDate().month());
    return QDateEdit::eventFilter(watched, event);
}

/// A date is typed from its year on, also when Shift+Tab comes back to it.
void DatePicker::focusInEvent(QFocusEvent* event)
{
    QDateEdit::focusInEvent(event);
    if (event->reason() == Qt::BacktabFocusReason)
        setSelectedSection(YearSection);
}

/// Qt would put the last whole date back, which a save would then store without its having been seen.
void DatePicker::focusOutEvent(QFocusEvent* event)
{
    if (Value().isValid() || ShowsUnreadable()) {
        QDateEdit::focusOutEvent(event);
        return;
    }
    QCoreApplication::sendEvent(lineEdit(), event);
    QWidget::focusOutEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    const QString selected = lineEdit()->selectedText();
    // Qt moves on by itself from a part that is complete. Moving again on the dash would skip the month.
    if (event->key() == Qt::Key_Minus && !selected.isEmpty())
        return;

    // Qt would drop a digit that does not fit in. Here it begins the date, or the part, anew.
    if (event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9) {
        if (ShowsUnreadable()) {
            ForgetUnreadable(); // a typed date replaces an unreadable one
            setSelectedSection(YearSection);
        }
        const Section part = currentSection();
        if (selected.contains('-'))
            setSelectedSection(YearSection);
        else if (sectionText(part).size() == (part == YearSection ? 4 : 2))
            setSelectedSection(part);
    }
    QDateEdit::keyPressEvent(event);
}

/// The arrow keys and the wheel step from today, not from the date that stands for an unreadable one.
void DatePicker::stepBy(int steps)
{
    ForgetUnreadable();
    QDateEdit::stepBy(steps);
}

} // namespace tamvo
