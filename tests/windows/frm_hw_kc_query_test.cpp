/*
 * Checks the stock query window against a handful of stock rows on both databases. The fixture
 * stores warehouses, goods and balances and then opens the window; Query() fills the three
 * filters, presses the button and reduces each row found to its warehouse and code. The tests
 * cover the order and form of the figures, the matching rules of the filters, stray Alt keys, and
 * a query that fails. That last one hides a table and so runs on the embedded engine alone.
 */
#include "support/checks.h"
#include "support/clerk.h"
#include "support/test_database.h"
#include "ui/messages.h"

#include <QComboBox>
#include <QString>
#include <QStringList>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tamvo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StockQueryWindow : public OnBothDatabases {
protected:
    /// Warehouse and goods code of each row found.
    QStringList Query(const QString& code = {}, const QString& name = {}, const QString& warehouse = {})
    {
        // Each filter is filled on each call, also with nothing, so that none is left over from
        // the query before.
        clerk.Fill("Text(0)", code);
        clerk.Fill("Text(1)", name);
        clerk.Fill("Combo(0)", warehouse);
        clerk.Press("查询");
        QStringList found;
        for (const QStringList& row : Clerk::Rows(clerk.List()))
            found << row.first(2).join(':');
        return found;
    }

    void SetUp() override
    {
        // Entered out of order, and the first of each disabled.
        Call("HWCKREC_INSERT", {"West", 1});
        Call("HWCKREC_INSERT", {"East", 0});
        Call("HWBMREC_INSERT", {"BA1", "钢板 5'\\!", "张", 1});
        Call("HWBMREC_INSERT", {"A10", "M8螺栓", "个", 0});
        Call("HWBMREC_INSERT", {"A1", "六角螺母", "个", 0});
        // Warehouses and goods are referred to by their order of insertion: 1 is West and 2 is
        // East; 1 is BA1, 2 is A10 and 3 is A1. So (1,3,...) is A1 in West.
        Sql("INSERT INTO HWKCREC (HWKC_HWCKNO,HWKC_HWBMNO,HWKCLQTY,HWKCIQTY,HWKCOQTY,HWKCQTY) VALUES "
            "(1,1,100,12.5,0.000001,-0.3), (1,3,NULL,1234567.891,-0.0,NULL), (2,2,0,0,0,0), "
            "(2,3,0,100000000000,0.1,99999999999.9)");
        clerk.Open("FRMHWKCQUERY");
    }

    Clerk clerk;
};
ON_BOTH_DATABASES(StockQueryWindow);

TEST_P(StockQueryWindow, ShowsPlainFiguresInOrderAndOnlyWhenAsked)
{
    EXPECT_EQ(clerk.Text("Combo(0)"), "");
    // Walking the list by keys shows it sorted, with the disabled West still on offer. Neither the
    // choice nor Return may start a query.
    clerk.Click(clerk.Control("Combo(0)"));
    for (const char* warehouse : {"East", "West"}) {
        clerk.Key(Qt::Key_Down);
        EXPECT_EQ(clerk.Text("Combo(0)"), warehouse);
    }
    clerk.Key(Qt::Key_Return);
    EXPECT_THAT(Clerk::Rows(clerk.List()), IsEmpty());

    clerk.Key(Qt::Key_R, Qt::AltModifier);
    // West is still chosen, so Alt+R finds its two rows only; the Query() after it clears the
    // filters and finds all four.
    EXPECT_EQ(clerk.List().LastRow(), 2);
    Query();
    // Sorted by warehouse, then by code as text. NULL shows as a blank, -0.0 as a plain 0, and
    // large or tiny figures without an exponent.
    EXPECT_EQ(Clerk::Rows(clerk.List()),
              (Table{{"East", "A1", "六角螺母", "个", "0", "100000000000", "0.1", "99999999999.9"},
                     {"East", "A10", "M8螺栓", "个", "0", "0", "0", "0"},
                     {"West", "A1", "六角螺母", "个", "", "1234567.891", "0", ""},
                     {"West", "BA1", "钢板 5'\\!", "张", "100", "12.5", "0.000001", "-0.3"}}));
    EXPECT_EQ(clerk.List().Row(), 0);
}

TEST_P(StockQueryWindow, FiltersByTheStartOfCodeAndWarehouseAndByAnyPartOfTheName)
{
    // Outer blanks are dropped and case is ignored, but a blank inside counts: "板 5" is found and
    // "板5" is not. "st" finds nothing, as it only ends East and West.
    const struct {
        QString code, name, warehouse;
        QStringList found;
    } cases[]{
        {" ", " ", " ", {"East:A1", "East:A10", "West:A1", "West:BA1"}},
        {" a1 ", "", "", {"East:A1", "East:A10", "West:A1"}},
        {"", "螺母", "", {"East:A1", "West:A1"}},
        {"", "m8", "", {"East:A10"}},
        {"", "", "we", {"West:A1", "West:BA1"}},
        {"", "", "st", {}},
        {"A", "螺", "W", {"West:A1"}},
        {"", "板 5", "", {"West:BA1"}},
        {"", "板5", "", {}},
        // Wildcards keep their meaning, and nothing else has one.
        {"%0", "", "", {"East:A10"}},
        {"_A", "", "", {"West:BA1"}},
        {"", "5'\\", "", {"West:BA1"}},
        {"", "!", "", {"West:BA1"}},
        {"' OR ''='", "", "", {}},
    };
    for (const auto& [code, name, warehouse, found] : cases)
        EXPECT_EQ(Query(code, name, warehouse), found) << (code + '|' + name + '|' + warehouse).toStdString();
}

TEST_P(StockQueryWindow, AStrayAltLetterTypesNothingIntoAFilter)
{
    // Alt+J and Alt+K open menus of the main window, so clerks press them here too.
    for (const QString box : {"Text(0)", "Text(1)", "Combo(0)"}) {
        clerk.Fill(box, "A");
        for (const Qt::Key key : {Qt::Key_J, Qt::Key_K, Qt::Key_Q})
            clerk.Key(key, Qt::AltModifier);
        EXPECT_EQ(clerk.Text(box), "A") << box.toStdString();
        clerk.Fill(box, "");
    }
    clerk.Fill("Text(0)", "A1");
    clerk.Key(Qt::Key_J, Qt::AltModifier);
    clerk.Press("查询");
    // A1, A10 and A1 again in the other warehouse; a J added to the filter would have found none.
    EXPECT_EQ(Clerk::Rows(clerk.List()).size(), 3);
}

/// PostgreSQL's driver leaks on a query that it cannot prepare, which would fail the sanitizer build.
class EmbeddedStockQueryWindow : public StockQueryWindow {};
INSTANTIATE_TEST_SUITE_P(, EmbeddedStockQueryWindow, testing::Values(Engine::Embedded),
                         testing::PrintToStringParamName());

TEST_P(EmbeddedStockQueryWindow, AFailedQueryLeavesNoOldFiguresAndKeepsTheFilters)
{
    EXPECT_THAT(Query("B"), ElementsAre("West:BA1"));
    Sql("ALTER TABLE HWKCREC RENAME TO HIDDEN");
    // Starts with an entry, so that an empty list afterwards can only come from the query itself.
    QStringList shown{"not queried"};
    EXPECT_THAT(InternalFaults([&] { shown = Query("B"); }), ElementsAre(testing::HasSubstr("HWKCREC")));
    EXPECT_THAT(shown, IsEmpty());
    EXPECT_EQ(clerk.Messages(), InternalFault);

    Sql("ALTER TABLE HIDDEN RENAME TO HWKCREC");
    clerk.Press("查询");
    // The filters were not typed again: one row means that "B" was still in place, where blank
    // filters would give four.
    EXPECT_EQ(clerk.List().LastRow(), 1);
}

} // namespace
} // namespace tamvo::test
