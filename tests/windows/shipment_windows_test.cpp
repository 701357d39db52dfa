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

void PrintTo(const Trade& trade, std::ostream* out)
{
    *out << trade.name;
}

class ShipmentWindows : public DocumentCase<Trade> {
protected:
    const Trade& trade = given;
};

INSTANTIATE_TEST_SUITE_P(
    , ShipmentWindows,
    testing::Combine(testing::Values(Trade{"Sales", "FRMXSSOD", "FRMXSFHD", "FRMXSTHD", "订单编号"},
                                     Trade{"Purchasing", "FRMCGPOD", "FRMCGSHD", "FRMCGTHD", "采购单号"}),
                     BothEngines()),
    CaseAndEngineName());

TEST_P(ShipmentWindows, NotesAndReturnsShareTheirNumbersButNotTheirLists)
{
    clerk.Open(trade.shipments);
    clerk.StoreDocument("D1");

    clerk.Open(trade.returns);
    EXPECT_THAT(clerk.ListedNumbers(), IsEmpty());
    clerk.TypeDocument("D1");
    EXPECT_EQ(clerk.Save(), clerk.Case().numberName + "已经存在！");
    clerk.Fill("Text(0)", "D2");
    EXPECT_EQ(clerk.Save(), "");
    clerk.Reopen();
    EXPECT_THAT(clerk.ListedNumbers(), ElementsAre("D2"));

    clerk.Open(trade.shipments);
    clerk.Fill("Text(0)", "D2");
    EXPECT_EQ(clerk.Save(), clerk.Case().numberName + "已经存在！");
    clerk.Reopen();
    EXPECT_THAT(clerk.ListedNumbers(), ElementsAre("D1"));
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
    EXPECT_THAT(clerk.LineColumn(trade.orderCaption), ElementsAre("", "O1", ""));

    clerk.Enter(2, "数量", "1");
    EXPECT_EQ(clerk.Save(), "");
    clerk.Reopen();
    EXPECT_THAT(clerk.LineColumn(trade.orderCaption), ElementsAre("", "O1", ""));
}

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
        clerk.StoreDocument(tag);
        const QString table = clerk.Case().table;
        const double note = Sql(QString("SELECT MAX(%1HNO) FROM %1HREC").arg(table)).front().front().toDouble();
        const double orderLine = tag == trade.shipments ? 1 : 0;
        Call(table + "REC_INSERT", {note, orderLine, 2, farAway, 600, 12.5, 7500, "首批到货，已验收合格，入库"});
        clerk.Reopen();

        const Grid& lines = clerk.Lines();
        EXPECT_TRUE(QTest::qWaitFor([&] { return lines.horizontalHeader()->length() == lines.viewport()->width(); }));
        const QStringList captions = Clerk::Captions(lines);
        for (int col = 1; col <= lines.LastCol(); ++col) {
            const int caption = lines.horizontalHeader()->fontMetrics().horizontalAdvance(captions[col - 1]);
            EXPECT_GE(lines.columnWidth(col - 1), caption) << captions[col - 1].toStdString();
        }
    }
}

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
    EXPECT_THAT(clerk.LineColumn("金额"), ElementsAre("246.913578", ""));
    const bool delivered = trade.shipments == "FRMXSFHD";
    EXPECT_THAT(clerk.QueryStock(), ElementsAre(delivered ? "原料库 A1 0 123456789.123457 -123456789.123457"
                                                          : "原料库 A1 123456789.123457 0 123456789.123457"));
}

} // namespace
} // namespace tamvo::test
