// The half of Grid that edits cells.

#include "ui/cell_editor.h"
#include "ui/grid.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>

namespace tamvo {
namespace {

bool IsTyping(const QKeyEvent& key)
{
    // Control and Alt together are the AltGr key, which types.
    const bool command = key.modifiers().testFlag(Qt::ControlModifier) != key.modifiers().testFlag(Qt::AltModifier);
    return !command && !key.text().isEmpty() && key.text().front().category() != QChar::Other_Control;
}

} // namespace

void Grid::MakeEditable()
{
    mEditor = new CellEditor(*this, viewport());
    mModel.MakeEditable(); // the view switches the input method on only for cells that its model calls editable
    setSelectionBehavior(SelectItems);
    setSelectionMode(ContiguousSelection);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
}

bool Grid::BeginEdit()
{
    if (IsEditing())
        return true;
    bool allowed = false;
    if (mEditor && Row() > 0)
        Guard(this, [&] { allowed = onBeforeEdit(Row(), Col()); });
    if (!allowed)
        return false;

    Select(Row(), Col());
    scrollTo(currentIndex());
    mEdited = currentIndex();
    mEditor->setAlignment(Qt::Alignment::fromInt(mEdited.data(Qt::TextAlignmentRole).toInt()));
    mEditor->setGeometry(visualRect(mEdited));
    mEditor->Open(Text(Row(), Col()));
    return true;
}

void Grid::EndEdit()
{
    if (!IsEditing())
        return;
    QGuiApplication::inputMethod()->commit();
    const int row = mEdited.row() + 1;
    const int col = mEdited.column() + 1;
    CloseEditor();
    SetText(row, col, mEditor->text());
    onAfterEdit(row, col);
}

void Grid::EndEditDuringMove()
{
    GuardDuringMove(this, [this] { EndEdit(); });
}

void Grid::CloseEditor()
{
    if (!IsEditing())
        return;
    QGuiApplication::inputMethod()->reset(); // what the input method still holds must not open another edit later
    mEdited = QModelIndex();
    mEditor->hide();
}

void Grid::PassToEditor(QEvent* event)
{
    mEditor->Pass(event);
    updateMicroFocus(); // the input method follows the caret only when the control that has the focus reports it
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    if (IsEditing())
        EditorKey(event);
    else if (event->key() == Qt::Key_F2)
        BeginEdit();
    else if (!IsTyping(*event))
        QTableView::keyPressEvent(event);
    else if (BeginEdit())
        PassToEditor(event);
}

void Grid::EditorKey(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        CloseEditor();
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Guard(this, [this] { EndEdit(); });
    } else if (mEditor->IsLeftBy(*event)) {
        EndEditDuringMove(); // first, for it may add the row that the key moves to
        QTableView::keyPressEvent(event);
    } else {
        PassToEditor(event);
    }
    event->accept();
}

void Grid::inputMethodEvent(QInputMethodEvent* event)
{
    const bool typing = !event->preeditString().isEmpty() || !event->commitString().isEmpty();
    if (IsEditing() || (typing && BeginEdit()))
        PassToEditor(event);
}

QVariant Grid::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (!IsEditing())
        return QTableView::inputMethodQuery(query);
    const QVariant answer = mEditor->inputMethodQuery(query);
    return answer.typeId() == QMetaType::QRect ? answer.toRect().translated(mEditor->mapTo(this, QPoint())) : answer;
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->pos()) == currentIndex())
        BeginEdit();
}

void Grid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    if (IsEditing())
        PassToEditor(event);
}

void Grid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    if (IsEditing())
        PassToEditor(event);
}

void Grid::updateGeometries()
{
    QTableView::updateGeometries();
    FitColumns();
    if (IsEditing())
        mEditor->setGeometry(visualRect(mEdited));
}

} // namespace tamvo
