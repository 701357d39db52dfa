#pragma once

#include "ui/column_widths.h"
#include "ui/grid_model.h"
#include "ui/leave_watch.h"

#include <QTableView>

namespace tamvo {

class CellEditor;

/// The grid of every window. Row 0 holds the captions and column 0 is blank, so the cells count from 1.
class Grid : public QTableView {
    Q_OBJECT

public:
    /// `format` is a text such as "|<名称|>数量". The grid starts as a read-only list that selects whole rows.
    Grid(const QString& format, QWidget* parent);
    ~Grid() override;

    /// The operator made another row current. The program's own moves are not reported.
    Handler onRowSelected;
    /// In a list, the operator clicked the row that was current already.
    Handler onCurrentRowClicked;
    /// A cell is about to be edited; the handler refuses the edit by returning false.
    std::function<bool(int row, int col)> onBeforeEdit;
    /// An edit has ended, and the cell holds the new text.
    std::function<void(int row, int col)> onAfterEdit;

    /// Lets the operator select cells, size rows, and edit the cells that `onBeforeEdit` allows.
    void MakeEditable();

    int LastRow() const { return mModel.rowCount(); }
    int LastCol() const { return mModel.columnCount(); }
    /// The current row and column; 0 while there is none.
    int Row() const { return currentIndex().row() + 1; }
    int Col() const { return currentIndex().column() + 1; }
    void Select(int row, int col = 1);

    /// One key for each column. A window's table that gives another number is a slip, and raises an internal fault.
    void SetColKeys(const QStringList& keys);
    /// Keys are compared exactly. A key that no column has is a slip in the window's table, and raises an internal
    /// fault.
    int ColIndex(const QString& key) const;
    /// Gives a column of long texts a larger share of the width.
    void WidenCol(int col) { mWishes.at(col - 1).weight = 2; }
    /// For a grid whose captions would leave no room for its texts.
    void UseSmallCaptions();

    QString Text(int row, int col) const { return mModel.Text(row - 1, col - 1); }
    void SetText(int row, int col, const QString& text);
    int RowData(int row) const { return mModel.Row(row - 1).data; }
    void SetRowData(int row, int data);

    /// Replaces all rows, leaves none current and drops an edit that is still open.
    void SetRows(std::vector<GridRow> rows);
    /// Replaces all rows by those that `fill` appends. If it fails, the rows that it got to are shown.
    void Fill(const std::function<void(std::vector<GridRow>&)>& fill);
    void AddRow(GridRow row);
    /// The row that takes its place, or else the last row, becomes current.
    void RemoveRow(int row);

    bool IsEditing() const { return mEdited.isValid(); }
    /// Ends an open edit as Enter does, except that an error of `onAfterEdit` reaches the caller.
    void EndEdit();
    /// Drops an open edit as Esc does: the cell keeps its text.
    void CloseEditor();

    void keyboardSearch(const QString& /*search*/) override {}
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
    void updateGeometries() override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void RowClicked(int row);
    void ReportRowSelected();
    void Report(const Handler& handler);
    bool BeginEdit();
    void EndEditDuringMove();
    void PassToEditor(QEvent* event);
    void EditorKey(QKeyEvent* event);
    void MakeRoomFor(int col, const QString& text);
    void MeasureColumns();
    void FitColumns();

    GridModel mModel;
    QStringList mKeys;
    std::vector<ColumnWish> mWishes;
    CellEditor* mEditor = nullptr;
    QPersistentModelIndex mEdited;
    LeaveWatch mLeaveWatch;
    bool mMovedByProgram = false;
    int mReports = 0;            ///< of rows selected
    int mReportsBeforePress = 0; ///< of rows selected before the last press of a mouse button
    bool mFitting = false;
    bool mSizedByOperator = false;
};

} // namespace tamvo
