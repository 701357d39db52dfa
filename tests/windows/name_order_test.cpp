#include "db/name_order.h"
#include "schema/dialect.h"
#include "support/clerk.h"
#include "support/test_database.h"
#include "ui/grid.h"

#include <QChar>
#include <QCollator>
#include <QComboBox>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace tamvo::test {
namespace {

/// The first column of a table.
QStringList Firsts(const Table& table)
{
    QStringList texts;
    for (const QStringList& row : table)
        texts << row.front();
    return texts;
}

QStringList Firsts(const Grid& grid)
{
    return Firsts(Clerk::Rows(grid));
}

QStringList Items(const QComboBox& combo)
{
    QStringList items;
    for (int index = 0; index < combo.count(); ++index)
        items << combo.itemText(index);
    return items;
}

class NameOrder : public OnBothDatabases {
protected:
    Clerk clerk;
};
ON_BOTH_DATABASES(NameOrder);

TEST_P(NameOrder, ListsCombosAndTheStockQueryOrderNamesByPinyin)
{
    // Chinese names come first. Other names ignore letter case and put blanks and punctuation before digits and
    // letters, as a Chinese collation has it; a plain comparison of bytes would put "B-2" before "b_1".
    const QStringList byPinyin{"安装工具库", "不良品库", "成品库", "五金配件库", "原料库", "A 10", "a9", "b_1", "B-2"};
    const QStringList entered{"原料库", "b_1", "五金配件库", "A 10", "成品库", "B-2", "不良品库", "a9", "安装工具库"};
    Call("HWBMREC_INSERT", {"A1", "螺栓", "个", 0});
    for (const QString& name : entered) {
        const double warehouse = Call("HWCKREC_INSERT", {name, 0});
        Call("HWPDRCREC_INSERT", {name, 0});
        Call("HWBFRCREC_INSERT", {name, 0});
        Sql("INSERT INTO HWKCREC (HWKC_HWCKNO,HWKC_HWBMNO,HWKCLQTY,HWKCQTY) VALUES (?,1,1,1)", {warehouse});
    }

    for (const char* tag : {"FRMHWCK", "FRMHWPDRC", "FRMHWBFRC"}) {
        clerk.Open(tag);
        EXPECT_EQ(Firsts(clerk.List()), byPinyin) << tag;
    }
    for (const char* tag : {"FRMKCPDD", "FRMKCBFD", "FRMHWKCQUERY"}) {
        clerk.Open(tag);
        EXPECT_EQ(Items(clerk.Control<QComboBox>("Combo(0)")), byPinyin) << tag;
    }
    clerk.Press("查询");
    EXPECT_EQ(Firsts(clerk.List()), byPinyin);
}

TEST_P(NameOrder, NamesThatDifferOnlyInWidthOrLetterCaseKeepTheirOwnPlaces)
{
    // A full-width input mode makes such pairs easily. Were they equal, the stock query, which orders by warehouse and
    // then by goods, would mix the rows of 1号库 and １号库.
    const QStringList byName{"1号库", "１号库", "成品库", "A库", "Ａ库"};
    Call("HWBMREC_INSERT", {"A1", "螺栓", "个", 0});
    Call("HWBMREC_INSERT", {"A2", "螺母", "个", 0});
    for (const QString name : {"Ａ库", "１号库", "成品库", "A库", "1号库"})
        Call("HWCKREC_INSERT", {name, 0});
    Sql("INSERT INTO HWKCREC (HWKC_HWCKNO,HWKC_HWBMNO,HWKCLQTY,HWKCQTY) SELECT HWCKNO,HWBMNO,0,0 FROM HWCKREC,HWBMREC");

    clerk.Open("FRMHWCK");
    EXPECT_EQ(Firsts(clerk.List()), byName);
    clerk.Open("FRMHWKCQUERY");
    EXPECT_EQ(Items(clerk.Control<QComboBox>("Combo(0)")), byName);
    clerk.Press("查询");
    QStringList rows;
    for (const QStringList& row : Clerk::Rows(clerk.List()))
        rows << row.first(2).join(':');
    QStringList expected;
    for (const QString& name : byName)
        expected << name + ":A1" << name + ":A2";
    EXPECT_EQ(rows, expected);
}

TEST_P(NameOrder, NoTwoDifferentNamesAreEqualInAnyOrderOfNames)
{
    // Goods names need not be unique, so these differ only in the case or width of a letter, or are one name written
    // in two ways: é as one character or as e and its accent, which follow the order of their bytes. Each gets a code
    // that sorts against its place, so that names held equal would show in the order of their codes.
    const QStringList byName{"1号库", "１号库", "a库", "ａ库", "A库",       "Ａ库",
                             "ab",    "aB",     "Ab",  "AB",   "e\u0301库", "\u00e9库"};
    for (qsizetype at = byName.size() - 1; at >= 0; --at)
        Call("HWBMREC_INSERT", {QString("G%1").arg(byName.size() - at, 2, 10, QChar('0')), byName[at], "个", 0});

    EXPECT_EQ(Firsts(Sql("SELECT HWBMMC FROM HWBMREC ORDER BY HWBMMC,HWBMCODE")), byName);
    QStringList backwards = byName;
    std::ranges::reverse(backwards);
    EXPECT_EQ(Firsts(Sql("SELECT HWBMMC FROM HWBMREC ORDER BY HWBMMC DESC,HWBMCODE")), backwards);
}

TEST_P(NameOrder, ALongListOfNamesFollowsAChineseCollator)
{
    // More names than a sort keeps at hand, each of two characters from a row of common ones.
    const QString characters = "仓库原料成品五金配件不良安装工具车间一二三号";
    QStringList names;
    for (const QChar first : characters) {
        for (const QChar second : characters.first(5))
            names << QString(first) + second;
    }
    for (const QString& name : names)
        Call("HWCKREC_INSERT", {name, 0});

    QCollator chinese(QLocale(QLocale::Chinese, QLocale::China));
    std::ranges::sort(names, chinese);
    clerk.Open("FRMHWCK");
    EXPECT_EQ(Firsts(clerk.List()), names);
}

TEST_P(NameOrder, CodesKeepTheirOrderWithLetterCaseIgnored)
{
    const QStringList byCode{"K-4", "K1", "K10", "k2", "K_3"};
    for (const QString code : {"k2", "K_3", "K10", "K-4", "K1"}) {
        Call("KHREC_INSERT", {1, code, code + "公司", "", "", "", "", "", "", "", 0});
        Call("HWBMREC_INSERT", {code, "螺栓", "个", 0});
    }
    for (const char* tag : {"FRMXSKH", "FRMHWBM"}) {
        clerk.Open(tag);
        EXPECT_EQ(Firsts(clerk.List()), byCode) << tag;
    }
    clerk.Open("FRMXSFHD");
    EXPECT_EQ(Items(clerk.Control<QComboBox>("Combo(0)")), byCode);
}

TEST(NameCollation, IsAddedToTheNamesThatTheQueryItselfOrdersBy)
{
    const std::pair<QString, QString> cases[] = {
        {"SELECT HwCkMc FROM HwCkREC ORDER BY HwCkMc", "SELECT HwCkMc FROM HwCkREC ORDER BY HwCkMc COLLATE PINYIN"},
        {"SELECT * FROM T ORDER BY HWCKMC,HWBMCODE, B.KHMC DESC",
         "SELECT * FROM T ORDER BY HWCKMC COLLATE PINYIN,HWBMCODE, B.KHMC COLLATE PINYIN DESC"},
        {"SELECT (SELECT MAX(HWCKMC) FROM T ORDER BY HWCKMC) FROM U ORDER BY KHCODE",
         "SELECT (SELECT MAX(HWCKMC) FROM T ORDER BY HWCKMC) FROM U ORDER BY KHCODE"},
        {"SELECT ' ORDER BY HWCKMC' FROM T", "SELECT ' ORDER BY HWCKMC' FROM T"},
        {"SELECT HWCKMC FROM T ORDER BY UPPER(HWCKMC)", "SELECT HWCKMC FROM T ORDER BY UPPER(HWCKMC)"},
    };
    for (const auto& [query, collated] : cases)
        EXPECT_EQ(WithNameCollation(query, schema::Sqlite()), collated);
    // On the server a name is ordered as text, in which letter case counts as it does not in citext.
    EXPECT_EQ(
        WithNameCollation(cases[1].first, schema::PostgreSql()),
        R"(SELECT * FROM T ORDER BY HWCKMC::text COLLATE "zh-x-icu",HWBMCODE, B.KHMC::text COLLATE "zh-x-icu" DESC)");
    EXPECT_EQ(WithNameCollation(cases[1].first, schema::SqlServer()), cases[1].first);
}

} // namespace
} // namespace tamvo::test
