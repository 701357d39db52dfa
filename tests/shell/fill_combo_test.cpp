/*
 * Runs Public::FillCombo on both databases against seeded customers and checks what the combo box
 * then holds. The fixture seeds the data and owns the box, and its Items() turns the list into
 * rows of text and attached value that a test can compare whole.
 */
#include "forms/fill_combo.h"
#include "support/checks.h"
#include "support/clerk.h"
#include "support/test_database.h"
#include "ui/controls.h"

#include <QString>
#include <gtest/gtest.h>

#include <utility>

namespace tamvo::test {
namespace {

class FillCombo : public OnBothDatabases {
protected:
    FillCombo() { SeedBasicData(); }

    Table Items() const
    {
        Table items;
        for (int index = 0; index < combo.count(); ++index)
            items.push_back({combo.itemText(index), combo.itemData(index).toString()});
        return items;
    }

    ComboBox combo{nullptr};
};
ON_BOTH_DATABASES(FillCombo);

TEST_P(FillCombo, ReplacesTheListInTheQuerysOrderAndChoosesNothing)
{
    // The query says KhNo and the argument KHNO, so the column must be found whatever its case. A
    // bare FillCombo would name the fixture class here, hence the qualifier.
    Public::FillCombo(combo, "SELECT KhCode,KhNo FROM KHREC WHERE KHTYPE=2 ORDER BY KHCODE DESC", "KHNO");
    EXPECT_EQ(Items(), (Table{{"G2", "4"}, {"G1", "3"}}));
    EXPECT_EQ(combo.currentText(), "");

    Public::FillCombo(combo, "SELECT KHCODE FROM KHREC WHERE KHTYPE=1 ORDER BY KHCODE", "");
    EXPECT_EQ(Items(), (Table{{"K1", ""}, {"K10", ""}}));

    Public::FillCombo(combo, "SELECT KHCODE FROM KHREC WHERE KHTYPE=3", "");
    EXPECT_EQ(Items(), Table{});
}

TEST_P(FillCombo, StopsAtAValueThatCannotBeListedAndKeepsTheItemsBeforeIt)
{
    // AS ID lands on the last column. In the third case KHNO 1 gives 1, while KHNO 2 gives
    // 3000000001, above the 32-bit limit of 2147483647.
    const std::pair<QString, QString> cases[]{
        {"NULLIF(KHCODE,'K10'), KHNO", "数据库中的值为空，无法读取！"},
        {"KHCODE, NULLIF(KHNO,2)", "数据库中的值为空，无法读取！"},
        {"KHCODE, 1+(KHNO-1)*3000000000", "数值超出范围！"},
    };
    for (const auto& [columns, refusal] : cases) {
        const QString query = "SELECT " + columns + " AS ID FROM KHREC ORDER BY KHNO";
        EXPECT_EQ(Refusal([&] { Public::FillCombo(combo, query, "ID"); }), refusal);
        EXPECT_EQ(Items(), (Table{{"K1", "1"}}));
        EXPECT_EQ(combo.currentText(), "");
    }
}

TEST_P(FillCombo, TypedTextIsNeitherCompletedNorAddedToTheList)
{
    Public::FillCombo(combo, "SELECT KHCODE FROM KHREC WHERE KHCODE='K10'", "");
    Clerk clerk;
    combo.show();
    clerk.TurnTo(combo);
    // K1 is a prefix of the listed K10, and k10 differs from it only in case, so completion would
    // alter either. An editable Qt combo box by default inserts its text on Return.
    for (const QString typed : {"K1", "k10"}) {
        combo.SetText({});
        clerk.Type(typed);
        clerk.Key(Qt::Key_Return);
        EXPECT_EQ(combo.currentText(), typed);
    }
    EXPECT_EQ(Items(), (Table{{"K10", ""}}));
}

} // namespace
} // namespace tamvo::test
