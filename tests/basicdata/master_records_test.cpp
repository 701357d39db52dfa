/*
 * Checks that master records and the collections that hold them keep step with the stored rows, on
 * both databases. The fixture seeds the basic data first; the tests then act through the record
 * classes and compare two views: what the collection holds, as key and label, and what plain SQL
 * finds in the tables. Refusal stands for an error told to the user and Fault for a mistake of the
 * program, so which of the two comes is part of what is checked.
 */
#include "basicdata/hw_bfrc.h"
#include "basicdata/hw_ck.h"
#include "basicdata/hw_pd_rc.h"
#include "basicdata/hwbm.h"
#include "basicdata/kh.h"
#include "records/collection.h"
#include "records/master_record.h"
#include "support/checks.h"
#include "support/test_database.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace tamvo::test {
namespace {

std::shared_ptr<Hwbm> NewGoods(const QString& code)
{
    auto goods = std::make_shared<Hwbm>();
    goods->SetHwBmCode(code);
    goods->SetHwBmMc("垫圈");
    goods->SetHwBmDw("个");
    return goods;
}

/// Such as "1:A1 2:A2": each record's key with its code or name.
QString Contents(const Collection& collection)
{
    QStringList entries;
    for (const auto& record : collection)
        entries << KeyText(record->Key()) + ':' + dynamic_cast<MasterRecord&>(*record).Label();
    return entries.join(' ');
}

// Ordered by identity, so by the order of insertion, whereas a filled collection of goods comes in
// order of code: A0, added after the seeded goods, stands last in one and first in the other.
QString StoredGoods()
{
    QStringList codes;
    for (const QStringList& row : Sql("SELECT HWBMCODE FROM HWBMREC ORDER BY HWBMNO"))
        codes << row;
    return codes.join(' ');
}

class MasterRecords : public OnBothDatabases {
protected:
    MasterRecords() { SeedBasicData(); }
};
ON_BOTH_DATABASES(MasterRecords);

TEST_P(MasterRecords, AreLookedUpByCodeOrNameOrIdentityEvenWhenDisabled)
{
    const struct {
        std::shared_ptr<MasterRecord> record;
        QString table;
        const char* first;
        const char* second;
    } cases[]{
        {std::make_shared<Hwbm>(), "HWBM", "A1", "A2"},
        {std::make_shared<HwCk>(), "HWCK", "原料库", "成品库"},
        {std::make_shared<HwPdRc>(), "HWPDRC", "盘点误差", "自然损耗"},
        {std::make_shared<HwBfrc>(), "HWBFRC", "破损", "过期"},
        {std::make_shared<Kh>(), "KH", "K1", "K10"},
    };
    for (const auto& [record, table, first, second] : cases) {
        SCOPED_TRACE(table.toStdString());
        // arg fills each %1, so the first round runs UPDATE HWBMREC SET HWBMISSTOP=1 WHERE
        // HWBMNO=2 and disables the second record.
        Sql(QString("UPDATE %1REC SET %1ISSTOP=1 WHERE %1NO=2").arg(table));
        const auto held = [&] { return std::tuple(record->Id(), record->Label(), record->IsStop(), record->No()); };

        EXPECT_EQ(record->Requery(""), -1);
        EXPECT_EQ(held(), std::tuple(-1, "", 0, 0));
        EXPECT_EQ(record->Requery(QString(second).toLower()), 1);
        EXPECT_EQ(held(), std::tuple(1, second, 1, 2));
        EXPECT_EQ(record->Requery("", 1), 1);
        // Both searches have to fail and leave the record found before in place: spliced into a
        // statement, the first text would match every row, and as a LIKE pattern the second would.
        EXPECT_EQ(record->Requery("' OR ''='", 99), -1);
        EXPECT_EQ(record->Requery("%"), -1);
        EXPECT_EQ(held(), std::tuple(1, first, 0, 1));
    }
}

TEST_P(MasterRecords, ARefusedValueLeavesTheOldOneAndAnAcceptedOneIsNotTrimmed)
{
    Hwbm goods;
    goods.Requery("A1");
    EXPECT_EQ(Refusal([&] { goods.SetHwBmCode("A2"); }), "货物编码已经存在！");
    // The record's own code in other letters counts as taken too, since codes are compared without
    // regard to case.
    EXPECT_EQ(Refusal([&] { goods.SetHwBmCode("a1"); }), "货物编码已经存在！");
    EXPECT_EQ(Refusal([&] { goods.SetHwBmDw("  "); }), "货物单位不能为空！");
    for (const int flag : {-1, 2}) // the check box gives no other value, so another is a mistake of the program
        EXPECT_EQ(Fault([&] { goods.SetHwBmIsStop(flag); }), "停用标志只能为0或1！");
    goods.SetHwBmMc(" 螺母 ");
    goods.Save();
    EXPECT_EQ(Sql("SELECT HWBMCODE,HWBMMC,HWBMDW,HWBMISSTOP FROM HWBMREC WHERE HWBMNO=1"),
              (Table{{"A1", " 螺母 ", "个", "0"}}));
}

TEST_P(MasterRecords, PartnersShareTheirCodesAndNamesAndNeverChangeKind)
{
    Kh customer;
    customer.Requery("K1");
    EXPECT_EQ(Refusal([&] { customer.SetKhCode("G1"); }), "客户或供应商编码已经存在！");
    EXPECT_EQ(Refusal([&] { customer.SetKhMc("G1公司"); }), "客户或供应商名称已经存在！");
    for (const int kind : {0, 3}) // the window gives the kind
        EXPECT_EQ(Fault([&] { customer.SetKhType(kind); }), "单位类型只能为1-客户，2-供应商！");
    EXPECT_EQ(customer.KhType(), 1);
    // An allowed kind is accepted without an error, yet the save leaves the stored one: K1 stays a
    // customer and so is missing from the list of kind 2.
    customer.SetKhType(2);
    customer.Save();

    Khs partners;
    partners.Fillbydb("KHTYPE=2");
    EXPECT_EQ(Contents(partners), "1:G1 2:G2");
    partners.Fillbydb();
    EXPECT_EQ(Contents(partners), "1:G1 2:G2 3:K1 4:K10");
}

TEST_P(MasterRecords, ANewKeyIsTheLargestHeldPlusOne)
{
    Hwbms goods;
    goods.Add(NewGoods("A0"));
    EXPECT_EQ(Contents(goods), "1:A0");
    goods.Fillbydb();
    EXPECT_EQ(Contents(goods), "1:A0 2:A1 3:A2 4:B1");

    // Without 4 the largest key is 3, so C1 takes 4 again; removing 2 leaves 1, 3 and 4, so C2
    // takes 5 and the gap at 2 stays.
    goods.Remove("4");
    goods.Add(NewGoods("C1"));
    goods.Remove("2");
    goods.Add(NewGoods("C2"));
    EXPECT_EQ(Contents(goods), "1:A0 3:A2 4:C1 5:C2");
    EXPECT_EQ(StoredGoods(), "A2 A0 C1 C2");

    // Text is a key and a number is a position from 1: with the keys 1, 3, 4 and 5, key "3" is A2
    // while the third record is C1.
    EXPECT_EQ(goods.Item("3").HwBmCode(), "A2");
    EXPECT_EQ(goods.Item(3).HwBmCode(), "C1");
    // The program asks only for the keys that it holds, so another is a mistake of its own.
    for (const auto& absent : std::vector<Collection::Index>{"2", "03", "6", "", 0, 5})
        EXPECT_TRUE(Fault([&] { goods.Remove(absent); }).contains("holds no record"));
    EXPECT_EQ(goods.Count(), 4);
}

TEST_P(MasterRecords, TheCollectionWritesOnlyWhenAskedTo)
{
    Hwbms goods;
    goods.Fillbydb();
    goods.Add(NewGoods("C1"), 0);
    // Neither 0 nor 2 makes Add write. C1 takes key 4 and C2 key 5, so the removal of 4 below
    // concerns a record that has no row.
    goods.Add(NewGoods("C2"), 2);
    goods.Remove("1", 0);
    goods.Remove("4", 1);
    EXPECT_EQ(Contents(goods), "2:A2 3:B1 5:C2");
    goods.ClearAll();
    EXPECT_EQ(goods.Count(), 0);
    EXPECT_EQ(StoredGoods(), "A1 A2 B1");
}

TEST_P(MasterRecords, AFailedCommitChangesNothingAndCanBeTriedAgain)
{
    Hwbms goods;
    goods.Fillbydb();
    const auto washer = NewGoods("C1");
    database.BreakCommit("INSERT ON HWBMREC");
    EXPECT_NE(Failure([&] { goods.Add(washer); }), "");
    // The record must look new again, with no identity kept from the undone insert, for the second
    // Add below to insert it.
    EXPECT_EQ(std::pair(washer->HwbmId(), washer->HwBmNo()), std::pair(-1, 0.0));
    database.Repair();
    database.BreakCommit("DELETE ON HWBMREC");
    EXPECT_NE(Failure([&] { goods.Remove("1"); }), "");
    database.Repair();
    EXPECT_EQ(Contents(goods), "1:A1 2:A2 3:B1");
    EXPECT_EQ(StoredGoods(), "A1 A2 B1");

    goods.Add(washer);
    EXPECT_EQ(&goods["4"], washer.get());
    EXPECT_EQ(washer->HwbmId(), 1);
    EXPECT_EQ(Sql("SELECT HWBMCODE FROM HWBMREC WHERE HWBMNO=?", {washer->HwBmNo()}), Table{{"C1"}});
}

/// A listed record keeps no copy of what is stored until it is first compared, so one changed before that takes its
/// own fields for what was read. That never writes over another workstation's save: the record then differs from
/// what is stored and is refused, or holds what is stored already.
TEST_P(MasterRecords, AListedRecordChangedBeforeItIsComparedWritesOverNoChangeElsewhere)
{
    const auto goodsA1 = [] { return Sql("SELECT HWBMMC,HWBMDW FROM HWBMREC WHERE HWBMCODE='A1'"); };
    Hwbms goods;
    goods.Fillbydb();
    Sql("UPDATE HWBMREC SET HWBMDW='箱' WHERE HWBMCODE='A1'");
    // The list was read with the unit 个, before the other change, so the record now differs from
    // the stored row in both fields, and saving and removing are both refused.
    goods.Item(1).SetHwBmMc("长螺栓");
    for (const auto& write :
         std::vector<std::function<void()>>{[&] { goods.Item(1).Save(); }, [&] { goods.Remove(1); }})
        EXPECT_EQ(Refusal(write), "该记录已被其他工作站修改，请重新选择该记录，看过之后再改！");
    EXPECT_EQ(goodsA1(), (Table{{"螺栓", "箱"}}));

    goods.Fillbydb();
    Sql("UPDATE HWBMREC SET HWBMMC='长螺栓' WHERE HWBMCODE='A1'");
    // Here the record ends up equal to the stored row, name and unit alike, so the save passes
    // although the name was changed elsewhere after the list was read.
    goods.Item(1).SetHwBmMc("长螺栓");
    goods.Item(1).SetHwBmDw("箱");
    goods.Item(1).Save();
    EXPECT_EQ(goodsA1(), (Table{{"长螺栓", "箱"}}));
}

} // namespace
} // namespace tamvo::test
