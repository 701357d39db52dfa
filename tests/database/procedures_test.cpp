/*
 * Calls the stored insert, update and delete procedures on both database engines and reads the
 * rows back, so that a parameter bound to the wrong column shows as a wrong value. A table of
 * signatures drives the first test, and its order matters: documents stand before their lines, and
 * the rows are deleted in reverse. The other tests compare an insert's returned date and time with
 * the stored ones, ask each engine for its query plan, and run the server script a second time
 * over filled tables.
 */
#include "database/notes.h"
#include "db/value.h"
#include "schema/procedures.h"
#include "session/session.h"
#include "session/settings.h"
#include "support/checks.h"
#include "support/test_database.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QScopeGuard>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ranges>

namespace tamvo::test::notes {
namespace {

/// The parameters of one table's procedures, by the columns that they fill.
struct Signature {
    // Procedure, table and key names are all built from this: "KcPdd" gives KcPddREC_INSERT,
    // KcPddREC and KcPddNO.
    QString prefix;
    // A text that is not empty ends with a comma, because Stored() joins it directly to the other
    // columns.
    QString fixedColumns; ///< those that only the insert takes, which come first
    Values fixed;
    QString columns;
    Values inserted;
    // In the order of the columns, as for the insert. The fixed columns are absent, since the
    // update does not take them.
    Values updated;
    /// What the columns hold after the insert and the update, where that is not what was given.
    Values insertedAs = {};
    // Left empty, the row is expected to hold exactly the values that were given.
    Values updatedAs = {};
};

// clang-format off
const Signature Signatures[] = {
    {"HWBM", "", {}, "HWBMCODE,HWBMMC,HWBMDW,HWBMISSTOP", {"a", "b", "c", 1}, {"d", "e", "f", 0}},
    {"HwCk", "", {}, "HWCKMC,HWCKISSTOP", {"a", 1}, {"b", 0}},
    {"HwPdRc", "", {}, "HWPDRCMC,HWPDRCISSTOP", {"a", 1}, {"b", 0}},
    {"HwBfRc", "", {}, "HWBFRCMC,HWBFRCISSTOP", {"a", 1}, {"b", 0}},
    {"Kh", "KHTYPE,", {2}, "KHCODE,KHMC,KHTEL,KHFAX,KHEMAIL,KHWWW,KHADD,KHPCODE,KHLINKMAN,KHISSTOP",
     {"a", "b", "c", "d", "e", "f", "g", "h", "i", 1}, {"j", "k", "l", "m", "n", "o", "p", "q", "r", 0}},
    {"XsSodh", "", {}, "XSSODHDOCNO,XSSODHDAT,XSSODH_KHNO", {"a", "b", 1}, {"c", "d", 2}},
    {"XsSod", "XSSOD_XSSODHNO,", {1}, "XSSOD_HWBMNO,XSSODQTY,XSSODPRICE,XSSODAMT,XSSODDDAT,XSSODBZ",
     {4, 5, 6, 7, "a", "b"}, {3, 8, 9, 10, "c", "d"}},
    {"XsFhdh", "XSFHDHTYPE,", {2}, "XSFHDHDOCNO,XSFHDHDAT,XSFHDH_KHNO", {"a", "b", 1}, {"c", "d", 2}},
    {"XsFhd", "XSFHD_XSFHDHNO,XSFHD_XSSODNO,", {1, 0}, "XSFHD_HWBMNO,XSFHD_HWCKNO,XSFHDQTY,XSFHDPRICE,XSFHDAMT,XSFHDBZ",
     {4, 3, 5, 6, 7, "a"}, {3, 2, 8, 9, 10, "b"}},
    {"CgPodh", "", {}, "CGPODHDOCNO,CGPODHDAT,CGPODH_KHNO", {"a", "b", 3}, {"c", "d", 4}},
    {"CgPod", "CGPOD_CGPODHNO,", {1}, "CGPOD_HWBMNO,CGPODQTY,CGPODPRICE,CGPODAMT,CGPODDDAT,CGPODBZ",
     {4, 5, 6, 7, "a", "b"}, {3, 8, 9, 10, "c", "d"}},
    {"CgShdh", "CGSHDHTYPE,", {2}, "CGSHDHDOCNO,CGSHDHDAT,CGSHDH_KHNO", {"a", "b", 3}, {"c", "d", 4}},
    {"CgShd", "CGSHD_CGSHDHNO,CGSHD_CGPODNO,", {1, 0}, "CGSHD_HWBMNO,CGSHD_HWCKNO,CGSHDQTY,CGSHDPRICE,CGSHDAMT,CGSHDBZ",
     {4, 3, 5, 6, 7, "a"}, {3, 2, 8, 9, 10, "b"}},
    {"KcDbdh", "", {}, "KCDBDHDOCNO,KCDBDHDAT", {"a", "b"}, {"c", "d"}},
    {"KcDbd", "KCDBD_KCDBDHNO,", {1}, "KCDBD_HWBMNO,KCDBD_FROMHWCKNO,KCDBD_TOHWCKNO,KCDBDQTY,KCDBDPRICE,KCDBDAMT,KCDBDBZ",
     {4, 3, 2, 5, 6, 7, "a"}, {3, 2, 1, 8, 9, 10, "b"}},
    {"KcPddh", "", {}, "KCPDDHDOCNO,KCPDDHDAT,KCPDDH_HWCKNO", {"a", "b", 1}, {"c", "d", 2}},
    {"KcPdd", "KCPDD_KCPDDHNO,", {1},
     "KCPDD_HWCKNO,KCPDD_HWBMNO,KCPDDQTY1,KCPDDQTY2,KCPDDPRICE,KCPDDAMT1,KCPDDAMT2,KCPDD_HWPDRCNO,KCPDDBZ",
     {2, 4, 5, 6, 7, 8, 9, 3, "a"}, {1, 3, 10, 11, 12, 13, 14, 2, "b"},
     // The database books the balance that it replaces: none at first, then the 8 that the transfer above moved in,
     // at the price of 12.
     {2, 4, 0, 6, 7, 0, 9, 3, "a"}, {1, 3, 8, 11, 12, 96, 14, 2, "b"}},
    {"KcBfdh", "", {}, "KCBFDHDOCNO,KCBFDHDAT,KCBFDH_HWCKNO", {"a", "b", 1}, {"c", "d", 2}},
    {"KcBfd", "KCBFD_KCBFDHNO,", {1}, "KCBFD_HWCKNO,KCBFD_HWBMNO,KCBFDQTY,KCBFDPRICE,KCBFDAMT,KCBFD_HWBFRCNO,KCBFDBZ",
     {2, 4, 5, 6, 7, 3, "a"}, {1, 3, 8, 9, 10, 2, "b"}},
};
// clang-format on

Values operator+(Values first, const Values& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Query results arrive as text, so expected values are turned into the text of Value before they
// are compared.
QStringList Texts(const Values& values)
{
    QStringList texts;
    std::ranges::transform(values, std::back_inserter(texts), &Value::Text);
    return texts;
}

// Gives one row while the record exists and an empty table once it is deleted.
Table Stored(const Signature& table, double no)
{
    return Sql(QString("SELECT %1%2 FROM %3REC WHERE %3NO=?").arg(table.fixedColumns, table.columns, table.prefix),
               {no});
}

} // namespace

class Procedures : public OnBothDatabases {
protected:
    Procedures() { SeedBasicData(); }
};
ON_BOTH_DATABASES(Procedures);

TEST_P(Procedures, EveryParameterReachesItsColumnAndNoIdentityIsIssuedTwice)
{
    // Three procedures to a table: insert, update and delete. A table added to the schema without
    // a row in Signatures fails here instead of going untested.
    ASSERT_EQ(schema::Procedures().size(), 3 * std::size(Signatures));
    QHash<QString, double> issued;
    // The order of the array matters. The XsSod row gives 1 as its document number, which exists
    // because the XsSodh row before it has just been inserted.
    for (const Signature& table : Signatures) {
        SCOPED_TRACE(table.prefix.toStdString());
        const double no = issued[table.prefix] = Call(table.prefix + "REC_INSERT", table.fixed + table.inserted);
        // Chooses the expected columns: the given values, unless the signature lists what the
        // database stores in their place.
        const auto as = [](const Values& given, const Values& stored) { return stored.empty() ? given : stored; };
        EXPECT_EQ(Stored(table, no), Table{Texts(table.fixed + as(table.inserted, table.insertedAs))});
        Call(table.prefix + "REC_UPDATE", Values{no} + table.updated);
        // The fixed values are expected again, which shows that the update left those columns
        // alone.
        EXPECT_EQ(Stored(table, no), Table{Texts(table.fixed + as(table.updated, table.updatedAs))});
    }

    // Backwards, so that lines go before their documents and documents before the basic data. A
    // row still in use would be refused.
    for (const Signature& table : Signatures | std::views::reverse) {
        SCOPED_TRACE(table.prefix.toStdString());
        const double no = issued[table.prefix];
        Call(table.prefix + "REC_DELETE", {no});
        EXPECT_EQ(Stored(table, no), Table{});
        // The deleted row had the highest number of its table. An engine that took the highest
        // remaining number plus one would issue it again, and a stale reference would then point
        // to a different record.
        EXPECT_GT(Call(table.prefix + "REC_INSERT", table.fixed + table.updated), no);
    }
}

TEST_P(Procedures, AnInsertReturnsTheLocalDateAndTimeThatItStored)
{
    // An empty zone removes the variable, which is how an originally unset TZ is restored. The C
    // library adopts the change at tzset().
    const auto setZone = [](const QByteArray& zone) {
        zone.isEmpty() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    };
    // The capture reads the old zone here, before the next statement replaces it, and the guard
    // restores it however the test ends.
    const auto restoreZone = qScopeGuard([&, zone = qgetenv("TZ")] { setZone(zone); });
    // In this POSIX notation the sign is reversed: CST-8 lies eight hours east of UTC.
    setZone("CST-8");
    // The server keeps a time zone for each session, which the environment of this process does
    // not change.
    if (GetParam() == Engine::PostgreSql)
        Sql("SET TIME ZONE 'CST-8'");
    // Worked out from UTC, independently of the TZ under test. At 20:30 UTC it gives 04:30 of the
    // next day, so a procedure storing UTC would be wrong in the date as well.
    const auto now = [] { return QDateTime::currentDateTimeUtc().addSecs(8 * 3600).toString("yyyy-MM-dd HH:mm:ss"); };

    const QString before = now();
    // Two of the five parameters are inputs. The other three come back as outputs: the date, the
    // time and the new number.
    JxcDb::gCmd->Prepare("{CALL KCDBDHREC_INSERT(?,?,?,?,?)}", {"DB-1", "2024-03-01"});
    JxcDb::gCmd->Execute();
    const QStringList outputs = Texts(JxcDb::gCmd->Outputs());

    // No WHERE is needed, because this transfer document is the only one in the table.
    EXPECT_EQ(Sql("SELECT KCDBDHSYSDAT,KCDBDHSYSTIME,KCDBDHNO FROM KCDBDHREC"), Table{outputs});
    // From year to second the text sorts as time does, so comparing strings is enough. The upper
    // bound is read after the call.
    EXPECT_THAT(outputs.mid(0, 2).join(' '), testing::AllOf(testing::Ge(before), testing::Le(now())));
}

TEST_P(Procedures, LookupsAndTheLinesOfADocumentUseAnIndex)
{
    const bool embedded = GetParam() == Engine::Embedded;
    if (!embedded)
        Sql("SET enable_seqscan = off"); // or it would rightly read such small tables whole

    // PostgreSQL's own client prepares a statement with parameters and runs it by its name, and so is it explained.
    const auto steps = [&](const QString& rows, const Values& parameters) {
        if (embedded)
            return Sql("EXPLAIN QUERY PLAN SELECT * FROM " + rows, parameters);
        QString numbered = rows;
        // Each round replaces the first question mark left, so "KHCODE=? OR KHNO=?" becomes
        // "KHCODE=$1 OR KHNO=$2". EXPLAIN EXECUTE takes its arguments as literals, hence the
        // quotes around strings.
        QStringList values;
        for (const Value& parameter : parameters) {
            numbered.replace(numbered.indexOf('?'), 1, '$' + QString::number(values.size() + 1));
            const QString text = parameter.Text();
            values << (parameter.Variant().typeId() == QMetaType::QString ? '\'' + text + '\'' : text);
        }
        Sql("PREPARE lookup AS SELECT * FROM " + numbered);
        // The name is used again by the next query, and preparing a name that still exists is an
        // error.
        const auto forget = qScopeGuard([] { Sql("DEALLOCATE lookup"); });
        // Without parameters the parentheses must go too, as PostgreSQL does not accept an empty
        // list.
        return Sql(values.isEmpty() ? QString("EXPLAIN EXECUTE lookup")
                                    : "EXPLAIN EXECUTE lookup(" + values.join(',') + ')');
    };
    const auto expectIndex = [&](const QString& rows, const Values& parameters) {
        QString plan;
        // SQLite puts the description in the last column of a plan row, and PostgreSQL has only
        // one column.
        for (const QStringList& step : steps(rows, parameters))
            plan += step.last() + '\n';
        // SEARCH is SQLite's word for an indexed lookup and Index Cond is PostgreSQL's.
        EXPECT_THAT(plan.toStdString(), testing::ContainsRegex("SEARCH|Index Cond")) << rows.toStdString();
        // SCAN is SQLite reading a whole table or index, and Filter is PostgreSQL testing rows
        // after fetching them. The match respects case, so PostgreSQL's "Index Scan" passes.
        EXPECT_THAT(plan.toStdString(), testing::Not(testing::ContainsRegex("SCAN|Filter"))) << rows.toStdString();
    };
    // For XSSOD this looks up XSSODHREC by XSSODHDOCNO, then XSSODREC by XSSOD_XSSODHNO.
    for (const QString prefix : {"XSSOD", "XSFHD", "CGPOD", "CGSHD", "KCDBD", "KCPDD", "KCBFD"}) {
        expectIndex(QString("%1HREC WHERE %1HDOCNO=?").arg(prefix), {"x"});
        expectIndex(QString("%1REC WHERE %1_%1HNO=1").arg(prefix), {});
    }
    // With OR, both sides need an index: one unindexed side forces the whole table to be read.
    for (const char* rows : {"HWBMREC WHERE HWBMCODE=? OR HWBMNO=?", "HWCKREC WHERE HWCKMC=? OR HWCKNO=?",
                             "HWPDRCREC WHERE HWPDRCMC=? OR HWPDRCNO=?", "HWBFRCREC WHERE HWBFRCMC=? OR HWBFRCNO=?",
                             "KHREC WHERE KHCODE=? OR KHNO=?", "KHREC WHERE KHMC=? OR KHNO=?"})
        expectIndex(rows, {"x", IdentityValue(1)});
    expectIndex("HWKCREC WHERE HWKC_HWCKNO=? AND HWKC_HWBMNO=?", {IdentityValue(1), IdentityValue(2)});
}

TEST(ServerScript, RunAgainOnAFilledDatabaseItDestroysNothing)
{
    const TestDatabase database(Engine::PostgreSql);
    SeedBasicData();
    const Note receipt(Receipt);
    receipt.Add({5});
    receipt.Remove(receipt.Add({1}));
    const Table before = Everything();

    RunServerScript(Settings::Read().login, Settings::Read().database);

    EXPECT_EQ(Everything(), before);
    // Getting 3 shows that the script did not reset the numbering, and the stock of 5 + 2 = 7
    // shows that the old balance is still being added to.
    EXPECT_EQ(receipt.Add({2}), 3);
    EXPECT_EQ(Stock("原料库", "A1"), "7 0 7");
}

} // namespace tamvo::test::notes
