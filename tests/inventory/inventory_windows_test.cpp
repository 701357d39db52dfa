/*
 * Drives the windows that keep a warehouse in the box Combo(0) as a user would, through keys,
 * clicks and typed cells, and compares messages, grids and stock. CountWindow seeds stock and
 * checks which book quantity a count line picks up. WarehouseBox runs the same tests on two
 * windows and checks when a typed warehouse is refused, kept or stored. Messages() hands over what
 * has gathered since the last call, so the order of the checks matters.
 */
#include "documents/document_windows.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScreen>

namespace tamvo::test {
namespace {

using testing::ElementsAre;

class CountWindow : public OnBothDatabases {
protected:
    CountWindow()
    {
        // Warehouse 1 is 原料库 and 2 is 成品库; goods 1 is A1 and 3 is B1. All four quantities differ,
        // so a book quantity shows which warehouse and goods it was read for.
        Sql("INSERT INTO HWKCREC (HWKC_HWCKNO,HWKC_HWBMNO,HWKCLQTY,HWKCQTY) "
            "VALUES (1,1,10,10), (2,1,20,20), (1,3,1.5,1.5), (2,3,30,30)");
        clerk.Open("FRMKCPDD");
    }

    // The empty row for the next entry is included, hence the "" that ends each expected list.
    QStringList BookQuantities() const { return clerk.LineColumn("账面数量"); }

    DocumentClerk clerk;
};
ON_BOTH_DATABASES(CountWindow);

TEST_P(CountWindow, ReadsTheBookQuantityOnlyWhenTheGoodsCodeChanges)
{
    clerk.Press("新增");
    clerk.Type("P1");
    clerk.TypeLine(1, FirstLine);
    clerk.Fill("Combo(0)", "原料库");
    clerk.TypeLine(2, SecondLine);
    clerk.TypeLine(3, ChangedLine);
    EXPECT_THAT(BookQuantities(), ElementsAre("0", "1.5", "0", ""));

    clerk.Fill("Combo(0)", "成品库");
    clerk.Enter(2, "货物编码", "B1");
    clerk.Enter(3, "货物编码", "A1");
    EXPECT_THAT(BookQuantities(), ElementsAre("0", "1.5", "20", ""));

    // Stale book quantities are stored as they are, and do not falsify the stock.
    EXPECT_EQ(clerk.DeleteLine(3), "");
    EXPECT_EQ(clerk.Save(), "");
    clerk.Reopen();
    EXPECT_THAT(BookQuantities(), ElementsAre("0", "1.5", ""));
    // The difference is taken from the real stock, not from the stored book quantity: A1 goes from
    // 20 to the counted 3, so 17 leave, and B1 from 30 to 4, so 26 leave.
    EXPECT_THAT(clerk.QueryStock(),
                ElementsAre("成品库 A1 0 17 3", "成品库 B1 0 26 4", "原料库 A1 0 0 10", "原料库 B1 0 0 1.5"));
}

TEST_P(CountWindow, ARefusedWarehouseLeavesTheNoteWithItsOwn)
{
    clerk.TypeDocument("P1");
    clerk.Fill("Combo(0)", "没有的库");
    clerk.TypeLine(2, SecondLine);
    EXPECT_EQ(clerk.Messages(), "录入的仓库不存在！");
    // 20 and 30 are the stocks of 成品库; B1 would read 1.5 in 原料库.
    EXPECT_THAT(BookQuantities(), ElementsAre("20", "30", ""));
}

class WarehouseBox : public testing::TestWithParam<const char*> {
protected:
    WarehouseBox() { clerk.Open(GetParam()); }

    QString Leave()
    {
        clerk.Key(Qt::Key_Tab);
        return clerk.Messages();
    }

    // Declared before the clerk, so the database exists before a window opens and outlives it.
    TestDatabase database;
    DocumentClerk clerk;
};
// The window name also becomes the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, WarehouseBox, testing::Values("FRMKCPDD", "FRMKCBFD"),
                         [](const auto& info) { return info.param; });

TEST_P(WarehouseBox, EachLeavingGivesAtMostOneMessage)
{
    clerk.Fill("Combo(0)", "没有的库");
    EXPECT_EQ(Leave(), "") << "without a note";
    clerk.Press("新增");
    clerk.Fill("Combo(0)", " ");
    EXPECT_EQ(Leave(), "") << "on a note that has no warehouse yet";

    clerk.StoreDocument("D1");
    clerk.Fill("Combo(0)", "");
    EXPECT_EQ(Leave(), "仓库不能为空！");
    // The refusal does not hold the focus, which has moved on to the next control.
    EXPECT_EQ(clerk.FocusedControl(), "Flex(0)");

    clerk.Fill("Combo(0)", "没有的库");
    const std::function<void()> leavings[]{
        [this] { clerk.Click(clerk.Control("Text(0)")); },
        [this] { clerk.ClickCell(clerk.Lines(), 1); },
        [this] { clerk.Press("保存"); },
        [this] { clerk.Key(Qt::Key_S, Qt::AltModifier); },
    };
    // The refused name stays in the box, so going back and leaving again must give the message
    // again. The comparison is exact: a save that reported both the leaving and its own check
    // would fail.
    for (const auto& leave : leavings) {
        clerk.Click(clerk.Control("Combo(0)"));
        leave();
        EXPECT_EQ(clerk.Messages(), "录入的仓库不存在！");
        EXPECT_EQ(clerk.Text("Combo(0)"), "没有的库");
    }
    EXPECT_EQ(clerk.Save(), "录入的仓库不存在！");
}

TEST_P(WarehouseBox, OpeningItsListSwitchingWindowsAndClosingAreNoLeaving)
{
    clerk.StoreDocument("D1");
    clerk.Fill("Combo(0)", "没有的库");

    QAbstractItemView& list = *clerk.Control<QComboBox>("Combo(0)").view();
    clerk.Key(Qt::Key_F4);
    ASSERT_TRUE(list.isVisible());
    clerk.Key(Qt::Key_Escape);
    ASSERT_FALSE(list.isVisible());
    clerk.QueryStock();
    EXPECT_EQ(clerk.Messages(), "");
    // Shows that the silence so far was not acceptance: the name was still waiting to be checked.
    EXPECT_EQ(Leave(), "录入的仓库不存在！");

    clerk.Click(clerk.Control("Combo(0)"));
    clerk.Close();
    EXPECT_EQ(clerk.Messages(), "");
}

TEST_P(WarehouseBox, ItsListOpensAsWideAsItsLongestName)
{
    const QString longName = "安徽合肥经济技术开发区第二分厂备件仓库";
    Call("HWCKREC_INSERT", {longName, 0});
    // Opened again so that the box is filled with the new name already in the table.
    clerk.Close();
    clerk.Open(GetParam());
    auto& box = clerk.Control<QComboBox>("Combo(0)");
    clerk.Click(box);
    clerk.Key(Qt::Key_F4);
    const QAbstractItemView& list = *box.view();
    ASSERT_TRUE(list.isVisible());

    // An item view draws a text inside margins of its own.
    const int margins = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    const QRect longest = list.visualRect(box.model()->index(box.findText(longName), 0));
    EXPECT_GE(longest.width() - margins, list.fontMetrics().horizontalAdvance(longName));
    EXPECT_LE(list.mapToGlobal(longest.topRight()).x(), list.screen()->availableGeometry().right());
    clerk.Key(Qt::Key_Escape);
}

// D1 holds only B1 and D2 only A1, so each stock row tells which note has moved.
TEST_P(WarehouseBox, AnAppliedWarehouseStaysWithItsNoteUntilTheSaveMovesTheStock)
{
    clerk.StoreDocument("D1", {SecondLine});
    clerk.StoreDocument("D2");
    const QStringList stockBefore = clerk.QueryStock();

    clerk.Click(clerk.Control("Combo(0)"));
    clerk.Key(Qt::Key_Down);
    clerk.ClickCell(clerk.List(), 1);
    EXPECT_EQ(clerk.Text("Combo(0)"), "成品库");
    clerk.ClickCell(clerk.List(), 2);
    EXPECT_EQ(clerk.Text("Combo(0)"), "原料库");
    // The list still shows what is stored, while the box already shows the warehouse chosen for
    // D2.
    EXPECT_THAT(DocumentClerk::Column(clerk.List(), 3), ElementsAre("成品库", "成品库"));
    EXPECT_EQ(clerk.QueryStock(), stockBefore);

    EXPECT_EQ(clerk.Save(), "");
    EXPECT_THAT(DocumentClerk::Column(clerk.List(), 3), ElementsAre("成品库", "原料库"));
    // B1 comes first because the stock query lists 成品库 before 原料库. filter() returns copies, so
    // stockBefore itself stays unchanged.
    EXPECT_EQ(clerk.QueryStock(),
              stockBefore.filter("B1") + stockBefore.filter("A1").replaceInStrings("成品库", "原料库"));
}

} // namespace
} // namespace tamvo::test
