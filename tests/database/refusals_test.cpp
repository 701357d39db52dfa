/*
 * Provokes the refusals of the database procedures and checks both the message and that nothing
 * was written. Refused() compares the whole contents before and after the action, while Refusal()
 * alone serves where the action may succeed and change data; an empty message means that nothing
 * was refused. The tests cover basic data in use, rows that are gone, duplicate numbers and names,
 * goods counted twice in one note, and quantities too large for stock.
 */
#include "database/notes.h"
#include "db/value.h"
#include "session/session.h"
#include "support/checks.h"
#include "support/test_database.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <utility>

namespace tamvo::test::notes {

class DatabaseRefusals : public OnBothDatabases {
protected:
    DatabaseRefusals() { SeedBasicData(); }

    /// The message with which the action is refused. The refusal must change nothing.
    static QString Refused(const std::function<void()>& action)
    {
        // Taken before the action runs, so a procedure that wrote something before it refused is
        // caught. The comparison does not end the test, and the caller still gets the message to
        // check.
        const Table before = Everything();
        const QString message = Refusal(action);
        EXPECT_EQ(Everything(), before);
        return message;
    }

    static QString Refused(const QString& procedure, const Values& inputs)
    {
        return Refused([&] { Call(procedure, inputs); });
    }

    static constexpr const char* InUse = "该资料已被单据或库存使用，不能删除！";
    // Also the answer for a number that was never issued, such as 99 in the tests below.
    static constexpr const char* Gone = "该记录已被删除，不能存盘！";
    static constexpr const char* SecondCount = "同一货物在一张盘点单中只能有一行！";
};
ON_BOTH_DATABASES(DatabaseRefusals);

TEST_P(DatabaseRefusals, BasicDataCannotBeDeletedUntilItsDocumentsAreGone)
{
    // Each kind of document with the tables whose row 1 it holds, through either its header or its
    // line.
    const std::pair<Kind, QStringList> uses[] = {
        {SalesOrder, {"KHREC", "HWBMREC"}},           {PurchaseOrder, {"KHREC", "HWBMREC"}},
        {Delivery, {"KHREC", "HWBMREC", "HWCKREC"}},  {Receipt, {"KHREC", "HWBMREC", "HWCKREC"}},
        {Transfer, {"HWBMREC", "HWCKREC"}},           {Count, {"HWBMREC", "HWCKREC", "HWPDRCREC"}},
        {Scrap, {"HWBMREC", "HWCKREC", "HWBFRCREC"}},
    };
    for (const auto& [kind, tables] : uses) {
        const Note note(kind);
        note.Add({0}); // no stock, so that it is the document that stands in the way
        for (const QString& table : tables)
            EXPECT_EQ(Refused(table + "_DELETE", {1}), InUse) << kind << ' ' << table.toStdString();
        // Frees the rows again, so that a refusal in the next round can only come from the next
        // kind of document.
        note.Delete();
    }

    // The same calls that were refused above now go through, as no document is left.
    for (const QString table : {"KHREC", "HWBMREC", "HWCKREC", "HWPDRCREC", "HWBFRCREC"})
        Call(table + "_DELETE", {1});
    // The lowest numbers are now 2, so row 1 is really gone from both tables.
    EXPECT_EQ(Sql("SELECT MIN(HWBMNO),MIN(HWCKNO) FROM HWBMREC,HWCKREC"), (Table{{"2", "2"}}));
    // Stock rows of the deleted goods and warehouse must not stay behind without their owners.
    EXPECT_EQ(Sql("SELECT * FROM HWKCREC"), Table{});
}

TEST_P(DatabaseRefusals, AnOpeningQuantityKeepsItsGoodsAndItsWarehouse)
{
    // Written directly, because an opening quantity belongs to no document. The stock row alone
    // must protect goods 3 and warehouse 2.
    Sql("INSERT INTO HWKCREC (HWKC_HWCKNO,HWKC_HWBMNO,HWKCLQTY,HWKCQTY) VALUES (2,3,5,5)");
    EXPECT_EQ(Refused("HWBMREC_DELETE", {3}), InUse);
    EXPECT_EQ(Refused("HWCKREC_DELETE", {2}), InUse);
}

TEST_P(DatabaseRefusals, NothingIsSavedToOrAboutADeletedRow)
{
    const Note transfer(Transfer);
    const double line = transfer.Add({5});
    // One document is deleted and one stays, so that a missing document and a missing reference
    // from a living document are tested apart.
    const Note deleted(Receipt);
    deleted.Delete();
    Call("HWBMREC_DELETE", {3});

    EXPECT_EQ(Refused("HWBMREC_UPDATE", {3, "B1", "钢板", "张", 0}), Gone);
    // Number 1 is the receipt deleted above, the first document in its table.
    EXPECT_EQ(Refused("CGSHDHREC_UPDATE", {1, "SH-1", "2024-03-01", 3}), Gone);
    EXPECT_EQ(Refused("XSSODHREC_INSERT", {"SO-1", "2024-03-01", 99}), Gone);
    EXPECT_EQ(Refused([&] { deleted.Add({1}); }), Gone);
    EXPECT_EQ(Refused([&] { transfer.Add({.goods = 3}); }), Gone);
    EXPECT_EQ(Refused([&] { transfer.Change(line, {.target = 99}); }), Gone);
    const Note delivery(Delivery);
    EXPECT_EQ(Refused([&] { delivery.Add({.orderLine = 99}); }), Gone);
    // Refused() also confirms here that the second deletion changed nothing.
    EXPECT_EQ(Refused([&] { deleted.Delete(); }), "") << "deleting twice does no harm";
}

TEST_P(DatabaseRefusals, ADuplicateInAnyLetterCaseGetsItsOwnMessage)
{
    // The second kind is the one refused. Deliveries and sales returns share one series of
    // numbers, as do receipts and purchase returns, so those pairs mix two kinds.
    const std::tuple<Kind, Kind, QString> documents[] = {
        {SalesOrder, SalesOrder, "订单编号已经存在！"}, {PurchaseOrder, PurchaseOrder, "订单编号已经存在！"},
        {Delivery, SalesReturn, "发货单号已经存在！"},  {Receipt, PurchaseReturn, "收货单号已经存在！"},
        {Transfer, Transfer, "调拨单号已经存在！"},     {Count, Count, "盘点单号已经存在！"},
        {Scrap, Scrap, "报废单号已经存在！"},
    };
    for (const auto& [first, second, message] : documents) {
        // The temporary object ends here but its document stays stored, which is what the next
        // statement collides with.
        Note(first, *JxcDb::gConn, "No-1");
        EXPECT_EQ(Refused([kind = second] { Note(kind, *JxcDb::gConn, "nO-1"); }), message);
    }

    EXPECT_EQ(Refused("HWBMREC_INSERT", {"a1", "", "", 0}), "货物编码已经存在！");
    EXPECT_EQ(Refused("HWCKREC_UPDATE", {2, "原料库", 0}), "仓库名称已经存在！");
    EXPECT_EQ(Refused("HWPDRCREC_INSERT", {"盘点误差", 0}), "盘点原因名称已经存在！");
    EXPECT_EQ(Refused("HWBFRCREC_INSERT", {"破损", 0}), "报废原因名称已经存在！");
    // Code and name are checked separately: "k1" meets an existing code here, and the next call
    // meets an existing name.
    EXPECT_EQ(Refused("KHREC_INSERT", {2, "k1", "新", "", "", "", "", "", "", "", 0}), "客户或供应商编码已经存在！");
    EXPECT_EQ(Refused("KHREC_UPDATE", {3, "G1", "k1公司", "", "", "", "", "", "", "", 0}),
              "客户或供应商名称已经存在！");

    Call("HWBMREC_UPDATE", {1, "a1", "螺母", "个", 0});
    EXPECT_EQ(Sql("SELECT HWBMCODE FROM HWBMREC WHERE HWBMNO=1"), Table{{"a1"}}) << "a row is not its own duplicate";
}

TEST_P(DatabaseRefusals, ACountNoteCountsEachGoodsOnce)
{
    const Note count(Count);
    const double first = count.Add({.quantity = 150, .goods = 2});
    EXPECT_EQ(Refused([&] { count.Add({.quantity = 130, .goods = 2}); }), SecondCount);
    const double second = count.Add({.quantity = 8, .goods = 1});
    EXPECT_EQ(Refused([&] { count.Change(second, {.quantity = 8, .goods = 2}); }), SecondCount);
    // Exchanging the goods of two lines cannot be done directly, since the first change already
    // meets the other line. One line has to move to a third goods first, as the next two changes
    // do.
    EXPECT_EQ(Refused([&] { count.Change(first, {.quantity = 150, .goods = 1}); }), SecondCount) << "an exchange";
    // Refusal() from here on, because these changes succeed and Refused() would report the altered
    // data.
    EXPECT_EQ(Refusal([&] { count.Change(first, {.quantity = 150, .goods = 3}); }), "");
    EXPECT_EQ(Refusal([&] { count.Change(second, {.quantity = 8, .goods = 2}); }), "") << "once the goods is free";
    EXPECT_EQ(Refusal([] { Note(Count).Add({.quantity = 1, .goods = 2}); }), "") << "another note counts it again";
}

TEST_P(DatabaseRefusals, TwoLinesOfOneGoodsStoredBeforeTheRuleAreMendedByDeletingOne)
{
    const Note count(Count);
    count.Add({.quantity = 150, .goods = 2});
    // Bypasses the procedures, which would refuse the second line. It copies the first one with a
    // book quantity of 150, a count of 130 and therefore an adjustment of -20.
    Sql("INSERT INTO KCPDDREC (KCPDD_KCPDDHNO,KCPDD_HWCKNO,KCPDD_HWBMNO,KCPDDQTY1,KCPDDQTY2,KCPDD_HWPDRCNO,"
        "KCPDDADJQTY) SELECT KCPDD_KCPDDHNO,KCPDD_HWCKNO,KCPDD_HWBMNO,150,130,KCPDD_HWPDRCNO,-20 FROM KCPDDREC");
    // Brings the only stock row into line with that: 150 received less 20 issued leaves 130.
    Sql("UPDATE HWKCREC SET HWKCOQTY=20,HWKCQTY=130");
    const Table lines = Sql("SELECT KCPDDNO FROM KCPDDREC ORDER BY KCPDDNO");
    ASSERT_EQ(lines.size(), 2);

    // While both lines exist, even a change that keeps the goods is refused.
    EXPECT_EQ(Refused([&] { count.Change(lines[1][0].toDouble(), {.quantity = 140, .goods = 2}); }), SecondCount);
    count.Remove(lines[0][0].toDouble());
    // Taking back the 150 received leaves 130 - 150 = -20.
    EXPECT_EQ(Stock("原料库", "A2"), "0 20 -20") << "the first line's count of 150 is undone";
    // Counting 140 instead of 130 moves the adjustment from -20 to -10, and the balance by the
    // same 10.
    count.Change(lines[1][0].toDouble(), {.quantity = 140, .goods = 2});
    EXPECT_EQ(Stock("原料库", "A2"), "0 10 -10");
}

TEST_P(DatabaseRefusals, ABarCodeIsNoQuantityOfStock)
{
    for (const Kind kind : {Receipt, SalesReturn, Transfer, Count, Scrap}) {
        const Note note(kind);
        // The largest quantity accepted. The notes stay stored, so the receipt and the sales
        // return together take the stock of A1 beyond it: the limit is on a line, not on the
        // balance.
        const double line = note.Add({999999999.999999});
        // Other goods than the line above, or the count note would be refused for counting the
        // same goods twice.
        EXPECT_EQ(Refused([&] { note.Add({.quantity = 1e9, .goods = 2}); }), "数量过大，不能存盘！") << kind;
        EXPECT_EQ(Refused([&] { note.Add({.quantity = 999999999.9999995, .goods = 2}); }), "数量过大，不能存盘！")
            << "rounded to six decimals first";
        // The size counts without its sign, so a large negative quantity is refused as well.
        EXPECT_EQ(Refused([&] { note.Change(line, {-6901234567892}); }), "数量过大，不能存盘！") << kind;
    }
    EXPECT_EQ(Refusal([] { Note(SalesOrder).Add({1e9}); }), "") << "an order moves no stock";
}

} // namespace tamvo::test::notes
