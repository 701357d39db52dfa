/*
 * A text box that leaves the focus with the grid, yet shows a caret and tells which keys leave the
 * cell.
 */
#include "ui/cell_editor.h"

#include <QKeyEvent>

namespace tamvo {

CellEditor::CellEditor(QWidget& grid, QWidget* parent) : TextBox(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(&grid);
    hide();
}

void CellEditor::Open(const QString& text)
{
    setText(text);
    selectAll();
    show();
    // The box gets no real focus event, so it is handed one.
    QFocusEvent showCaret(QEvent::FocusIn, Qt::OtherFocusReason);
    focusInEvent(&showCaret);
}

bool CellEditor::IsLeftBy(const QKeyEvent& key) const
{
    // An arrow key then only collapses or extends the selection, even at an end.
    const bool movesCaret = hasSelectedText() || key.modifiers().testFlag(Qt::ShiftModifier);
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    case Qt::Key_Left:
        return !movesCaret && cursorPosition() == 0;
    case Qt::Key_Right:
        return !movesCaret && cursorPosition() == text().size();
    default:
        return false;
    }
}

} // namespace tamvo
