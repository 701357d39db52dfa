/*
 * Tests the stock count window closely, and the warehouse box that it shares with the scrapping
 * window. The count tests store opening balances, type a note through the clerk, save it, and
 * compare the line grid, the stored lines and the stock query with each other. Throughout, a count
 * books the difference between the counted quantity and the balance that it replaces. A
 * parameterized suite lets stored lines exchange their goods in several orders, and the last suite
 * follows the warehouse box as it is left, opened and changed.
 */
#include "database/notes.h"
#include "support/checks.h"
#include "support/test_database.h"
#include "windows/document_windows.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QUuid>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tamvo::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Expected from the save alone; typing the same goods twice gives no message.
constexpr const char* SecondCount = "同一货物在一张盘点单中只能有一行！";

// A count window over known opening balances. Warehouse 1 is 原料库 and 2 is 成品库; goods 1 is A1 and 3
// is B1. A2 has no balance anywhere and so reads as 0.
class CountWindow : public OnBothDatabases {
protected:
    CountWindow()
    {
        // Runs after the clerk member has seeded the basic data that these numbers refer to.
        // Opening and balance are equal, so nothing counts as received or issued yet.
        Sql("INSERT INTO HWKCREC (HWKC_HWCKNO,HWKC_HWBMNO,HWKCLQTY,HWKCQTY) "
            "VALUES (1,1,10,10), (2,1,20,20), (1,3,1.5,1.5), (2,3,30,30)");
        clerk.Open("FRMKCPDD");
    }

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
    // Row 1 was typed before the note had a warehouse and keeps its 0, row 2 read 1.5 from 原料库,
    // and A2 has no balance there.
    EXPECT_THAT(BookQuantities(), ElementsAre("0", "1.5", "0", ""));

    clerk.Fill("Combo(0)", "成品库");
    clerk.Enter(2, "货物编码", "B1");
    clerk.Enter(3, "货物编码", "B1");
    EXPECT_EQ(clerk.Messages(), "") << "the note is judged as it ends";
    // Typing B1 over B1 in row 2 reads nothing, though the warehouse is another one by now. Row 3
    // changes from A2 to B1 and so reads 30 from 成品库.
    EXPECT_THAT(BookQuantities(), ElementsAre("0", "1.5", "30", ""));
    EXPECT_EQ(clerk.Save(), SecondCount);
    EXPECT_THAT(clerk.StoredNumbers(), testing::IsEmpty());
    EXPECT_THAT(clerk.LineColumn("货物名称"), ElementsAre("螺栓", "钢板", "钢板", "")) << "the typing stays";

    // The save books each line against the balance of the note's warehouse that it replaces, and shows it.
    EXPECT_EQ(clerk.DeleteLine(3), "");
    EXPECT_EQ(clerk.Save(), "");
    EXPECT_THAT(BookQuantities(), ElementsAre("20", "30", ""));
    clerk.Reopen();
    EXPECT_THAT(BookQuantities(), ElementsAre("20", "30", ""));
    // Counting 3 where 20 were on the books issues 17, and counting 4 where 30 were issues 26.
    // 原料库, chosen only in passing, is untouched.
    EXPECT_THAT(clerk.QueryStock(),
                ElementsAre("成品库 A1 0 17 3", "成品库 B1 0 26 4", "原料库 A1 0 0 10", "原料库 B1 0 0 1.5"));
}

TEST_P(CountWindow, ALineStoresTheBalanceThatItReplacedAlsoWhenTheStockMovedSinceItWasTyped)
{
    // Books a receipt straight into the database while the count window stays open, as another
    // clerk might. A fresh UUID as document number keeps the receipts apart.
    const auto receiveElsewhere = [](int goods, double quantity, int warehouse = 1) {
        const double header = Call("CGSHDHREC_INSERT", {1, QUuid::createUuid().toString(), "2024-03-01", 3});
        Call("CGSHDREC_INSERT", {header, 0, goods, warehouse, quantity, 0, 0, ""});
    };
    // Book quantity, counted quantity and amount of the stored lines; this test has a single line.
    const auto stored = [] { return Sql("SELECT KCPDDQTY1,KCPDDQTY2,KCPDDAMT1 FROM KCPDDREC"); };

    clerk.TypeDocument("P1", {});
    clerk.Fill("Combo(0)", "原料库");
    clerk.Enter(1, "货物编码", "A1");
    EXPECT_THAT(BookQuantities(), ElementsAre("10", ""));
    // The window read 10 before this receipt. The save must book against 15, so a count of 14
    // issues 1: 10 + 5 - 1 = 14.
    receiveElsewhere(1, 5);
    clerk.Enter(1, "实盘数量", "14");
    clerk.Enter(1, "盘点差异原因", "盘点误差");
    EXPECT_EQ(clerk.Save(), "");
    EXPECT_THAT(BookQuantities(), ElementsAre("15", ""));
    EXPECT_EQ(stored(), (Table{{"15", "14", "0"}}));
    EXPECT_THAT(clerk.QueryStock(),
                ElementsAre("成品库 A1 0 0 20", "成品库 B1 0 0 30", "原料库 A1 5 1 14", "原料库 B1 0 0 1.5"));

    // Other goods are counted anew, at the save
    clerk.Enter(1, "货物编码", "B1");
    // Changing the goods reads their present balance at once, but the receipt of 2 that follows
    // makes it 3.5 by the time of the save. The counted 14 stays on the line.
    EXPECT_THAT(BookQuantities(), ElementsAre("1.5", ""));
    receiveElsewhere(3, 2);
    EXPECT_EQ(clerk.Save(), "");
    EXPECT_THAT(BookQuantities(), ElementsAre("3.5", ""));
    EXPECT_EQ(stored(), (Table{{"3.5", "14", "0"}}));

    // and so are they in another warehouse; the same place keeps the book quantity of its count.
    clerk.Fill("Combo(0)", "成品库");
    // From here the line is a count in 成品库 with a book quantity of 30.
    EXPECT_EQ(clerk.Save(), "");
    receiveElsewhere(3, 1, 2);
    clerk.Enter(1, "实盘数量", "31");
    EXPECT_EQ(clerk.Save(), "");
    clerk.Reopen();
    EXPECT_THAT(BookQuantities(), ElementsAre("30", ""));
    // Goods and warehouse were the same at the last save, so the book quantity stays 30 despite
    // the receipt of 1. The count adds 31 - 30 = 1 to that receipt, which makes 2 received and a
    // balance of 32.
    EXPECT_EQ(stored(), (Table{{"30", "31", "0"}}));
    EXPECT_THAT(clerk.QueryStock(),
                ElementsAre("成品库 A1 0 0 20", "成品库 B1 2 0 32", "原料库 A1 5 0 15", "原料库 B1 2 0 3.5"))
        << "the receipt of 1 since the count stays received";
}

TEST_P(CountWindow, AFigureOfMoreThanSixDecimalsIsTheSameOnTheLineAndInTheStock)
{
    clerk.TypeDocument("P1", {});
    clerk.Fill("Combo(0)", "原料库");
    clerk.Enter(1, "货物编码", "A2");
    // Exactly half of the sixth decimal, which rounds up to 0.000001 instead of vanishing.
    clerk.Enter(1, "实盘数量", "0.0000005");
    clerk.Enter(1, "盘点差异原因", "盘点误差");
    clerk.TypeLine(2, SecondLine);
    // Replaces the 4 that TypeLine entered. The seventh decimal is again a 5, so .1234565 becomes
    // .123457.
    clerk.Enter(2, "实盘数量", "123456789.1234565");
    EXPECT_EQ(clerk.Save(), "");
    clerk.Reopen();
    // The typed digits decide, though the double nearest to them lies below the half.
    EXPECT_THAT(clerk.LineColumn("实盘数量"), ElementsAre("0.000001", "123456789.123457", ""));
    // The movement is taken from the rounded figure: 123456789.123457 - 1.5 = 123456787.623457.
    // Line and stock therefore agree to the last digit.
    EXPECT_THAT(clerk.QueryStock(),
                ElementsAre("成品库 A1 0 0 20", "成品库 B1 0 0 30", "原料库 A1 0 0 10", "原料库 A2 0.000001 0 0.000001",
                            "原料库 B1 123456787.623457 0 123456789.123457"));
}

TEST_P(CountWindow, ACountedQuantityThatIsNoNumberIsRefusedAndLeavesTheStockAlone)
{
    const auto counted = [] { return Sql("SELECT KCPDDQTY1,KCPDDQTY2 FROM KCPDDREC"); };
    // The refusal is expected twice, on leaving the cell and again at the save. The text must stay
    // in the cell for the clerk to correct, while stored lines and stock remain as given.
    const auto expectRefused = [&](const QString& typed, const Table& stored, const QStringList& stock) {
        SCOPED_TRACE(typed.toStdString());
        clerk.Enter(1, "实盘数量", typed);
        EXPECT_EQ(clerk.Messages(), "实盘数量不是数字：" + typed);
        EXPECT_EQ(clerk.Save(), "实盘数量不是数字：" + typed);
        EXPECT_EQ(clerk.Cell(1, "实盘数量"), typed);
        EXPECT_EQ(counted(), stored);
        EXPECT_EQ(clerk.QueryStock(), stock);
    };
    // The opening balances in the form that QueryStock returns.
    const QStringList untouched{"成品库 A1 0 0 20", "成品库 B1 0 0 30", "原料库 A1 0 0 10", "原料库 B1 0 0 1.5"};

    clerk.TypeDocument("P1", {});
    clerk.Fill("Combo(0)", "原料库");
    clerk.Enter(1, "货物编码", "A1");
    clerk.Enter(1, "盘点差异原因", "盘点误差");
    // Nothing has been saved yet, so the stored table is expected empty, and the note's number
    // must not be stored either.
    expectRefused("以前", {}, untouched);
    EXPECT_THAT(clerk.StoredNumbers(), testing::IsEmpty());

    // Full-width figures read as the figures that they show.
    clerk.Enter(1, "实盘数量", "１２．５");
    EXPECT_EQ(clerk.Save(), "");
    // 12.5 counted against 10 on the books is a receipt of 2.5.
    const QStringList countedStock = {"成品库 A1 0 0 20", "成品库 B1 0 0 30", "原料库 A1 2.5 0 12.5",
                                      "原料库 B1 0 0 1.5"};
    EXPECT_EQ(clerk.QueryStock(), countedStock);

    // Nor does such a text change a stored count.
    for (const char* typed : {"yiqian", "箱", "&H", "－"})
        expectRefused(typed, {{"10", "12.5"}}, countedStock);

    // A blank cell is a count of 0, as ever.
    clerk.Enter(1, "实盘数量", "");
    EXPECT_EQ(clerk.Save(), "");
    clerk.Reopen();
    EXPECT_EQ(clerk.Cell(1, "实盘数量"), "0");
    EXPECT_EQ(counted(), (Table{{"10", "0"}}));
    // Counting 0 issues the whole 10. The 2.5 received by the earlier count is gone, since the
    // save replaces that count's movement and does not add to it.
    EXPECT_THAT(clerk.QueryStock(),
                ElementsAre("成品库 A1 0 0 20", "成品库 B1 0 0 30", "原料库 A1 0 10 0", "原料库 B1 0 0 1.5"));
}

TEST_P(CountWindow, ACountedFigureIsStoredAsItIsWrittenAndOneOfUnsureCommasIsRefused)
{
    // Sorted by book quantity, which differs between the three lines: 0 for A2, 1.5 for B1 and 10
    // for A1.
    const auto counted = [] { return Sql("SELECT KCPDDQTY1,KCPDDQTY2 FROM KCPDDREC ORDER BY KCPDDQTY1"); };
    const QStringList untouched{"成品库 A1 0 0 20", "成品库 B1 0 0 30", "原料库 A1 0 0 10", "原料库 B1 0 0 1.5"};
    clerk.TypeDocument("P1", {});
    clerk.Fill("Combo(0)", "原料库");
    // The counter advances with the last cell of each line, so the three cells before and
    // including it go to the same row.
    for (int row = 1;
         const auto& [goods, typed] : {std::pair{"A1", "1,000"}, {"B1", "12,345.5"}, {"A2", "1234567890.1234549"}}) {
        clerk.Enter(row, "货物编码", goods);
        clerk.Enter(row, "实盘数量", typed);
        clerk.Enter(row++, "盘点差异原因", "盘点误差");
    }
    // Ten integer digits make no quantity, however they are rounded.
    EXPECT_EQ(clerk.Save(), "数量过大，不能存盘！");
    // One figure too large refuses the whole note, including the two lines that were in order.
    EXPECT_THAT(clerk.StoredNumbers(), testing::IsEmpty());
    EXPECT_EQ(clerk.QueryStock(), untouched);
    // Nine integer digits are accepted. The seventh decimal is a 4 and is dropped, leaving
    // 999999999.999999; rounding up would have made ten digits.
    clerk.Enter(3, "实盘数量", "999,999,999.9999994");
    EXPECT_EQ(clerk.Save(), "");
    const Table figures{{"0", "999999999.999999"}, {"1.5", "12345.5"}, {"10", "1000"}};
    EXPECT_EQ(counted(), figures);
    const QStringList stock{"成品库 A1 0 0 20", "成品库 B1 0 0 30", "原料库 A1 990 0 1000",
                            "原料库 A2 999999999.999999 0 999999999.999999", "原料库 B1 12344 0 12345.5"};
    EXPECT_EQ(clerk.QueryStock(), stock);

    // A comma is read as a separator only where it sets off groups of three digits. 1,5 could be
    // meant as 1.5 or 15, so it is refused and not guessed at.
    clerk.Enter(1, "实盘数量", "1,5");
    EXPECT_EQ(clerk.Messages(), "实盘数量不是数字：1,5");
    EXPECT_EQ(clerk.Save(), "实盘数量不是数字：1,5");
    EXPECT_EQ(clerk.Cell(1, "实盘数量"), "1,5");
    EXPECT_EQ(counted(), figures);
    EXPECT_EQ(clerk.QueryStock(), stock);

    // Blanks count for nothing in this window's figures, beside a comma too; the next save is refused by nothing.
    clerk.Enter(1, "实盘数量", "１，０００ ，０００");
    EXPECT_EQ(clerk.Save(), "");
    clerk.Enter(2, "实盘数量", "12,345");
    EXPECT_EQ(clerk.Save(), "");
    clerk.Reopen();
    EXPECT_THAT(clerk.LineColumn("实盘数量"), ElementsAre("1000000", "12345", "999999999.999999", ""));
    // Against the books, A1 gains 1000000 - 10 = 999990 and B1 gains 12345 - 1.5 = 12343.5. The
    // earlier counts of 1000 and 12345.5 leave no trace.
    EXPECT_THAT(clerk.QueryStock(),
                ElementsAre("成品库 A1 0 0 20", "成品库 B1 0 0 30", "原料库 A1 999990 0 1000000",
                            "原料库 A2 999999999.999999 0 999999999.999999", "原料库 B1 12343.5 0 12345"));
}

TEST_P(CountWindow, ANoteThatWouldEndWithTwoLinesOfOneGoodsIsRefusedAtTheSave)
{
    clerk.TypeDocument("PD004", {});
    clerk.Fill("Combo(0)", "原料库");
    for (int row = 1; const char* goods : {"A1", "A2"}) {
        clerk.Enter(row, "货物编码", goods);
        clerk.Enter(row, "实盘数量", row == 1 ? "8" : "190");
        clerk.Enter(row++, "盘点差异原因", "盘点误差");
    }
    // Row 3 is the entry row. A second line of A1 is let in without a message, because the note is
    // judged only when it is saved.
    clerk.Enter(3, "货物编码", "A1");
    EXPECT_EQ(clerk.Messages(), "");
    EXPECT_EQ(clerk.Lines().LastRow(), 4) << "the entry row became a line";
    clerk.Enter(3, "盘点差异原因", "自然损耗");
    EXPECT_EQ(clerk.Save(), SecondCount);
    EXPECT_THAT(clerk.StoredNumbers(), testing::IsEmpty());
    EXPECT_THAT(clerk.LineColumn("货物编码"), ElementsAre("A1", "A2", "A1", ""));
    EXPECT_EQ(clerk.DeleteLine(3), "");
    EXPECT_EQ(clerk.Save(), "");
    // A snapshot to compare with after the refused save, which must change nothing in the
    // database.
    const Table before = notes::Everything();

    // A stored line that takes the goods of another one, which keeps them
    clerk.Enter(1, "货物编码", "A2");
    EXPECT_EQ(clerk.Messages(), "");
    EXPECT_EQ(clerk.Save(), SecondCount);
    EXPECT_EQ(notes::Everything(), before);
    // The refused codes and their names stay on the screen, so the clerk can go on from there.
    EXPECT_THAT(clerk.LineColumn("货物编码"), ElementsAre("A2", "A2", ""));
    EXPECT_THAT(clerk.LineColumn("货物名称"), ElementsAre("螺母", "螺母", ""));

    // is taken once the other one lets them go, though it took them first.
    clerk.Enter(2, "货物编码", "B1");
    // The counted quantities stay with their rows: 8 now counts A2 and 190 counts B1, which
    // receives 190 - 1.5 = 188.5. A1 is no longer on the note and gets its 10 back.
    EXPECT_EQ(clerk.Save(), "");
    clerk.Reopen();
    EXPECT_THAT(clerk.LineColumn("货物编码"), ElementsAre("A2", "B1", ""));
    EXPECT_THAT(clerk.QueryStock(), ElementsAre("成品库 A1 0 0 20", "成品库 B1 0 0 30", "原料库 A1 0 0 10",
                                                "原料库 A2 8 0 8", "原料库 B1 188.5 0 190"));

    // By way of a third goods the lines exchange theirs, which no order of updates can do one line at a time.
    clerk.Enter(1, "货物编码", "A1");
    clerk.Enter(2, "货物编码", "A2");
    clerk.Enter(1, "货物编码", "B1");
    EXPECT_EQ(clerk.Messages(), "");
    EXPECT_EQ(clerk.Save(), "");
    clerk.Reopen();
    // In any order, since a line that the save had to enter anew may come back in another place.
    EXPECT_THAT(clerk.LineColumn("货物编码"), UnorderedElementsAre("A2", "B1", ""));
    // After the exchange 8 counts B1, a receipt of 8 - 1.5 = 6.5, and 190 counts A2.
    EXPECT_THAT(clerk.QueryStock(), ElementsAre("成品库 A1 0 0 20", "成品库 B1 0 0 30", "原料库 A1 0 0 10",
                                                "原料库 A2 190 0 190", "原料库 B1 6.5 0 8"));
}

TEST_P(CountWindow, ARefusedWarehouseLeavesTheNoteWithItsOwn)
{
    clerk.TypeDocument("P1");
    clerk.Fill("Combo(0)", "没有的库");
    clerk.TypeLine(2, SecondLine);
    EXPECT_EQ(clerk.Messages(), "录入的仓库不存在！");
    // 30 is the balance of B1 in 成品库, so the second line was still read from the note's own
    // warehouse and not from the name that was refused.
    EXPECT_THAT(BookQuantities(), ElementsAre("20", "30", ""));
}

/// Stored count lines whose goods the clerk changes one cell at a time, so that each goods has one line again at the
/// end. Each line keeps its counted quantity.
struct Rearrangement {
    std::string name;
    QStringList before;                         ///< the goods of the stored lines, from the top
    std::vector<std::pair<int, QString>> edits; ///< the row and the code, in the order typed
    int reentered;                              ///< how many lines the save enters anew to break a ring
};

// CaseAndEngineName builds the test's name from this, so each name must be unique and fit for an
// identifier.
void PrintTo(const Rearrangement& given, std::ostream* out)
{
    *out << given.name;
}

// Runs each rearrangement on each database, and computes the expected cells from a small table of
// goods instead of listing them case by case.
class CountRearrangement : public DocumentCase<Rearrangement> {
protected:
    // What a line should show for its goods. These values repeat the seeded data and the balances
    // inserted below, and must change together with them.
    struct Goods {
        QString name;
        QString unit;
        double opening; ///< the balance in 原料库 before the note
    };

    CountRearrangement()
    {
        // A fourth goods, so that a chain of three lines can end on one that no line holds. Its
        // key is looked up by code and not assumed.
        Call("HWBMREC_INSERT", {"C1", "垫圈", "盒", 0});
        Sql("INSERT INTO HWKCREC (HWKC_HWCKNO,HWKC_HWBMNO,HWKCLQTY,HWKCQTY) "
            "SELECT 1,HWBMNO,4,4 FROM HWBMREC WHERE HWBMCODE='C1'");
        // A2 gets no row, which is its opening of 0. The 20 in the other warehouse is there to be
        // found unchanged at the end.
        Sql("INSERT INTO HWKCREC (HWKC_HWCKNO,HWKC_HWBMNO,HWKCLQTY,HWKCQTY) VALUES "
            "(1,1,10,10),(1,3,1.5,1.5),(2,1,20,20)");
        clerk.Open("FRMKCPDD");
    }

    // 5, 6 and 7 for rows 1 to 3: different in each row, so a quantity that moved along with the
    // goods would be noticed.
    static QString Counted(int row) { return QString::number(4 + row); }

    /// The goods' cells and the two quantities of a row.
    QStringList Shown(int row) const
    {
        QStringList cells;
        for (const char* caption : {"货物编码", "货物名称", "计量单位", "账面数量", "实盘数量"})
            cells << clerk.Cell(row, caption);
        return cells;
    }

    /// What a row shows once it holds these goods: the book quantity is the balance without this note's count.
    QStringList Holding(const QString& code, int row) const
    {
        // For A2 in row 1 this gives A2, 螺母, 个, 0 and 5. A code that is not in the table throws.
        const Goods& goods = goodsByCode.at(code);
        return {code, goods.name, goods.unit, QString::number(goods.opening), Counted(row)};
    }

    const std::map<QString, Goods> goodsByCode{
        {"A1", {"螺栓", "个", 10}}, {"A2", {"螺母", "个", 0}}, {"B1", {"钢板", "张", 1.5}}, {"C1", {"垫圈", "盒", 4}}};
};

// clang-format off
INSTANTIATE_TEST_SUITE_P(, CountRearrangement, testing::Combine(testing::Values(
    Rearrangement{"SwapTypedFromTheTop",       {"A1", "A2"},       {{1, "A2"}, {2, "A1"}},            1},
    Rearrangement{"SwapTypedFromTheBottom",    {"A1", "A2"},       {{2, "A1"}, {1, "A2"}},            1},
    Rearrangement{"RingOfThree",               {"A1", "A2", "B1"}, {{1, "A2"}, {2, "B1"}, {3, "A1"}}, 1},
    Rearrangement{"RingOfThreeTypedBackwards", {"A1", "A2", "B1"}, {{3, "A1"}, {2, "B1"}, {1, "A2"}}, 1},
    Rearrangement{"ChainTypedFromItsHead",     {"A1", "A2", "B1"}, {{1, "A2"}, {2, "B1"}, {3, "C1"}}, 0},
    Rearrangement{"ChainTypedFromItsTail",     {"A1", "A2", "B1"}, {{3, "C1"}, {2, "B1"}, {1, "A2"}}, 0}),
    BothEngines()), CaseAndEngineName());
// clang-format on

TEST_P(CountRearrangement, TheSaveTakesTheNoteAsItEndsAndBooksEachLineAgainstTheBalanceThatItReplaced)
{
    clerk.TypeDocument("P1", {});
    clerk.Fill("Combo(0)", "原料库");
    const int lines = static_cast<int>(given.before.size());
    for (int row = 1; row <= lines; ++row) {
        clerk.Enter(row, "货物编码", given.before[row - 1]);
        clerk.Enter(row, "实盘数量", Counted(row));
        clerk.Enter(row, "盘点差异原因", "盘点误差");
    }
    ASSERT_EQ(clerk.Save(), "");
    // The keys of the stored lines, kept to find out later which lines survived the second save.
    const Table identities = Sql("SELECT KCPDDNO FROM KCPDDREC");

    // Each cell follows the code typed, also while another line still holds the goods.
    QStringList after = given.before;
    for (const auto& [row, code] : given.edits) {
        SCOPED_TRACE(QString("row %1 to %2").arg(row).arg(code).toStdString());
        clerk.Enter(row, "货物编码", code);
        EXPECT_EQ(clerk.Messages(), "");
        EXPECT_EQ(Shown(row), Holding(code, row));
        // Follows the edits, so that at the end it holds the goods of each row as the clerk left
        // them.
        after[row - 1] = code;
    }
    EXPECT_EQ(clerk.Save(), "");

    Table shown;
    Table expected;
    Table stored;
    for (int row = 1; row <= lines; ++row) {
        shown.push_back(Shown(row));
        expected.push_back(Holding(after[row - 1], row));
        // Code, book quantity and counted quantity, in the column order of the query below.
        stored.push_back({expected.back()[0], expected.back()[3], expected.back()[4]});
    }
    EXPECT_EQ(shown, expected);
    // The query sorts by code, and each code occurs once, so sorting whole rows gives the same
    // order.
    std::ranges::sort(stored);
    EXPECT_EQ(Sql("SELECT HWBMCODE,KCPDDQTY1,KCPDDQTY2 FROM KCPDDREC,HWBMREC WHERE HWBMNO=KCPDD_HWBMNO ORDER BY 1"),
              stored);
    // Each goods on the note has its counted balance, and one that left it has its own balance back.
    for (const auto& [code, goods] : goodsByCode) {
        // The index counts from 0 and rows from 1, hence the + 1 below; -1 means that the goods
        // left the note and keep their opening balance.
        const auto row = after.indexOf(code);
        const double balance = row < 0 ? goods.opening : Counted(row + 1).toDouble();
        // Received, issued and balance. After a swap of A1 and A2, A1 is counted by row 2 as 6
        // against an opening of 10, giving "0 4 6", and A2 by row 1 as 5, giving "5 0 5".
        const QString moved = QString("%1 %2 %3")
                                  .arg(std::max(balance - goods.opening, 0.0))
                                  .arg(std::max(goods.opening - balance, 0.0))
                                  .arg(balance);
        EXPECT_EQ(Stock("原料库", code), moved) << code.toStdString();
    }
    EXPECT_EQ(Stock("成品库", "A1"), "0 0 20");
    int kept = 0;
    for (const QStringList& identity : Sql("SELECT KCPDDNO FROM KCPDDREC"))
        kept += static_cast<int>(std::ranges::count(identities, identity));
    // A ring cannot be resolved by updates alone, so one of its lines gets a new key: a swap keeps
    // 1 of 2 lines. A chain has a free end and keeps all 3.
    EXPECT_EQ(kept, lines - given.reentered);

    clerk.Reopen();
    shown.clear();
    for (int row = 1; row <= lines; ++row)
        shown.push_back(Shown(row));
    // A line entered anew may be listed elsewhere after reopening, so only the set of rows is
    // compared.
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(expected));
}

// The warehouse box in the two windows that have one for the whole note. The database is declared
// before the clerk, who writes to it as soon as she is constructed.
class WarehouseBox : public testing::TestWithParam<const char*> {
protected:
    WarehouseBox() { clerk.Open(GetParam()); }

    // Tab leaves whatever control has the focus, so the box must have it when this is called.
    QString Leave()
    {
        clerk.Key(Qt::Key_Tab);
        return clerk.Messages();
    }

    TestDatabase database;
    DocumentClerk clerk;
};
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
    // A refused blank does not hold the clerk in the box; the focus moves on to the line grid as
    // usual.
    EXPECT_EQ(clerk.FocusedControl(), "Flex(0)");

    clerk.Fill("Combo(0)", "没有的库");
    // Each entry is one way out of the box. 保存 and its Alt key leave the box and save as well, and
    // still only one message may come.
    const std::function<void()> leavings[]{
        [this] { clerk.Click(clerk.Control("Text(0)")); },
        [this] { clerk.ClickCell(clerk.Lines(), 1); },
        [this] { clerk.Press("保存"); },
        [this] { clerk.Key(Qt::Key_S, Qt::AltModifier); },
    };
    for (const auto& leave : leavings) {
        // Goes back into the box first, so that each round starts with a real leaving. The refused
        // text has to stay there between rounds.
        clerk.Click(clerk.Control("Combo(0)"));
        leave();
        EXPECT_EQ(clerk.Messages(), "录入的仓库不存在！");
        EXPECT_EQ(clerk.Text("Combo(0)"), "没有的库");
    }
    // The focus need not be in the box for this: the save checks the warehouse by itself.
    EXPECT_EQ(clerk.Save(), "录入的仓库不存在！");
}

TEST_P(WarehouseBox, OpeningItsListSwitchingWindowsAndClosingAreNoLeaving)
{
    clerk.StoreDocument("D1");
    clerk.Fill("Combo(0)", "没有的库");

    QAbstractItemView& list = *clerk.Control<QComboBox>("Combo(0)").view();
    // An open list takes the keyboard away from the box, which must not count as leaving it.
    clerk.Key(Qt::Key_F4);
    ASSERT_TRUE(list.isVisible());
    clerk.Key(Qt::Key_Escape);
    ASSERT_FALSE(list.isVisible());
    // Opens another window and turns back, so the box loses and regains the focus without the
    // clerk having left it.
    clerk.QueryStock();
    EXPECT_EQ(clerk.Messages(), "");
    // The check was only put off: a true leaving still reports the unknown warehouse.
    EXPECT_EQ(Leave(), "录入的仓库不存在！");

    clerk.Click(clerk.Control("Combo(0)"));
    clerk.Close();
    EXPECT_EQ(clerk.Messages(), "");
}

TEST_P(WarehouseBox, ItsListOpensAsWideAsItsLongestName)
{
    const QString longName = "安徽合肥经济技术开发区第二分厂备件仓库";
    Call("HWCKREC_INSERT", {longName, 0});
    // The window is opened again so that its box lists the new warehouse.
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
    // The row must hold the whole name once both margins are taken off, and its right edge must
    // still lie on the screen.
    EXPECT_GE(longest.width() - margins, list.fontMetrics().horizontalAdvance(longName));
    EXPECT_LE(list.mapToGlobal(longest.topRight()).x(), list.screen()->availableGeometry().right());
    clerk.Key(Qt::Key_Escape);
}

TEST_P(WarehouseBox, AnAppliedWarehouseStaysWithItsNoteUntilTheSaveMovesTheStock)
{
    // D1 holds only B1 and D2 only A1, both in 成品库, so the stock shows which of the two notes was
    // moved.
    clerk.StoreDocument("D1", {SecondLine});
    clerk.StoreDocument("D2");
    const QStringList stockBefore = clerk.QueryStock();

    clerk.Click(clerk.Control("Combo(0)"));
    // Chooses 原料库 for D2, the note stored last.
    clerk.Key(Qt::Key_Down);
    clerk.ClickCell(clerk.List(), 1);
    EXPECT_EQ(clerk.Text("Combo(0)"), "成品库");
    clerk.ClickCell(clerk.List(), 2);
    // The choice waited with D2 while D1 was shown. The list and the stock still give the saved
    // warehouse.
    EXPECT_EQ(clerk.Text("Combo(0)"), "原料库");
    EXPECT_THAT(DocumentClerk::Column(clerk.List(), 3), ElementsAre("成品库", "成品库"));
    EXPECT_EQ(clerk.QueryStock(), stockBefore);

    EXPECT_EQ(clerk.Save(), "");
    EXPECT_THAT(DocumentClerk::Column(clerk.List(), 3), ElementsAre("成品库", "原料库"));
    // Only the A1 row changes its warehouse. B1 comes first because the query sorts by warehouse,
    // and 成品库 precedes 原料库.
    EXPECT_EQ(clerk.QueryStock(),
              stockBefore.filter("B1") + stockBefore.filter("A1").replaceInStrings("成品库", "原料库"));
}

} // namespace
} // namespace tamvo::test
