#include "ui/date_picker.h"

#include "base/date_text.h"
#include "ui/calendar_popup.h"

#include <QAction>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QRegularExpression>

namespace tamvo {
namespace {

enum class Unit { Year, Month, Day };

/// The year, month or day under the caret: by the separators before it, or by its place among eight digits.
Unit UnitAt(const QString& text, qsizetype caret)
{
    // 年 and 月 after a digit only: a word such as 去年 names no unit.
    static const QRegularExpression separator("[-/.－／．]|(?<=[0-9０-９])[年月]");
    const QString before = TypedDateText(text.left(caret));
    const QString typed = TypedDateText(text);
    if (!typed.contains(separator))
        return before.size() <= 4 ? Unit::Year : before.size() <= 6 ? Unit::Month : Unit::Day;
    const qsizetype separators = before.count(separator);
    return separators == 0 ? Unit::Year : separators == 1 ? Unit::Month : Unit::Day;
}

/// A small arrow like the combo box's, drawn for the screen's pixel density. Every field shows the same picture, which
/// Qt's cache of pictures keeps under a name of its own: the icon keeps its scaled copies there under the identity of
/// its picture, and Qt keeps the names of the copies that it has let go for good, so that a picture drawn for each
/// field would leave a name behind with each window that closes.
QIcon ArrowIcon(const QWidget& field)
{
    const qreal density = field.devicePixelRatioF();
    const QColor color = field.palette().color(QPalette::Text);
    const QString name = QString("tamvo-date-arrow-%1-%2").arg(density).arg(color.rgba(), 8, 16, QChar('0'));
    QPixmap picture;
    if (QPixmapCache::find(name, &picture))
        return picture;
    picture = QPixmap(QSize(16, 16) * density);
    picture.setDevicePixelRatio(density);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawPolygon(QPolygonF{{4, 6}, {12, 6}, {8, 11}});
    }
    QPixmapCache::insert(name, picture);
    return picture;
}

} // namespace

DatePicker::DatePicker(QWidget* parent) : TextBox(parent), mCalendar(new CalendarPopup(*this))
{
    ShowDate(QDate::currentDate());
    mCalendar->onTaken = [this](QDate date) { ShowDate(date); };
    connect(addAction(ArrowIcon(*this), TrailingPosition), &QAction::triggered, this, &DatePicker::OpenCalendar);
    connect(this, &DatePicker::textEdited, this, [this] { mShowsUnreadable = false; });
}

QDate DatePicker::Value() const
{
    return ReadTypedDate(text());
}

bool DatePicker::ShowStored(const QString& stored)
{
    const QDate date = ReadDate(stored);
    if (date.isValid()) {
        ShowDate(date);
    } else {
        SetText(stored);
        mShowsUnreadable = true;
    }
    return date.isValid();
}

void DatePicker::ForgetUnreadable()
{
    if (mShowsUnreadable)
        ShowDate(QDate::currentDate());
}

void DatePicker::OpenCalendar()
{
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason); // for the keyboard to come back here when the calendar closes
    const QDate shown = Value();
    mCalendar->Open(shown.isValid() ? shown : QDate::currentDate());
}

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if ((key == Qt::Key_Down && modifiers == Qt::AltModifier) || (key == Qt::Key_F4 && modifiers == Qt::NoModifier))
        return OpenCalendar();
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && modifiers == Qt::NoModifier)
        return Step(key == Qt::Key_Up ? 1 : -1);
    TextBox::keyPressEvent(event);
}

/// Steps from today while the text names no day. What moved is selected, so that it can be seen, and so that the next
/// step moves it again.
void DatePicker::Step(int steps)
{
    const Unit unit = UnitAt(text(), cursorPosition());
    const QDate shown = Value();
    const QDate from = shown.isValid() ? shown : QDate::currentDate();
    const QDate date = unit == Unit::Year    ? from.addYears(steps)
                       : unit == Unit::Month ? from.addMonths(steps)
                                             : from.addDays(steps);
    if (date.year() < 1 || date.year() > 9999)
        return; // such a date could not be typed either
    ShowDate(date);
    if (unit == Unit::Year)
        setSelection(0, 4);
    else
        setSelection(unit == Unit::Month ? 5 : 8, 2);
}

void DatePicker::ShowDate(QDate date)
{
    SetText(DateToText(date));
    mShowsUnreadable = false;
}

} // namespace tamvo
