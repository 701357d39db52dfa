#include "ui/grid.h"

#include "ui/text_width.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolTip>

#include <stdexcept>

namespace tamvo {
namespace {

constexpr int RowHeight = 21;
constexpr int BlankColumnWidth = 8;
constexpr int CellPadding = 9;
constexpr int RowsToMeasure = 200;

int WidthOf(QStringView text, const QWidget& shownIn)
{
    return CellPadding + TextWidth(text, QFontMetricsF(shownIn.font()));
}

} // namespace

Grid::Grid(const QString& format, QWidget* parent)
    : QTableView(parent), mModel(format), mWishes(mModel.columnCount()), mLeaveWatch(*this, [this] { EndEdit(); })
{
    setProperty("class", "grid"); // for the style sheet
    verticalHeader()->setFixedWidth(BlankColumnWidth);
    verticalHeader()->setMinimumSectionSize(RowHeight);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setFixedHeight(RowHeight + 1);
    // The style's minimum is wider than a caption of two characters, and would push the last columns out of sight.
    horizontalHeader()->setMinimumSectionSize(BlankColumnWidth);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setCornerButtonEnabled(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setModel(&mModel);
    MeasureColumns();

    // The row header selects its row before it tells of the press.
    verticalHeader()->viewport()->installEventFilter(this);
    connect(verticalHeader(), &QHeaderView::sectionPressed, this, [this](int section) { RowClicked(section + 1); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { mSizedByOperator |= !mFitting; });
}

Grid::~Grid()
{
    // The view must let go of the model, which is destroyed first.
    mMovedByProgram = true;
    mSizedByOperator = true;
    mEdited = QModelIndex();
    setModel(nullptr);
}

void Grid::UseSmallCaptions()
{
    horizontalHeader()->setStyleSheet("font-size: 12px");
    horizontalHeader()->ensurePolished();
    MeasureColumns();
}

void Grid::Select(int row, int col)
{
    const QScopedValueRollback quiet(mMovedByProgram, true);
    const QModelIndex cell = mModel.index(row - 1, col - 1);
    const auto extent = selectionBehavior() == SelectRows ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate;
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | extent);
}

void Grid::SetText(int row, int col, const QString& text)
{
    GridRow content = mModel.Row(row - 1);
    content.cells.resize(LastCol());
    content.cells[col - 1] = text;
    mModel.SetRow(row - 1, std::move(content));
    MakeRoomFor(col, text);
    FitColumns();
}

void Grid::SetRowData(int row, int data)
{
    mModel.SetRow(row - 1, {mModel.Row(row - 1).cells, data});
}

void Grid::SetRows(std::vector<GridRow> rows)
{
    CloseEditor();
    mModel.SetRows(std::move(rows));
    MeasureColumns();
    FitColumns();
    horizontalScrollBar()->setValue(0);
}

void Grid::Fill(const std::function<void(std::vector<GridRow>&)>& fill)
{
    // The old rows go first, so that a large list is not held twice while it is read again.
    SetRows({});
    std::vector<GridRow> rows;
    const auto show = qScopeGuard([&] { SetRows(std::move(rows)); });
    fill(rows);
}

void Grid::AddRow(GridRow row)
{
    for (int col = 1; col <= row.cells.size(); ++col)
        MakeRoomFor(col, row.cells[col - 1]);
    mModel.AppendRow(std::move(row));
    FitColumns();
}

void Grid::RemoveRow(int row)
{
    const QScopedValueRollback quiet(mMovedByProgram, true);
    const int col = std::max(Col(), 1);
    mModel.RemoveRow(row - 1);
    Select(std::min(row, LastRow()), col);
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    EndEditDuringMove();
    QTableView::currentChanged(current, previous);
    if (current.row() != previous.row() && !mMovedByProgram)
        ReportRowSelected();
}

/// A click below the rows, or one with Ctrl, would take the mark off the row on which the buttons still act.
QItemSelectionModel::SelectionFlags Grid::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    const auto command = QTableView::selectionCommand(index, event);
    const bool unmarks = !index.isValid() || command.testFlag(QItemSelectionModel::Deselect);
    return unmarks ? QItemSelectionModel::NoUpdate : command;
}

bool Grid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        mReportsBeforePress = mReports;
    return QTableView::eventFilter(watched, event);
}

void Grid::mousePressEvent(QMouseEvent* event)
{
    EndEditDuringMove();
    mReportsBeforePress = mReports;
    QTableView::mousePressEvent(event);
    RowClicked(rowAt(event->pos().y()) + 1);
}

/// A text that its column cuts short shows whole while the pointer rests on it.
bool Grid::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    const auto& pointer = *static_cast<QHelpEvent*>(event);
    const QModelIndex cell = indexAt(pointer.pos());
    const QString text = cell.data().toString();
    const bool cutShort = cell.isValid() && WidthOf(text, *this) > columnWidth(cell.column());
    QToolTip::showText(pointer.globalPos(), cutShort ? Qt::convertFromPlainText(text) : QString(), this);
    return true;
}

/// A press that made no other row current.
void Grid::RowClicked(int row)
{
    if (!mEditor && row > 0 && row == Row() && mReports == mReportsBeforePress)
        Report(onCurrentRowClicked);
}

void Grid::ReportRowSelected()
{
    Report(onRowSelected);
}

void Grid::Report(const Handler& handler)
{
    ++mReports;
    if (handler)
        GuardDuringMove(this, handler);
}

void Grid::MakeRoomFor(int col, const QString& text)
{
    ColumnWish& wish = mWishes.at(col - 1);
    wish.needed = std::max(wish.needed, WidthOf(text, *this));
    if (mModel.HoldsNumbers(col - 1))
        wish.least = wish.needed;
}

/// Of a long list only a sample of the rows is measured.
void Grid::MeasureColumns()
{
    const int step = LastRow() / RowsToMeasure + 1;
    for (int col = 1; col <= LastCol(); ++col) {
        ColumnWish& wish = mWishes[col - 1];
        wish.least = wish.needed = WidthOf(mModel.Caption(col - 1), *horizontalHeader());
        for (int row = LastRow(); row > 0; row -= step)
            MakeRoomFor(col, Text(row, col));
    }
}

void Grid::FitColumns()
{
    if (mSizedByOperator || mFitting)
        return;
    const QScopedValueRollback fitting(mFitting, true);
    int column = 0;
    for (const int width : ShareWidths(mWishes, viewport()->width()))
        setColumnWidth(column++, width);
}

void Grid::SetColKeys(const QStringList& keys)
{
    if (keys.size() != LastCol()) {
        throw std::logic_error(QString("%1 keys for the %2 columns of %3.%4")
                                   .arg(keys.size())
                                   .arg(LastCol())
                                   .arg(window()->objectName(), objectName())
                                   .toStdString());
    }
    // A follower is found by its key, so a key given twice would send it to whichever column comes first.
    for (const QString& key : keys) {
        if (keys.count(key) > 1)
            throw std::logic_error(
                QString("%1.%2 has two columns %3").arg(window()->objectName(), objectName(), key).toStdString());
    }
    mKeys = keys;
}

int Grid::ColIndex(const QString& key) const
{
    const auto index = mKeys.indexOf(key);
    if (index < 0)
        throw std::logic_error(
            QString("%1.%2 has no column %3").arg(window()->objectName(), objectName(), key).toStdString());
    return static_cast<int>(index) + 1;
}

} // namespace tamvo
