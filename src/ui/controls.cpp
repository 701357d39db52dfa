#include "ui/controls.h"

#include "base/date_text.h"

#include <QKeyEvent>
#include <QListView>
#include <QShortcutEvent>

#include <limits>

namespace tamvo {

QLabel* PlaceLabel(QWidget* parent, int index, Box box, const QString& caption)
{
    auto* label = Place<QLabel>(parent, "Label", index, box, caption);
    FitLabel(*label, box);
    return label;
}

void FitLabel(QLabel& label, Box box)
{
    const QRect given = box.Pixels();
    const QSize size = given.size().expandedTo(label.sizeHint());
    label.setGeometry({{given.left(), given.top() - (size.height() - given.height()) / 2}, size});
}

Frame::Frame(QWidget* parent) : QFrame(parent)
{
    setProperty("class", "panel"); // for the style sheet
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &TextBox::textEdited, this, &TextBox::ReplaceLineBreaks);
}

/// A cell copied from a spreadsheet ends in a line break, and a code stored with one could never be typed again.
void TextBox::ReplaceLineBreaks()
{
    const QString oneLine = text().replace('\r', ' ').replace('\n', ' ');
    if (oneLine == text())
        return;
    const int caret = cursorPosition();
    setText(oneLine);
    setCursorPosition(caret);
}

void TextBox::SetText(const QString& text)
{
    setText(text);
    setCursorPosition(0);
}

Button::Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setFocusPolicy(Qt::TabFocus);
    setAutoDefault(true); // outside a dialog this only lets Enter press the button that has the focus
}

bool Button::event(QEvent* event)
{
    // Qt would click a tenth of a second later, when a quick typist's next keys have already gone astray.
    if (event->type() != QEvent::Shortcut)
        return QPushButton::event(event);
    click();
    return true;
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    setLineEdit(new TextBox(this));
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    // Neither the box nor its list measures every item, of which there may be very many.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    static_cast<QListView*>(view())->setUniformItemSizes(true);
}

void ComboBox::SetText(const QString& text)
{
    setCurrentIndex(text.isEmpty() ? -1 : findText(text));
    setEditText(text);
}

DatePicker::DatePicker(QWidget* parent) : QDateEdit(QDate::currentDate(), parent)
{
    setDisplayFormat(DateFormat);
    setCalendarPopup(true);
}

QDate DatePicker::Value() const
{
    return ReadDate(text());
}

bool DatePicker::ShowStored(const QString& stored)
{
    const QDate date = ReadDate(stored);
    // The lowest date stands for the unreadable text, so that no other document's date is left on the screen.
    setSpecialValueText(date.isValid() ? QString() : stored.isEmpty() ? " " : stored);
    setDate(date.isValid() ? date : minimumDate());
    return date.isValid();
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

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    const QString selected = lineEdit()->selectedText();
    // Qt moves on by itself from a part that is complete. Moving again on the dash would skip the month.
    if (event->key() == Qt::Key_Minus && !selected.isEmpty())
        return;

    // Qt would drop a digit that does not fit in. Here it begins the date, or the part, anew.
    if (event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9) {
        if (date() == minimumDate() && !specialValueText().isEmpty()) {
            setSpecialValueText({}); // a typed date replaces an unreadable one
            setDate(QDate::currentDate());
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

} // namespace tamvo
