/*
 * Drives the shipment and return windows of both trades through the clerk helper and compares what
 * they show with what the database holds. The tests run once for each pair of a trade and an
 * engine, so their expectations are written for both directions of stock and turn on the shipment
 * tag where sales and purchasing differ. A Save that returns an empty text went through, and any
 * other text is the refusal. Where a test calls Reopen before it reads the grid, the cells come
 * from the stored note and no longer from the typing.
 */
#include "support/clerk.h"
#include "support/test_database.h"
#include "ui/grid.h"
#include "windows/document_windows.h"

#include <QHeaderView>
#include <QString>
#include <QStringList>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <tuple>
#include <utility>

namespace tamvo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The three windows of sales or of purchasing, which mirror each other.
struct Trade {
    const char* name;
    QString orders;
    QString shipments;
    QString returns;
    QString orderCaption;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of Trade.
void PrintTo(const Trade& trade, std::ostream* out)
{
    *out << trade.name;
}

class ShipmentWindows : public DocumentCase<Trade> {
protected:
    // Base classes are constructed before members, so given already exists when this reference is
    // bound to it.
    const Trade& trade = given;
};

// The empty first argument leaves the suite without a prefix. The strings of a Trade follow its
// member order: orders, shipments, returns, then the caption of the order column.
INSTANTIATE_TEST_SUITE_P(
    , ShipmentWindows,
    testing::Combine(testing::Values(Trade{"Sales", "FRMXSSOD", "FRMXSFHD", "FRMXSTHD", "订单编号"},
                                     Trade{"Purchasing", "FRMCGPOD", "FRMCGSHD", "FRMCGTHD", "采购单号"}),
                     BothEngines()),
    CaseAndEngineName());

// Shipments and returns draw on one set of document numbers, while each window lists only its own
// kind.
TEST_P(ShipmentWindows, NotesAndReturnsShareTheirNumbersButNotTheirLists)
{
    clerk.Open(trade.shipments);
    clerk.StoreDocument("D1");

    clerk.Open(trade.returns);
    EXPECT_THAT(clerk.ListedNumbers(), IsEmpty());
    clerk.TypeDocument("D1");
    // D1 is refused here although this window's list is empty, because the shipment holds the
    // number.
    EXPECT_EQ(clerk.Save(), clerk.Case().numberName + "已经存在！");
    clerk.Fill("Text(0)", "D2");
    EXPECT_EQ(clerk.Save(), "");
    clerk.Reopen();
    EXPECT_THAT(clerk.ListedNumbers(), ElementsAre("D2"));

    clerk.Open(trade.shipments);
    // This renames the D1 on show instead of adding a note, so after the refusal the list must
    // still hold D1.
    clerk.Fill("Text(0)", "D2");
    EXPECT_EQ(clerk.Save(), clerk.Case().numberName + "已经存在！");
    clerk.Reopen();
    EXPECT_THAT(clerk.ListedNumbers(), ElementsAre("D1"));
    // The figures are received, issued and balance. In sales the shipment issues 3 and the return
    // brings 3 back, in purchasing it is the reverse, and both end at 0.
    EXPECT_THAT(clerk.QueryStock(), ElementsAre("原料库 A1 3 3 0"));
}

TEST_P(ShipmentWindows, ALineThatIsStoredWithALinkShowsItsOrderAndKeepsTheLink)
{
    // The linked line's identity is not that of its order.
    clerk.Open(trade.orders);
    clerk.StoreDocument("O1", {FirstLine, SecondLine});
    clerk.StoreDocument("O2");

    clerk.Open(trade.shipments);
    clerk.StoreDocument("D1");
    Call(clerk.Case().table + "REC_INSERT", {1, 2, 3, 1, 4, 0, 0, ""});
    clerk.Reopen();
    // The three cells are the typed line without a link, the inserted line and the empty entry
    // row.
    EXPECT_THAT(clerk.LineColumn(trade.orderCaption), ElementsAre("", "O1", ""));

    // Changing the quantity makes the save write the linked line again, which is where its link
    // could get lost.
    clerk.Enter(2, "数量", "1");
    EXPECT_EQ(clerk.Save(), "");
    clerk.Reopen();
    EXPECT_THAT(clerk.LineColumn(trade.orderCaption), ElementsAre("", "O1", ""));
}

// The warehouse goes in while its row has no goods code yet. A name that does not exist raises no
// message during the typing, and the save reports it.
TEST_P(ShipmentWindows, AWarehouseTypedBeforeTheGoodsCodeIsAppliedByTheSave)
{
    clerk.Open(trade.shipments);
    clerk.TypeDocument("D1", {});
    int row = 0;
    for (const char* warehouse : {"成品库", "没有的库"}) {
        clerk.Enter(++row, "仓库", warehouse);
        clerk.Enter(row, "货物编码", "A1");
        clerk.Enter(row, "数量", "3");
    }
    EXPECT_EQ(clerk.Messages(), "");
    EXPECT_EQ(clerk.Save(), "录入的仓库不存在！");

    EXPECT_EQ(clerk.DeleteLine(2), "");
    clerk.Enter(2, "仓库", "没有的库");
    EXPECT_EQ(clerk.Save(), "");
    clerk.Reopen();
    EXPECT_THAT(clerk.LineColumn("仓库"), ElementsAre("成品库", ""));
}

TEST_P(ShipmentWindows, AtTheirOwnSizeEveryColumnShowsWithItsCaption)
{
    const double farAway = Call("HWCKREC_INSERT", {"安徽合肥经济技术开发区第二分厂备件仓库", 0});
    clerk.Open(trade.orders);
    clerk.StoreDocument("XS20261230-0001");
    for (const QString& tag : {trade.shipments, trade.returns}) {
        SCOPED_TRACE(tag.toStdString());
        clerk.Open(tag);
        // The window's tag serves as the document number, so the shipment and the return cannot
        // collide in the numbers they share.
        clerk.StoreDocument(tag);
        const QString table = clerk.Case().table;
        // The note just stored has the highest identity, which the inserted line needs as its
        // first argument.
        const double note = Sql(QString("SELECT MAX(%1HNO) FROM %1HREC").arg(table)).front().front().toDouble();
        const double orderLine = tag == trade.shipments ? 1 : 0;
        Call(table + "REC_INSERT", {note, orderLine, 2, farAway, 600, 12.5, 7500, "首批到货，已验收合格，入库"});
        clerk.Reopen();

        const Grid& lines = clerk.Lines();
        // The wait runs the event loop until the columns together fill the viewport exactly;
        // widths read earlier might not be final.
        EXPECT_TRUE(QTest::qWaitFor([&] { return lines.horizontalHeader()->length() == lines.viewport()->width(); }));
        const QStringList captions = Clerk::Captions(lines);
        for (int col = 1; col <= lines.LastCol(); ++col) {
            const int caption = lines.horizontalHeader()->fontMetrics().horizontalAdvance(captions[col - 1]);
            EXPECT_GE(lines.columnWidth(col - 1), caption) << captions[col - 1].toStdString();
        }
    }
}

// Both figures end in a 5 at the seventh decimal, which a binary double cannot hold exactly, so
// rounding has to go by the written digits.
TEST_P(ShipmentWindows, AFigureTypedWithMoreThanSixDecimalsIsStoredAndBookedAsItsDigitsRound)
{
    clerk.Open(trade.shipments);
    clerk.TypeDocument("D1", {});
    clerk.Enter(1, "仓库", "原料库");
    clerk.Enter(1, "货物编码", "A1");
    clerk.Enter(1, "数量", "123456789.1234565");
    clerk.Enter(1, "单价", "0.0000015");
    EXPECT_EQ(clerk.Save(), "");
    clerk.Reopen();
    EXPECT_THAT(clerk.LineColumn("数量"), ElementsAre("123456789.123457", ""));
    EXPECT_THAT(clerk.LineColumn("单价"), ElementsAre("0.000002", ""));
    // The amount comes from the rounded figures: 123456789.123457 × 0.000002 gives 246.913578,
    // where the figures as typed would give about 185.185.
    EXPECT_THAT(clerk.LineColumn("金额"), ElementsAre("246.913578", ""));
    const bool delivered = trade.shipments == "FRMXSFHD";
    EXPECT_THAT(clerk.QueryStock(), ElementsAre(delivered ? "原料库 A1 0 123456789.123457 -123456789.123457"
                                                          : "原料库 A1 123456789.123457 0 123456789.123457"));
}

TEST_P(ShipmentWindows, AFigureIsStoredAsItIsWrittenAndOneOfUnsureCommasIsRefused)
{
    clerk.Open(trade.shipments);
    const QString table = clerk.Case().table;
    // Sorting by quantity puts the line of 2 before the line of 1000, the reverse of the order in
    // which they are typed.
    const auto stored = [&] { return Sql(QString("SELECT %1QTY,%1PRICE,%1AMT FROM %1REC ORDER BY %1QTY").arg(table)); };
    const bool delivered = trade.shipments == "FRMXSFHD";
    // Goods delivered count as issued and make the balance negative; goods received count as
    // received with a positive balance.
    const auto moved = [delivered](const QString& warehouse, const QString& goods, const QString& quantity) {
        return QString(delivered ? "%1 %2 0 %3 -%3" : "%1 %2 %3 0 %3").arg(warehouse, goods, quantity);
    };
    clerk.TypeDocument("D1", {});
    clerk.Enter(1, "仓库", "原料库");
    clerk.Enter(1, "货物编码", "A1");
    clerk.Enter(1, "数量", "1,000");
    clerk.Enter(1, "单价", "12,345.5");
    clerk.Enter(2, "仓库", "原料库");
    clerk.Enter(2, "货物编码", "A2");
    clerk.Enter(2, "数量", "2");
    clerk.Enter(2, "单价", "1234567890.1234549");
    EXPECT_EQ(clerk.Save(), "");
    // The price comes back with fifteen significant digits, 1234567890.12345, and twice that is
    // 2469135780.2469. The commas of 1,000 and 12,345.5 group thousands, so that line amounts to
    // 12345500.
    const Table figures{{"2", "1234567890.12345", "2469135780.2469"}, {"1000", "12345.5", "12345500"}};
    EXPECT_EQ(stored(), figures);
    const QStringList stock{moved("原料库", "A1", "1000"), moved("原料库", "A2", "2")};
    EXPECT_EQ(clerk.QueryStock(), stock);

    // The cell keeps what was typed and the message names it; nothing is stored.
    clerk.Enter(1, "数量", "1,5");
    // A comma with a single digit after it could be a decimal sign or a slip in grouping, so the
    // text is refused both at the cell and at the save.
    EXPECT_EQ(clerk.Messages(), "数量不是数字：1,5");
    EXPECT_EQ(clerk.Save(), "数量不是数字：1,5");
    EXPECT_EQ(clerk.Cell(1, "数量"), "1,5");
    EXPECT_EQ(stored(), figures);
    EXPECT_EQ(clerk.QueryStock(), stock);

    // What the window keeps as stored is what the database holds: the next save is no other workstation's change.
    clerk.Enter(1, "数量", "１，０００，０００");
    EXPECT_EQ(clerk.Save(), "");
    clerk.Enter(2, "数量", "3");
    EXPECT_EQ(clerk.Save(), "");
    clerk.Reopen();
    EXPECT_THAT(clerk.LineColumn("数量"), ElementsAre("1000000", "3", ""));
    EXPECT_THAT(clerk.LineColumn("单价"), ElementsAre("12345.5", "1234567890.12345", ""));
    EXPECT_THAT(clerk.QueryStock(), ElementsAre(moved("原料库", "A1", "1000000"), moved("原料库", "A2", "3")));
}

TEST_P(ShipmentWindows, TheDateBoxTakesADateInEachFormThatAChineseClerkWritesIt)
{
    clerk.Open(trade.shipments);
    clerk.StoreDocument("D1");
    const QString stored = QString("SELECT %1HDAT FROM %1HREC").arg(clerk.Case().table);
    // Each entry has a day of its own, so a save that stored nothing would leave the previous date
    // and fail the comparison.
    const std::pair<QString, QString> dates[]{
        {"2024年3月7日", "2024-03-07"},
        {"2024年03月08", "2024-03-08"},
        {"2024.3.9", "2024-03-09"},
        {"２０２４－０３－１０", "2024-03-10"},
        {"２０２４／３／１１", "2024-03-11"},
        {"２０２４．３．１２", "2024-03-12"},
        {"２０２４年３月１３日", "2024-03-13"},
        {"２０２４０３１４", "2024-03-14"},
        {"2024-3-15", "2024-03-15"},
    };
    for (const auto& [typed, day] : dates) {
        SCOPED_TRACE(typed.toStdString());
        clerk.Fill("Dtp(0)", typed);
        EXPECT_EQ(clerk.Save(), "");
        EXPECT_EQ(clerk.Text("Dtp(0)"), typed);
        EXPECT_EQ(Sql(stored), Table{{day}});
    }
    // A day that the calendar lacks is refused in every form, and the text stays as it was typed.
    for (const QString typed : {"2025年2月29日", "２０２５－０２－２９", "2025.4.31", "2024年3月7日x"}) {
        SCOPED_TRACE(typed.toStdString());
        clerk.Fill("Dtp(0)", typed);
        EXPECT_EQ(clerk.Save(), "无法识别单据日期：" + typed);
        EXPECT_EQ(clerk.Text("Dtp(0)"), typed);
        // The last accepted date has to survive each refusal: 2025 is no leap year, April has 30
        // days, and the last text has a letter after a valid date.
        EXPECT_EQ(Sql(stored), Table{{"2024-03-15"}});
    }
}

} // namespace
} // namespace tamvo::test
