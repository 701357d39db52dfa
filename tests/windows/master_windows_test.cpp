/*
 * Drives six record windows as a clerk would and compares what they show with what the database
 * holds. The table `Windows` describes them as data, and a parameterised fixture runs the same
 * scenarios on each window with both engines. Tests act through the clerk but read the records
 * with direct SQL, so a window's own view is checked against an independent one; the same SQL
 * plays the part of another workstation. A second fixture uses the goods window alone for
 * trimming, row selection, injected database refusals and long lists. Where records are seeded,
 * that happens before the window is opened.
 */
#include "support/checks.h"
#include "support/clerk.h"
#include "support/test_database.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <tuple>
#include <utility>
#include <vector>

namespace tamvo::test {
namespace {

/// A text typed into a box, and the message with which 保存 then refuses the record.
struct Attempt {
    const char* box;
    const char* text;
    const char* refusal;
};

// One window described as data. The members depend on each other: the columns of `stored` follow
// the order of `boxes`, and the captions stand for the first of those columns.
struct Window {
    const char* tag;
    QStringList captions;
    QStringList boxes;
    const char* stored;            ///< the query for its records: a column for each box, then the disabled flag
    std::vector<Attempt> attempts; ///< one after the other, on a new record
    // Has to equal the first column of a seeded record exactly, because the row is looked up by it
    // and the result is used without a check for a miss.
    const char* inUse;             ///< a record that `UseBasicData` puts into a document
    // Separated by single spaces, so no name may contain one. Buttons appear here by the first two
    // characters of their caption.
    const char* tabOrder;
};

// Customers and suppliers have the same nine boxes and refuse input with the same messages. Both
// K1 and g1 are tried in both windows: a code is taken if either kind uses it, in whatever letter
// case, and the names K1公司 and G1公司 are likewise taken for both.
Window Partners(const char* tag, const QStringList& captions, const char* stored, const char* inUse, const char* tabs)
{
    return {tag,
            captions,
            {"Text(0)", "Text(1)", "Text(2)", "Text(3)", "Text(4)", "Text(5)", "Text(6)", "Text(7)", "Text(8)"},
            stored,
            {{"Text(0)", "  ", "客户或供应商编码不能为空！"},
             {"Text(0)", "K1", "客户或供应商编码已经存在！"},
             {"Text(0)", "g1", "客户或供应商编码已经存在！"},
             {"Text(0)", "N1", "客户或供应商名称不能为空！"},
             {"Text(1)", "K1公司", "客户或供应商名称已经存在！"},
             {"Text(1)", "G1公司", "客户或供应商名称已经存在！"}},
            inUse,
            tabs};
}

// clang-format off
const std::vector<Window> Windows{
    {"FRMHWBM", {"货物编码", "货物名称"}, {"Text(0)", "Text(1)", "Text(2)"},
     "SELECT HWBMCODE,HWBMMC,HWBMDW,HWBMISSTOP FROM HWBMREC",
     {{"Text(0)", "  ", "货物编码不能为空！"}, {"Text(0)", " a1 ", "货物编码已经存在！"},
      {"Text(0)", "N1", "货物名称不能为空！"}, {"Text(1)", "螺栓", "货物单位不能为空！"}},
     "A1", "Text(0) Check(0) Text(1) Text(2) 保存 新增 删除 Flex(0)"},
    {"FRMHWCK", {"仓库名称"}, {"Text(1)"}, "SELECT HWCKMC,HWCKISSTOP FROM HWCKREC",
     {{"Text(1)", "  ", "仓库名称不能为空！"}, {"Text(1)", "原料库", "仓库名称已经存在！"}},
     "原料库", "Text(1) Check(0) 删除 新增 保存 Flex(0)"},
    {"FRMHWPDRC", {"盘点差异原因"}, {"Text(1)"}, "SELECT HWPDRCMC,HWPDRCISSTOP FROM HWPDRCREC",
     {{"Text(1)", "  ", "盘点原因名称不能为空！"}, {"Text(1)", "盘点误差", "盘点原因名称已经存在！"}},
     "盘点误差", "Text(1) Check(0) Flex(0) 删除 新增 保存"},
    {"FRMHWBFRC", {"报废原因"}, {"Text(1)"}, "SELECT HWBFRCMC,HWBFRCISSTOP FROM HWBFRCREC",
     {{"Text(1)", "  ", "报废原因名称不能为空！"}, {"Text(1)", "破损", "报废原因名称已经存在！"}},
     "破损", "Check(0) Text(1) Flex(0) 删除 新增 保存"},
    Partners("FRMXSKH", {"客户编码", "客户名称"},
     "SELECT KHCODE,KHMC,KHTEL,KHFAX,KHEMAIL,KHWWW,KHADD,KHPCODE,KHLINKMAN,KHISSTOP FROM KHREC WHERE KHTYPE=1", "K1",
     "Text(8) Text(7) Text(6) Text(5) Text(4) Text(3) Text(2) Text(1) Check(0) Text(0) Flex(0) 删除 新增 保存"),
    Partners("FRMCGGYS", {"供应商代码", "供应商名称"},
     "SELECT KHCODE,KHMC,KHTEL,KHFAX,KHEMAIL,KHWWW,KHADD,KHPCODE,KHLINKMAN,KHISSTOP FROM KHREC WHERE KHTYPE=2", "G1",
     "Text(0) Check(0) Text(1) Text(2) Text(3) Text(4) Text(5) Text(6) Text(7) Text(8) Flex(0) 保存 新增 删除"),
};
// clang-format on

/// Enters documents that refer to the first record of each kind.
void UseBasicData()
{
    Call("XSSODHREC_INSERT", {"SO-1", "2024-03-01", 1});
    // Customers and suppliers share the table KHREC, so the first supplier goes by the number 3
    // here and not by 1.
    Call("CGPODHREC_INSERT", {"PO-1", "2024-03-01", 3});
    // The inner call enters the document's head and returns its key, which the line entered by the
    // outer call needs.
    Call("KCPDDREC_INSERT", {Call("KCPDDHREC_INSERT", {"PD-1", "2024-03-01", 1}), 1, 1, 0, 5, 0, 0, 0, 1, ""});
    Call("KCBFDREC_INSERT", {Call("KCBFDHREC_INSERT", {"BF-1", "2024-03-01", 1}), 1, 1, 5, 0, 0, 1, ""});
}

class EachMasterWindow : public testing::TestWithParam<std::tuple<Engine, Window>> {
protected:
    /// What the boxes show, then the disabled flag.
    QStringList Shown() const
    {
        // Built in the shape of a row of `Stored()`, the boxes first and then the flag as "1" or
        // "0", so that the two can be compared directly.
        QStringList texts;
        for (const QString& box : window.boxes)
            texts << clerk.Text(box);
        return texts << (clerk.Control<QCheckBox>("Check(0)").isChecked() ? "1" : "0");
    }

    /// Types another text into each box and returns them.
    QStringList FillBoxes(const QString& stem)
    {
        // The box's name is part of its text, for example "bText(1)", so a value saved to the
        // wrong column shows up as a difference.
        QStringList texts;
        for (const QString& box : window.boxes)
            clerk.Fill(box, texts.emplace_back(stem + box));
        return texts;
    }

    /// In the order of the list, by the first column.
    Table Stored() const
    {
        const QString stored = window.stored;
        // Takes the sort column from the query itself: "SELECT HWCKMC,HWCKISSTOP FROM HWCKREC" is
        // cut at the first comma to "SELECT HWCKMC", and what follows the blank is HWCKMC. The
        // clause goes at the end, so it also fits the queries with a WHERE.
        return Sql(stored + " ORDER BY " + stored.section(',', 0, 0).section(' ', 1));
    }
    Table Listed() const { return Clerk::Rows(clerk.List()); }

    Table AsListed(Table records) const
    {
        // The list shows only the leading columns. A customer's ten values are cut to two, code
        // and name.
        for (QStringList& record : records)
            record.resize(window.captions.size());
        return records;
    }

    const Window& window = std::get<Window>(GetParam());
    // Declared before the clerk, so the database exists before the clerk does and outlives it.
    TestDatabase database{std::get<Engine>(GetParam())};
    Clerk clerk;
};

// GoogleTest finds this by the namespace of `Window`. Without it, a failure would describe the
// parameter as a dump of its bytes.
void PrintTo(const Window& window, std::ostream* out)
{
    *out << window.tag;
}

INSTANTIATE_TEST_SUITE_P(, EachMasterWindow, testing::Combine(BothEngines(), testing::ValuesIn(Windows)),
                         [](const auto& test) {
                             // Test names must be unique, and the tag alone would occur once for
                             // each engine.
                             return std::get<Window>(test.param).tag +
                                    testing::PrintToString(std::get<Engine>(test.param));
                         });

TEST_P(EachMasterWindow, AddsChangesDisablesAndDeletesAndKeepsTextAsTyped)
{
    const QStringList cleared = QStringList(window.boxes.size(), "") << "0";
    clerk.Open(window.tag);
    EXPECT_EQ(Clerk::Captions(clerk.List()), window.captions);

    // Quotes, wildcards, a backslash, a tab, a character that takes two UTF-16 units and an SQL
    // comment mark must all come back unchanged. The stems begin with a, b and c so that the first
    // record stays ahead of the second in the sorted query.
    const QStringList first = FillBoxes("a'\"%_?\\\t𠮷镕;--") << "0";
    clerk.Press("保存"); // in an empty window, without 新增
    clerk.Press("新增");
    EXPECT_EQ(clerk.FocusedControl(), window.boxes.front());
    EXPECT_EQ(Shown(), cleared);
    QStringList second = FillBoxes("b") << "0";
    clerk.Key(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(Stored(), (Table{first, second}));
    EXPECT_EQ(Listed(), AsListed({first, second}));

    // The record just saved is still the one shown, so this changes it and adds no third.
    second = FillBoxes("c\t'") << "0";
    clerk.Press("保存");
    clerk.Click(clerk.Control("Check(0)"));
    // A save straight after a save: the window's own writing must not count as a change made
    // elsewhere.
    clerk.Press("保存");
    second.back() = "1";
    EXPECT_EQ(Stored(), (Table{first, second}));
    EXPECT_EQ(Listed(), AsListed({first, second}));

    clerk.Close();
    clerk.Open(window.tag);
    EXPECT_EQ(Listed(), AsListed({first, second}));
    EXPECT_EQ(Shown(), first);
    clerk.Press("删除", false);
    EXPECT_EQ(clerk.Messages(), "您真的要删除吗？");
    EXPECT_EQ(Stored(), (Table{first, second}));
    clerk.Press("删除", true);
    EXPECT_EQ(Stored(), Table{second});
    EXPECT_EQ(Shown(), second);
    clerk.Press("删除", true);
    clerk.Press("删除", true); // with nothing left, it asks nothing
    // Reading the messages also empties them: three questions were asked in all, but the first was
    // already read above.
    EXPECT_EQ(clerk.Messages(), "您真的要删除吗？\n您真的要删除吗？");
    EXPECT_EQ(Stored(), Table{});
    EXPECT_EQ(Listed(), Table{});
    EXPECT_EQ(Shown(), cleared);
}

TEST_P(EachMasterWindow, RefusesBadInputAndTheDeletionOfARecordInUse)
{
    SeedBasicData();
    UseBasicData();
    const Table before = Stored();
    clerk.Open(window.tag);
    clerk.Key(Qt::Key_A, Qt::AltModifier);
    // The refused texts stay in the boxes, so the attempts build on each other. For goods, " a1 "
    // collides with A1 despite blanks and letter case; N1 then passes as a code and the name is
    // missed; 螺栓, although A1 bears it, passes as a name and the unit is missed.
    for (const Attempt& attempt : window.attempts) {
        clerk.Fill(attempt.box, attempt.text);
        clerk.Press("保存");
        EXPECT_EQ(clerk.Messages(), attempt.refusal);
        EXPECT_EQ(clerk.Text(attempt.box), attempt.text);
    }

    const auto used = std::ranges::find(before, window.inUse, [](const QStringList& row) { return row.front(); });
    // `Stored()` has the order of the list, whose rows count from 1, so the index in it plus one
    // is the row to click. A1 at index 0 gives row 1.
    const int usedRow = static_cast<int>(used - before.begin()) + 1;
    clerk.ClickCell(clerk.List(), usedRow == 1 ? 2 : 1); // the row still marked would keep the new record
    clerk.ClickCell(clerk.List(), usedRow);
    clerk.Press("删除", true);
    EXPECT_EQ(clerk.Messages(), "您真的要删除吗？\n该资料已被单据或库存使用，不能删除！");
    EXPECT_EQ(Shown(), *used);
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(Listed(), AsListed(before));
}

TEST_P(EachMasterWindow, AClickOnTheRowShownKeepsWhatWasTypedUnlessTheRecordMovedOn)
{
    SeedBasicData();
    clerk.Open(window.tag);
    clerk.ClickCell(clerk.List(), 2);
    const QStringList typed = FillBoxes("改");
    clerk.Click(clerk.Control<QCheckBox>("Check(0)"));
    const QStringList shown = Shown();
    clerk.ClickCell(clerk.List(), 2);
    EXPECT_EQ(Shown(), shown) << "nobody has changed the stored record";
    clerk.Press("保存");
    EXPECT_EQ(clerk.Messages(), "");
    EXPECT_EQ(std::ranges::count(Stored(), shown), 1);

    // A refused save lets the click show the record, until a save goes through.
    clerk.Fill(window.boxes.front(), "  ");
    clerk.Press("保存");
    EXPECT_NE(clerk.Messages(), "");
    clerk.Fill(window.boxes.front(), typed.front());
    clerk.Press("保存");
    EXPECT_EQ(clerk.Messages(), "");
    clerk.Fill(window.boxes.back(), "后改");
    clerk.ClickCell(clerk.List(), 2);
    EXPECT_EQ(clerk.Text(window.boxes.back()), "后改");

    // Once it has moved on, the click shows it as it is stored.
    const QString stored = window.stored;
    // Cuts the table's name out of the query: "KHREC WHERE KHTYPE=1" after FROM becomes KHREC. The
    // flag is the last name in the column list.
    const QString table = stored.section(" FROM ", 1).section(' ', 0, 0);
    const QString flag = stored.section(" FROM ", 0, 0).split(',').back();
    // Without a WHERE this resets the flag of every record in the table, for KHREC those of
    // customers and suppliers alike.
    Sql(QString("UPDATE %1 SET %2=0").arg(table, flag));
    clerk.Fill(window.boxes.back(), "又改");
    clerk.ClickCell(clerk.List(), 2);
    EXPECT_EQ(Shown(), QStringList(typed) << "0");
    clerk.Press("保存");
    EXPECT_EQ(clerk.Messages(), "");
    EXPECT_EQ(std::ranges::count(Stored(), QStringList(typed) << "0"), 1);

    // One deleted elsewhere leaves the list, and the record of the row that takes its place is shown.
    const Table before = Stored();
    Sql(QString("DELETE FROM %1 WHERE %2=?").arg(table, stored.section(',', 0, 0).section(' ', 1)), {typed.front()});
    clerk.Fill(window.boxes.back(), "再改");
    clerk.ClickCell(clerk.List(), 2);
    const Table left = Stored();
    EXPECT_EQ(left.size(), before.size() - 1);
    EXPECT_EQ(Listed(), AsListed(left));
    // If two records were listed, one is left and row 1 is marked; with three or more, the next
    // record has moved up into row 2.
    const int row = std::min(2, clerk.List().LastRow());
    EXPECT_EQ(clerk.List().Row(), row);
    EXPECT_EQ(Shown(), left.at(row - 1));
}

TEST_P(EachMasterWindow, NeitherSavesOverNorDeletesWhatAnotherWorkstationSavedSinceItShowedIt)
{
    constexpr const char* ChangedElsewhere = "该记录已被其他工作站修改，请重新选择该记录，看过之后再改！";
    constexpr const char* Deleted = "该记录已被删除，不能存盘！";
    SeedBasicData();
    clerk.Open(window.tag);
    // The other workstation writes the record that this window shows: "SELECT FIRST,…,FLAG FROM TABLE …".
    const QString stored = window.stored;
    const QString table = stored.section(" FROM ", 1).section(' ', 0, 0);
    const QStringList columns = stored.section(" FROM ", 0, 0).section(' ', 1).split(',');
    const QString which = QString(" WHERE %1=?").arg(columns.front());
    // The last box, because the changes below leave it alone in windows with several boxes. In a
    // window with one box it is also the box that identifies the record.
    const QString box = window.boxes.back();
    // What it sets, as the other workstation's save would: the flag, the letter case of the first field, which the
    // database holds equal, and, where this window shows more than one, a text that this one leaves alone.
    QStringList changes{columns.back() + "=1-" + columns.back(), columns.front() + "=lower(" + columns.front() + ")"};
    if (window.boxes.size() > 1)
        changes << columns.at(1) + "=" + columns.at(1) + " || '别处'";

    for (const QString& change : changes) {
        SCOPED_TRACE(change.toStdString());
        // Adds to what is shown, so that each round types something new: 个 becomes 个改, and after
        // that save 个改改.
        const QString typed = clerk.Text(box) + "改";
        const Table before = Stored();
        // Must run before the box is filled: with a single box, the typing would replace the name
        // by which the record is found. The name is read anew in each round because the save
        // before may have changed it.
        Sql(QString("UPDATE %1 SET %2").arg(table, change) + which, {clerk.Text(window.boxes.front())});
        const Table changed = Stored();
        if (changed == before)
            continue; // a Chinese name has no letter case
        clerk.Fill(box, typed);
        // The second press must be refused like the first. If a refusal took over the stored state
        // as already seen, pressing again would overwrite the other workstation's change.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            clerk.Press("保存");
            EXPECT_EQ(clerk.Messages(), ChangedElsewhere);
            EXPECT_EQ(clerk.Text(box), typed) << "the typing stays";
            EXPECT_EQ(Stored(), changed);
        }
        clerk.Press("删除", true);
        EXPECT_EQ(clerk.Messages(), QString("您真的要删除吗？\n") + ChangedElsewhere);
        EXPECT_EQ(Stored(), changed);

        // A click on the record's row shows it as it is stored, and the save then keeps the other's change.
        clerk.ClickCell(clerk.List(), clerk.List().Row());
        EXPECT_NE(clerk.Text(box), typed);
        EXPECT_EQ(std::ranges::count(changed, Shown()), 1) << "the record as it is stored, flag and all";
        clerk.Fill(box, typed);
        clerk.Press("保存");
        EXPECT_EQ(clerk.Messages(), "");
        // One stored row must equal all the boxes and the flag, so it carries both the text typed
        // here and the change made elsewhere.
        EXPECT_EQ(std::ranges::count(Stored(), Shown()), 1) << "the record as this window shows it";
    }

    // A record deleted elsewhere is not written again, and a delete takes its row away.
    Sql("DELETE FROM " + table + which, {clerk.Text(window.boxes.front())});
    const Table left = Stored();
    clerk.Fill(box, "又改");
    clerk.Press("保存");
    EXPECT_EQ(clerk.Messages(), Deleted);
    EXPECT_EQ(clerk.Text(box), "又改");
    clerk.Press("删除", true);
    EXPECT_EQ(clerk.Messages(), "您真的要删除吗？\n该记录已被其他工作站删除！");
    EXPECT_EQ(Stored(), left);
    EXPECT_EQ(Listed(), AsListed(left));
}

TEST(MasterWindows, TabLeadsFromTheFirstControlRoundTheWindow)
{
    const TestDatabase database;
    SeedBasicData();
    Clerk clerk;
    for (const Window& window : Windows) {
        clerk.Open(window.tag);
        const QStringList order = QString(window.tabOrder).split(' ');
        // Going round twice shows that the last control leads back to the first.
        for (const QString& expected : order + order) {
            const auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
            // Buttons are told by the first two characters of their caption, whatever follows;
            // other controls by their name.
            EXPECT_EQ(button ? button->text().left(2) : clerk.FocusedControl(), expected) << window.tag;
            clerk.Key(Qt::Key_Tab);
        }
    }
}

/// What the six windows have in common, tried on the goods A1, A2 and B1.
class GoodsWindow : public testing::Test {
protected:
    GoodsWindow()
    {
        SeedBasicData();
        clerk.Open("FRMHWBM");
    }

    void Fill(const QString& code, const QString& name, const QString& unit)
    {
        clerk.Fill("Text(0)", code);
        clerk.Fill("Text(1)", name);
        clerk.Fill("Text(2)", unit);
    }

    void Reopen()
    {
        clerk.Close();
        clerk.Open("FRMHWBM");
    }

    QString Shown() const { return clerk.Text("Text(0)") + '|' + clerk.Text("Text(1)") + '|' + clerk.Text("Text(2)"); }
    Table Listed() const { return Clerk::Rows(clerk.List()); }
    // Ordered by HWBMNO, that is by entry and not by code, so a new record comes last whatever its
    // code.
    static Table Stored() { return Sql("SELECT HWBMCODE,HWBMMC FROM HWBMREC ORDER BY HWBMNO"); }

    const Table seeded{{"A1", "螺栓"}, {"A2", "螺母"}, {"B1", "钢板"}};
    TestDatabase database;
    Clerk clerk;
};

TEST_F(GoodsWindow, StoresTrimmedTextAndListsAChangedRecordAsTyped)
{
    Fill(" A1 ", " 长螺栓 ", "个");
    clerk.Press("保存");
    clerk.Press("新增");
    Fill(" A0 ", " 垫圈 ", "个");
    clerk.Press("保存");
    EXPECT_EQ(Stored(), (Table{{"A1", "长螺栓"}, {"A2", "螺母"}, {"B1", "钢板"}, {"A0", "垫圈"}}));
    // The changed row keeps the blanks that were typed, while the new row shows the trimmed text.
    // A0 goes to the end, although its code sorts before A1, and so row 4 is marked.
    EXPECT_EQ(Listed(), (Table{{" A1 ", " 长螺栓 "}, {"A2", "螺母"}, {"B1", "钢板"}, {"A0", "垫圈"}}));
    EXPECT_EQ(clerk.List().Row(), 4);
}

TEST_F(GoodsWindow, StoresACodePastedFromASpreadsheetWithoutItsLineBreak)
{
    Fill("", "螺栓", "个");
    clerk.Click(clerk.Control("Text(0)"));
    QApplication::clipboard()->setText("A9\r\n");
    clerk.Key(Qt::Key_V, Qt::ControlModifier);
    clerk.Press("保存");
    // The window opens on the first record, so the pasted code replaces A1.
    EXPECT_EQ(Stored().front(), (QStringList{"A9", "螺栓"}));
}

TEST_F(GoodsWindow, SelectingARowDropsWhatWasNotSaved)
{
    Fill("X", "X", "X");
    clerk.ClickCell(clerk.List(), 2);
    EXPECT_EQ(Shown(), "A2|螺母|个");
    clerk.Key(Qt::Key_Up);
    EXPECT_EQ(Shown(), "A1|螺栓|个");

    clerk.Press("新增");
    clerk.Type("N1");
    clerk.Press("删除", true);
    EXPECT_EQ(clerk.Messages(), "当前记录尚未保存，不能删除！");
    EXPECT_EQ(Shown(), "N1||");
    clerk.ClickCell(clerk.List(), 1); // the row that is still marked keeps the new record
    EXPECT_EQ(Shown(), "N1||");
    clerk.ClickCell(clerk.List(), 2);
    EXPECT_EQ(Shown(), "A2|螺母|个");
    clerk.Press("保存");
    // The save wrote A2 as it was selected; neither X nor N1 has reached the table.
    EXPECT_EQ(Stored(), seeded);
}

TEST_F(GoodsWindow, ARefusedChangeStaysInTheBoxesUntilTheRecordIsSelectedAgain)
{
    database.Break("UPDATE ON HWBMREC");
    // The empty unit is refused by the window's own check, while 根 passes that check and fails
    // only when the database refuses the update. Both must leave the boxes and the list alike. The
    // click at the end returns to A1, so the second round starts from the same record.
    for (const auto& [unit, refusal] : {std::pair{"", "货物单位不能为空！"}, {"根", InjectedRefusal}}) {
        Fill("A9", "长螺栓", unit);
        clerk.Press("保存");
        EXPECT_EQ(clerk.Messages(), refusal);
        EXPECT_EQ(Shown(), QString("A9|长螺栓|") + unit);
        EXPECT_EQ(Listed(), seeded);
        clerk.ClickCell(clerk.List(), 1);
        EXPECT_EQ(Shown(), "A1|螺栓|个");
    }
}

TEST_F(GoodsWindow, ARefusedNewRecordCanBeSavedAgain)
{
    clerk.Press("新增");
    Fill("C1", "垫圈", "个");
    database.Break("INSERT ON HWBMREC");
    clerk.Press("保存");
    EXPECT_EQ(clerk.Messages(), InjectedRefusal);
    EXPECT_EQ(Listed(), seeded);

    database.Repair();
    clerk.Press("保存");
    // The first press inserts C1; the second must find it as an existing record, or it would be
    // entered twice or refused as a duplicate.
    clerk.Press("保存");
    EXPECT_EQ(Stored(), (Table{{"A1", "螺栓"}, {"A2", "螺母"}, {"B1", "钢板"}, {"C1", "垫圈"}}));
    EXPECT_EQ(Listed(), Stored());
}

TEST_F(GoodsWindow, AfterADeletionTheNextRowIsShownOrElseTheLast)
{
    clerk.ClickCell(clerk.List(), 2);
    // Deleting A2 from row 2 brings B1 up into that row. B1 is then the last, so deleting it
    // leaves A1 to be shown.
    for (const char* next : {"B1|钢板|张", "A1|螺栓|个"}) {
        clerk.Press("删除", true);
        EXPECT_EQ(clerk.Messages(), "您真的要删除吗？");
        EXPECT_EQ(Shown(), next);
        EXPECT_EQ(clerk.List().Text(clerk.List().Row(), 1), clerk.Text("Text(0)"));
        EXPECT_EQ(Listed(), Stored());
    }
}

TEST_F(GoodsWindow, OpensEmptyWithAMessageWhenItsListCannotBeRead)
{
    Sql("UPDATE HWBMREC SET HWBMISSTOP='x' WHERE HWBMCODE='A2'");
    Reopen();
    EXPECT_EQ(clerk.Messages(), "数据库中的值不是数字，无法读取！");
    // One unreadable flag, that of A2, empties the whole list; the readable records are not shown
    // on their own.
    EXPECT_EQ(Listed(), Table{});
    EXPECT_EQ(Shown(), "||");
}

TEST_F(GoodsWindow, WorksBeyondSixteenBitKeys)
{
    // Adds 70,000 records to the three seeded ones, which takes the rows past 65,535. The codes
    // all have six digits, so their order as text is that of their numbers.
    Sql("WITH RECURSIVE N(I) AS (SELECT 100001 UNION ALL SELECT I+1 FROM N WHERE I<170000) "
        "INSERT INTO HWBMREC (HWBMCODE,HWBMMC,HWBMDW,HWBMISSTOP) SELECT 'C'||I,'垫圈','个',0 FROM N");
    Reopen();
    clerk.Press("新增");
    Fill("Z1", "弹簧", "个");
    clerk.Press("保存");
    EXPECT_EQ(clerk.List().Row(), 70'004);

    // C170000 is row 70,003, behind A1, A2, B1 and the other codes with C. Cut to sixteen bits,
    // that number would be 4,467 and lead to another record.
    clerk.ClickCell(clerk.List(), 70'003);
    EXPECT_EQ(Shown(), "C170000|垫圈|个");
    clerk.Press("删除", true);
    EXPECT_EQ(clerk.Messages(), "您真的要删除吗？");
    EXPECT_EQ(Shown(), "Z1|弹簧|个");
    // Only C170000 may be gone: its neighbour C169999 and the new Z1 must both remain.
    EXPECT_EQ(Sql("SELECT HWBMCODE FROM HWBMREC WHERE HWBMCODE>'C169998' ORDER BY 1"), (Table{{"C169999"}, {"Z1"}}));
}

} // namespace
} // namespace tamvo::test
