/*
 * Drives a grid with simulated keys and clicks and checks what it reports, shows and stores. The
 * first fixture leaves the grid read-only and writes its row callbacks into a list of strings; the
 * second builds on it, makes the grid editable and writes the outcome of edits into the same list.
 * Reading the list also empties it, so an expectation covers just what happened since the last
 * read, and an empty one proves silence. One test without a fixture feeds the sharing of column
 * widths with plain numbers.
 */
#include "base/app_error.h"
#include "support/checks.h"
#include "support/clerk.h"
#include "ui/column_widths.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/grid_model.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPoint>
#include <QRect>
#include <QScrollBar>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QVariant>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace tamvo::test {
namespace {

/// A grid of three rows and a text box, in a window of their own. The grid's events are written down.
class ListGrid : public testing::Test {
protected:
    ListGrid()
    {
        // The callbacks are set after the rows are filled and row 1 is chosen, so this preparation
        // cannot leave entries in the log.
        grid.SetRows({{{"A1", "螺栓", "1"}}, {{"A2", "螺母", "2"}}, {{"B1", "钢板", "3"}}});
        grid.Select(1);
        grid.onRowSelected = [this] { events << QString("row %1").arg(grid.Row()); };
        grid.onCurrentRowClicked = [this] { events << QString("click %1").arg(grid.Row()); };
        window.resize(420, 260);
        window.show();
        clerk.TurnTo(window);
        grid.setFocus();
    }

    QString Events() { return std::exchange(events, {}).join("; "); }

    Clerk clerk;
    QStringList events;
    QWidget window;
    Grid& grid = *Place<Grid>(&window, "Flex", 0, {0, 0, 6000, 3000}, "|<编码|<名称|>数量");
    TextBox& box = *Place<TextBox>(&window, "Text", 0, {0, 3300, 3000, 330});
};

/// The same grid made editable, except for its second column. It refuses the text "bad".
class LineGrid : public ListGrid {
protected:
    LineGrid()
    {
        grid.MakeEditable();
        grid.onBeforeEdit = [](int /*row*/, int col) { return col != 2; };
        // The text is logged before it is judged, so a refusal still leaves "1,1=bad" in the log,
        // and the text is already in its cell when the exception is thrown.
        grid.onAfterEdit = [this](int row, int col) {
            events << QString("%1,%2=%3").arg(row).arg(col).arg(grid.Text(row, col));
            if (grid.Text(row, col) == "bad")
                throw AppError("不能接受！");
        };
    }

    // The word goes out as preedit text without a commit string, so it is still being composed
    // when the call returns.
    void Compose(const QString& unfinished)
    {
        QInputMethodEvent event(unfinished, {});
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    }

    static QVariant AskAsInputMethod(Qt::InputMethodQuery query)
    {
        QInputMethodQueryEvent event(query);
        QApplication::sendEvent(QApplication::focusObject(), &event);
        return event.value(query);
    }
};

TEST_F(ListGrid, ReportsTheOperatorsRowChangesAndClicksOnTheCurrentRowAndNotTheProgramsOwn)
{
    clerk.Key(Qt::Key_Down);
    clerk.Key(Qt::Key_Right);
    EXPECT_EQ(Events(), "row 2");
    // Each click is one report: of another row made current, or of the current row clicked.
    clerk.ClickCell(grid, 2);
    clerk.ClickCell(grid, 3, 2);
    // This point of the row header lies on the first row. The first press makes row 1 current,
    // hence "row 1"; the second finds it current already, hence "click 1".
    clerk.Click(*grid.verticalHeader()->viewport(), QPoint(4, 8));
    clerk.Click(*grid.verticalHeader()->viewport(), QPoint(4, 8));
    EXPECT_EQ(Events(), "click 2; row 3; row 1; click 1");

    // Removing the current last row makes row 2 current, and the row added after that does not
    // take the mark. None of the three calls may reach the callbacks.
    grid.Select(3);
    grid.RemoveRow(3);
    grid.AddRow({{"C1"}});
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(Events(), "");
}

TEST_F(ListGrid, KeepsItsCurrentRowMarked)
{
    const QPoint firstRow = grid.viewport()->mapTo(&window, QPoint(8, 8));
    // With Control held, a click in a Qt view can toggle a row out of the selection. Here the row
    // must stay marked, and the click still counts.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::ControlModifier, firstRow);
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(0));
    EXPECT_EQ(Events(), "click 1");
    clerk.Click(*grid.viewport(), QPoint(8, grid.viewport()->height() - 8));
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(0));
    EXPECT_EQ(Events(), "");
}

TEST_F(ListGrid, IsNeitherEditedNorSearchedNorSorted)
{
    const Table before = Clerk::Rows(grid);
    EXPECT_FALSE(grid.testAttribute(Qt::WA_InputMethodEnabled));
    clerk.Type("B中");
    clerk.Key(Qt::Key_F2);
    clerk.DoubleClickCell(grid, 1, 2);
    clerk.Click(*grid.horizontalHeader()->viewport());
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(Clerk::Rows(grid), before);
    EXPECT_EQ(Events(), "click 1") << "the double click's first press, on the current row";
}

TEST_F(ListGrid, ColumnsFillTheGridAndMakeRoomForTheirTexts)
{
    const QString longName = "不锈钢内六角圆柱头螺钉，加长型";
    const auto expectFilled = [&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return grid.horizontalHeader()->length() == grid.viewport()->width(); }));
        EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
    };
    expectFilled();

    // A hundred rows bring up the vertical scroll bar, which narrows the viewport. The test waits
    // for the bar first, or the old widths could pass as filling the grid.
    grid.SetRows(std::vector<GridRow>(100, {{"A1", longName, "1"}}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid.verticalScrollBar()->isVisible(); }));
    expectFilled();
    EXPECT_GT(grid.columnWidth(1), grid.fontMetrics().horizontalAdvance(longName));

    grid.resize(grid.size() + QSize(15, 0));
    expectFilled();
}

TEST_F(ListGrid, KeepsAColumnWidthThatTheOperatorDragged)
{
    const int width = grid.columnWidth(0);
    const QPoint edge = grid.horizontalHeader()->mapTo(&window, QPoint(width - 1, 8));
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, edge);
    QTest::mouseMove(window.windowHandle(), edge - QPoint(40, 0));
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, edge - QPoint(40, 0));
    grid.SetRows({{{"C1", "垫圈", "4"}}});
    EXPECT_EQ(grid.columnWidth(0), width - 40);
}

TEST_F(ListGrid, ARefilledGridStartsAtItsFirstColumn)
{
    grid.resize(60, grid.height()); // too narrow for its captions
    // Two steps right from column 1 reach column 3 and scroll the narrowed grid. The ASSERT makes
    // sure that there is an offset for the refill to take back.
    clerk.Key(Qt::Key_Right);
    clerk.Key(Qt::Key_Right);
    ASSERT_GT(grid.horizontalScrollBar()->value(), 0);
    grid.SetRows({{{"C1", "垫圈", "4"}}});
    EXPECT_EQ(grid.horizontalScrollBar()->value(), 0);
}

TEST_F(ListGrid, OnlyATextThatItsColumnCutsShortShowsWholeInATooltip)
{
    const QString longName = "不锈钢内六角圆柱头螺钉，加长型，每包一百只";
    grid.SetRows({{{"A1", longName, "1"}}});
    grid.resize(200, grid.height());
    const auto tooltipOf = [&](int col) {
        const QPoint at = grid.visualRect(grid.model()->index(0, col)).center();
        QHelpEvent hover(QEvent::ToolTip, at, grid.viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid.viewport(), &hover);
        return QToolTip::isVisible() ? QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText() : QString();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid.horizontalHeader()->length() == grid.viewport()->width(); }));
    EXPECT_LT(grid.columnWidth(1), grid.fontMetrics().horizontalAdvance(longName));
    EXPECT_EQ(tooltipOf(0), "");
    EXPECT_EQ(tooltipOf(1), longName);
}

TEST(ColumnWidths, AreSharedByWeightAndNeed)
{
    // A wish holds the width a column keeps at the least, the width it would like and its weight.
    // Weights 1, 2 and 1 in 403 give 100 a unit, and the last column takes the 3 left over. A wish
    // for 300 in 400 leaves 100, which two columns halve. Where 900, 300 and 40 compete for 400,
    // the small one keeps 40 and the others get 180 each. With least widths of 40 and 60 in 90,
    // the sum stays 100 and exceeds the room.
    const struct {
        const char* story;
        std::vector<ColumnWish> wishes;
        int available;
        std::vector<int> widths;
    } cases[]{
        {"by weight, the rest to the last", {{40, 40, 1}, {40, 40, 2}, {40, 40, 1}}, 403, {100, 200, 103}},
        {"a need beyond the share is met", {{40, 300}, {40, 40}, {40, 40}}, 400, {300, 50, 50}},
        {"the widest give way", {{40, 900}, {40, 300}, {40, 40}}, 400, {180, 180, 40}},
        {"captions and numbers never do", {{40, 900}, {200, 200}, {40, 40}}, 400, {160, 200, 40}},
        {"texts give way down to their captions", {{40, 300}, {40, 300}, {100, 100}}, 200, {50, 50, 100}},
        {"only then does the grid scroll", {{40, 300}, {60, 60}}, 90, {40, 60}},
        {"no room at all", {{40, 40}}, 0, {40}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ShareWidths(each.wishes, each.available), each.widths) << each.story;
}

TEST_F(LineGrid, TypingReplacesTheTextAndEnterStaysOnTheCell)
{
    for (const QString text : {"x 1", "垫圈M8", "𠮷"}) {
        clerk.Type(text);
        EXPECT_EQ(Events(), "");
        clerk.Key(Qt::Key_Return);
        EXPECT_EQ(Events(), "1,1=" + text);
        EXPECT_FALSE(grid.IsEditing());
    }
}

TEST_F(LineGrid, F2AndADoubleClickOpenTheTextThatIsThere)
{
    // F2 opens "A1" with the caret at its end. Right keeps it there, Left puts it before the 1,
    // and the 0 makes "A01". In an edit begun by typing, the same arrows would leave the cell.
    clerk.Key(Qt::Key_F2);
    clerk.Key(Qt::Key_Right);
    clerk.Key(Qt::Key_Left);
    clerk.Type("0");
    clerk.Key(Qt::Key_Enter);
    EXPECT_EQ(Events(), "1,1=A01");

    clerk.DoubleClickCell(grid, 2, 3);
    clerk.ClickCell(grid, 2, 3); // into the editor, before its right-aligned text
    clerk.Type("1");
    clerk.Key(Qt::Key_Return);
    EXPECT_EQ(Events(), "row 2; 2,3=12");
}

TEST_F(LineGrid, NothingChangesAfterEscapeACommandKeyOrInARefusedCell)
{
    const Table before = Clerk::Rows(grid);
    clerk.Type("x");
    clerk.Key(Qt::Key_Escape);
    clerk.Key(Qt::Key_Q, Qt::AltModifier);
    clerk.Key(Qt::Key_Return);
    // Column 2 is the refused one. The double click falls on the current row, yet the log stays
    // empty: the editable grid does not report such a click, while the read-only one does.
    clerk.DoubleClickCell(grid, 1, 2);
    clerk.Key(Qt::Key_F2);
    clerk.Type("x中");
    clerk.Key(Qt::Key_Return);
    EXPECT_EQ(Clerk::Rows(grid), before);
    EXPECT_EQ(Events(), "");
}

TEST_F(LineGrid, LeavingEndsTheEditFirstOnTheCellWhereItWasTyped)
{
    const struct {
        const char* way;
        std::function<void()> leave;
        const char* events;
        int col;
        const char* focus;
    } cases[]{
        {"down", [&] { clerk.Key(Qt::Key_Down); }, "2,1=x; row 3", 1, "Flex(0)"},
        {"up", [&] { clerk.Key(Qt::Key_Up); }, "2,1=x; row 1", 1, "Flex(0)"},
        {"right", [&] { clerk.Key(Qt::Key_Right); }, "2,1=x", 2, "Flex(0)"},
        {"another cell", [&] { clerk.ClickCell(grid, 3, 3); }, "2,1=x; row 3", 3, "Flex(0)"},
        {"another control", [&] { clerk.Click(box); }, "2,1=x", 1, "Text(0)"},
        {"tab", [&] { clerk.Key(Qt::Key_Tab); }, "2,1=x", 1, "Text(0)"},
        {"back tab", [&] { clerk.Key(Qt::Key_Backtab, Qt::ShiftModifier); }, "2,1=x", 1, "Text(0)"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.way);
        // Choosing the cell from the program is silent, so each way of leaving starts at row 2,
        // column 1 with an empty log. The expected strings then prove that the edit is reported
        // before the row changes.
        grid.Select(2, 1);
        grid.setFocus();
        clerk.Type("x");
        each.leave();
        EXPECT_EQ(Events(), each.events);
        EXPECT_EQ(grid.Col(), each.col);
        EXPECT_EQ(clerk.FocusedControl(), each.focus);
    }
}

TEST_F(LineGrid, ARefusalIsShownOnceAndTheTextStaysInItsCell)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Down, Qt::Key_Tab}) {
        const int row = grid.Row();
        clerk.Type("bad");
        clerk.Key(key);
        // The key may have moved the current row, so the cell is looked up by the row noted
        // before. A message shown twice would fail the comparison.
        EXPECT_EQ(clerk.Messages(), "不能接受！");
        EXPECT_EQ(grid.Text(row, 1), "bad");
    }
}

TEST_F(LineGrid, AnEditOutlastsAVisitToAnotherWindowButNotARefill)
{
    clerk.Type("x");
    clerk.TurnTo(clerk.MainWindow());
    clerk.TurnTo(window);
    clerk.Type("y");
    clerk.Key(Qt::Key_Return);
    EXPECT_EQ(Events(), "1,1=xy");

    clerk.Type("z");
    // The refill comes while "z" is still open. Moving the focus afterwards must neither write it
    // into the new row nor report it.
    grid.SetRows({{{"C1", "垫圈", "4"}}});
    clerk.Click(box);
    EXPECT_EQ(Clerk::Rows(grid), (Table{{"C1", "垫圈", "4"}}));
    EXPECT_EQ(Events(), "");
}

TEST_F(LineGrid, TheInputMethodIsOnBeforeAnyEditHasBegun)
{
    const auto expectOn = [&] {
        EXPECT_TRUE(AskAsInputMethod(Qt::ImEnabled).toBool());
        // Without this attribute Qt does not finish a word that is being composed when the focus moves on.
        EXPECT_TRUE(grid.testAttribute(Qt::WA_InputMethodEnabled));
    };
    clerk.Click(box);
    clerk.Key(Qt::Key_Tab);
    expectOn();
    grid.SetRows({GridRow()});
    grid.Select(1);
    expectOn();
}

TEST_F(LineGrid, AComposedWordStartsTheEditAndItsCandidatesFollowTheCaret)
{
    clerk.ClickCell(grid, 3, 3);
    // visualRect counts from the viewport, while the grid answers the input method in its own
    // coordinates, so the rectangle is moved by the viewport's position.
    const QRect cell = grid.visualRect(grid.currentIndex()).translated(grid.viewport()->pos());
    Compose("d");
    EXPECT_TRUE(grid.IsEditing());
    EXPECT_EQ(QApplication::focusWidget(), &grid) << "moving the focus would abandon the word";
    Compose("dian");
    EXPECT_TRUE(cell.contains(AskAsInputMethod(Qt::ImCursorRectangle).toRect().center()));
    clerk.Type("垫圈");
    clerk.Key(Qt::Key_Return);
    EXPECT_EQ(Events(), "row 3; 3,3=垫圈");
}

} // namespace
} // namespace tamvo::test
