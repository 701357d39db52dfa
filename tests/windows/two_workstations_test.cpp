// Two workstations on one database: this window, driven by the clerk, and another one that works through the same
// record classes or writes the rows as its procedures would. Whatever the other saved, this window never undoes it
// without a word, nor leaves a note that no window shows.

#include "database/notes.h"
#include "inventory/kc_bfd.h"
#include "inventory/kc_dbd.h"
#include "inventory/kc_pdd.h"
#include "sales/xs_sod.h"
#include "support/checks.h"
#include "support/test_database.h"
#include "system/audit.h"
#include "windows/document_windows.h"

#include <QString>
#include <QStringList>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <tuple>
#include <utility>
#include <vector>

namespace tamvo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The tests compare these texts with the whole result of a save or delete, so they must match the
// program's messages to the character.
constexpr const char* ChangedElsewhere = "该单据已被其他工作站修改，请重新选择该单据，看过之后再改！";
constexpr const char* Deleted = "该记录已被删除，不能存盘！";

// Runs its tests in every window that WindowCases() lists, on each engine. The table names are put
// together from the window's prefix, so one statement serves all the documents.
class EveryDocumentOnTwoWorkstations : public InEachDocumentWindow {
protected:
    QString Lines() const { return window.table + "REC"; }
    QString Headers() const { return window.table + "HREC"; }
};
INSTANTIATE_TEST_SUITE_P(, EveryDocumentOnTwoWorkstations,
                         testing::Combine(testing::ValuesIn(WindowCases()), BothEngines()), CaseAndEngineName());

// Each round lets the other workstation save, checks that this window can neither delete nor save,
// then shows the note again and saves the same typing. The rounds build on each other, since a
// change stays in the database for the next one.
TEST_P(EveryDocumentOnTwoWorkstations, AWindowThatShowsAnOlderNoteSavesOnlyOnceItShowsTheNoteAgain)
{
    clerk.StoreDocument("D1", {FirstLine, SecondLine});
    // The lowest line identity is read anew at each call, because the window saves between the
    // rounds.
    const auto firstLine = [this] { return Sql(QString("SELECT MIN(%1NO) FROM %2").arg(window.table, Lines()))[0][0]; };
    // Pairs the header's fields with the remarks of the lines, which covers the places that the
    // changes below touch.
    const auto shown = [this] { return Table{clerk.Fields(), clerk.LineColumn("备注")}; };
    struct Elsewhere {
        const char* what;
        std::function<void()> save;
    };
    // The deletion has to come last: it takes the first of the two lines, so later rounds would
    // have no untouched line beside the changed one.
    const std::vector<Elsewhere> changes{
        {"a line that this window leaves as it is",
         [&] { Sql(QString("UPDATE %1 SET %2BZ='别处改过' WHERE %2NO=%3").arg(Lines(), window.table, firstLine())); }},
        {"the header", [&] { Sql(QString("UPDATE %1 SET %2HDAT='2020-01-02'").arg(Headers(), window.table)); }},
        {"a line deleted", [&] { Call(Lines() + "_DELETE", {firstLine().toDouble()}); }},
    };
    for (int round = 1; const Elsewhere& change : changes) {
        SCOPED_TRACE(change.what);
        const QString typed = QString("这里改的%1").arg(round++);
        change.save();
        // Taken after the other workstation's save, so the comparisons below show that a refused
        // delete or save wrote nothing at all.
        const Table stored = notes::Everything();

        // Nor does this window delete what it shows of the note.
        const int lastLine = clerk.Lines().LastRow() - 1;
        EXPECT_EQ(clerk.DeleteLine(lastLine), ChangedElsewhere);
        EXPECT_EQ(clerk.DeleteDocument(), ChangedElsewhere);
        EXPECT_EQ(notes::Everything(), stored);

        // Where the window has a combo, the header is edited too, so the refusal has to hold back
        // both header and lines.
        if (window.HasCombo())
            clerk.Fill("Combo(0)", window.combo.items.last());
        clerk.Enter(lastLine, "备注", typed);
        EXPECT_EQ(clerk.Save(), ChangedElsewhere);
        EXPECT_EQ(notes::Everything(), stored);
        EXPECT_EQ(clerk.Cell(lastLine, "备注"), typed) << "the typing stays";
        // The first refusal must not make the window take over the stored state, or a second press
        // would overwrite the other's work.
        EXPECT_EQ(clerk.Save(), ChangedElsewhere) << "until the note is shown again";

        clerk.ClickCell(clerk.List(), 1);
        // What the click brought up is kept and compared with a freshly opened window, so stale
        // text left in a cell would show.
        const Table again = shown();
        clerk.Reopen();
        EXPECT_EQ(again, shown()) << "the click shows the note as it is stored";
        clerk.Enter(clerk.Lines().LastRow() - 1, "备注", typed);
        EXPECT_EQ(clerk.Save(), "");
        clerk.Reopen();
        // The column list counts from 0 and the grid's rows from 1, with the entry row last. With
        // two lines LastRow() is 3, and the last line is at index 1.
        EXPECT_EQ(clerk.LineColumn("备注").at(clerk.Lines().LastRow() - 2), typed);
    }
    // Only the line typed in the third round is left after the deletion, followed by the entry
    // row.
    EXPECT_THAT(clerk.LineColumn("备注"), ElementsAre("这里改的3", ""));
    // The date that the other workstation set in the second round has outlived two saves of this
    // window.
    EXPECT_EQ(clerk.Fields().at(1), "2020-01-02");

    // Deleting the header through its procedure must take the lines along, and the save that
    // follows must not bring either back.
    Call(Headers() + "_DELETE", {Sql(QString("SELECT %1HNO FROM %2").arg(window.table, Headers()))[0][0].toDouble()});
    clerk.Enter(1, "备注", "已删除");
    EXPECT_EQ(clerk.Save(), Deleted);
    EXPECT_THAT(Sql("SELECT * FROM " + Headers()), IsEmpty());
    EXPECT_THAT(Sql("SELECT * FROM " + Lines()), IsEmpty());
    EXPECT_THAT(Audit(), IsEmpty());
}

/// A line joins the database only inside its note's save, which compares the stored note first.
TEST_P(EveryDocumentOnTwoWorkstations, ALineAddedToANoteThatAnotherWorkstationChangedIsNotStored)
{
    clerk.StoreDocument("D1", {FirstLine});
    Sql(QString("UPDATE %1 SET %2HDAT='2020-01-02'").arg(Headers(), window.table));
    const Table stored = notes::Everything();
    clerk.TypeLine(2, SecondLine);
    // The whole grid is kept, to show first that the refusal leaves the typing and later that the
    // stored lines read the same.
    const Table typed = Clerk::Rows(clerk.Lines());
    EXPECT_EQ(clerk.Save(), ChangedElsewhere);
    EXPECT_EQ(notes::Everything(), stored);
    EXPECT_EQ(Clerk::Rows(clerk.Lines()), typed);

    clerk.ClickCell(clerk.List(), 1);
    EXPECT_EQ(clerk.Lines().LastRow(), 2) << "the stored line and the entry row";
    // The click has dropped the refused line, so it is typed again, this time on top of the note
    // as it is stored.
    clerk.TypeLine(2, SecondLine);
    EXPECT_EQ(clerk.Save(), "");
    clerk.Reopen();
    EXPECT_EQ(Clerk::Rows(clerk.Lines()), typed);
    EXPECT_EQ(clerk.Fields().at(1), "2020-01-02");
    EXPECT_THAT(Audit(), IsEmpty());
}

TEST_P(EveryDocumentOnTwoWorkstations, AClickOnTheNotesRowShowsALineThatAnotherWorkstationChanged)
{
    clerk.StoreDocument("D1", {FirstLine, SecondLine});
    // Only a line changes, so the header that this window read is still the stored one.
    Sql(QString("UPDATE %1 SET %2BZ='别处改过' WHERE %2NO=(SELECT MIN(%2NO) FROM %1)").arg(Lines(), window.table));
    const Table stored = notes::Everything();
    // The note's row is already the current one, so the reload has to come from the click itself
    // and not from a change of row.
    ASSERT_EQ(clerk.List().Row(), 1);
    clerk.ClickCell(clerk.List(), 1);
    EXPECT_EQ(clerk.LineColumn("备注").at(0), "别处改过");

    clerk.Enter(2, "备注", "这里改的");
    // The save goes through without a refusal because the click also renewed what the window
    // compares with the database.
    EXPECT_EQ(clerk.Save(), "");
    EXPECT_NE(notes::Everything(), stored);
    clerk.Reopen();
    EXPECT_THAT(clerk.LineColumn("备注"), ElementsAre("别处改过", "这里改的", ""));
    EXPECT_THAT(Audit(), IsEmpty());
}

// A click on the current row must not throw away unsaved typing. Here no save was refused, and
// that is the difference from the test that follows.
TEST_P(EveryDocumentOnTwoWorkstations, AClickOnTheNotesRowKeepsWhatWasTypedAndTheSaveStoresIt)
{
    clerk.StoreDocument("D1", {FirstLine, SecondLine});
    clerk.StoreDocument("D2", {FirstLine});
    // Storing D2 left that note on show, so this click turns to D1 before anything is typed.
    clerk.ClickCell(clerk.List(), 1);
    clerk.Fill("Text(0)", "D0"); // still the first in the list
    if (window.HasCombo())
        clerk.Fill("Combo(0)", window.combo.items.last());
    clerk.Enter(2, "备注", "这里改的");
    // Takes header fields and line cells together, so one comparison covers all that was typed,
    // after the click as well as after the reopening.
    const auto screen = [this] { return std::pair(clerk.Fields(), Clerk::Rows(clerk.Lines())); };
    const auto typed = screen();
    clerk.ClickCell(clerk.List(), 1);
    EXPECT_EQ(screen(), typed);
    EXPECT_EQ(clerk.Save(), "");
    clerk.Reopen();
    EXPECT_EQ(screen(), typed);
    EXPECT_THAT(Audit(), IsEmpty());
}

// A refused save makes the next click on the row reload the note, typing and all. A save or a
// delete that goes through ends that state, and a click then keeps the typing again.
TEST_P(EveryDocumentOnTwoWorkstations, AfterARefusalAClickShowsTheStoredNoteAndTheNextSaveWorks)
{
    clerk.StoreDocument("D1", {FirstLine, SecondLine});
    Sql(QString("UPDATE %1 SET %2HDAT='2020-01-02'").arg(Headers(), window.table));
    // The stored remark is read before it is typed over, so that the click can be shown to bring
    // it back.
    const QString remark = clerk.Cell(1, "备注");
    clerk.Enter(1, "备注", "这里改的");
    EXPECT_EQ(clerk.Save(), ChangedElsewhere);
    EXPECT_EQ(clerk.Cell(1, "备注"), "这里改的");
    clerk.ClickCell(clerk.List(), 1);
    EXPECT_EQ(clerk.Fields().at(1), "2020-01-02");
    EXPECT_EQ(clerk.Cell(1, "备注"), remark);
    clerk.Enter(1, "备注", "这里改的");
    EXPECT_EQ(clerk.Save(), "");
    clerk.Enter(1, "备注", "又改的");
    clerk.ClickCell(clerk.List(), 1);
    EXPECT_EQ(clerk.Cell(1, "备注"), "又改的") << "the save that went through ends the refusal";

    // So does a delete that goes through.
    clerk.Fill("Text(0)", " ");
    // A blank number is a refusal of another kind, and it leaves the header with unsaved typing
    // while the line is deleted.
    EXPECT_EQ(clerk.Save(), window.numberName + "不能为空！");
    EXPECT_EQ(clerk.DeleteLine(2), "");
    clerk.Enter(1, "备注", "删后改的");
    clerk.ClickCell(clerk.List(), 1);
    EXPECT_EQ(clerk.Cell(1, "备注"), "删后改的") << "the delete that went through ends the refusal";
    // The blank number is still in its box: neither the delete nor the click reloaded the header.
    EXPECT_EQ(clerk.Fields().front(), " ");
    clerk.Reopen();
    // Reopening drops the unsaved remark and shows the last one that a save stored.
    EXPECT_EQ(clerk.Cell(1, "备注"), "这里改的");
    EXPECT_EQ(clerk.Fields().at(1), "2020-01-02");

    // A note deleted elsewhere leaves the list at a click, and at a delete, which says so.
    const auto deleteElsewhere = [this](const QString& number) {
        Call(Headers() + "_DELETE",
             {Sql(QString("SELECT %1HNO FROM %2 WHERE %1HDOCNO=?").arg(window.table, Headers()), {number})[0][0]
                  .toDouble()});
    };
    clerk.StoreDocument("D2", {FirstLine, SecondLine});
    clerk.StoreDocument("D3", {FirstLine});
    deleteElsewhere("D3");
    // D3 was stored last and is on show. The delete finds it gone, says so, takes it off the list
    // and turns to D2.
    EXPECT_EQ(clerk.DeleteLine(1), "该单据已被其他工作站删除！");
    EXPECT_THAT(clerk.ListedNumbers(), ElementsAre("D1", "D2"));
    EXPECT_EQ(clerk.Fields().front(), "D2");
    deleteElsewhere("D2");
    EXPECT_EQ(clerk.DeleteDocument(), "该单据已被其他工作站删除！");
    EXPECT_THAT(clerk.ListedNumbers(), ElementsAre("D1"));
    EXPECT_EQ(clerk.Fields().front(), "D1");
    deleteElsewhere("D1");
    clerk.ClickCell(clerk.List(), 1);
    // A last row of 0 means that the list has no note left; fields and lines have to be emptied
    // with it.
    EXPECT_EQ(clerk.List().LastRow(), 0);
    EXPECT_EQ(clerk.Fields().front(), "");
    EXPECT_EQ(Clerk::Rows(clerk.Lines()), clerk.Case().LineGrid({}));
    EXPECT_THAT(Audit(), IsEmpty());
}

/// What each workstation does to one note in the cases that the program once got wrong.
struct StaleCase {
    // Opens the window, and also prints the case through PrintTo.
    const char* tag;
    /// The note as this window stores it: the combo's item, then each line's cells by caption.
    QString combo;
    // One inner vector for each line, in grid order; its pairs are entered in the order given
    // here, so the goods code comes first.
    std::vector<std::vector<std::pair<QString, QString>>> lines;
    /// The other workstation loads the stored note, changes it and saves.
    std::function<void()> elsewhere;
    /// What this window then types into the first line, and what the cell and the combo show once the note is shown
    /// again.
    std::pair<QString, QString> typed;
    // Names a cell that tells the reloaded note from the typed one: the other's change where it
    // lies in the line, else the old value of the typed cell.
    std::pair<QString, QString> shownAgain;
    // A list and not a string, so that a window without a combo can expect no field at all after
    // number and date.
    QStringList comboShownAgain;
    /// What the database holds once this window has saved.
    QString query;
    // The rows must hold both changes, the other workstation's and this window's.
    Table stored;
};

void PrintTo(const StaleCase& stale, std::ostream* out)
{
    *out << stale.tag;
}

const std::vector<StaleCase>& StaleCases()
{
    static const std::vector<StaleCase> cases{
        {"FRMKCPDD",
         "原料库",
         {{{"货物编码", "A1"}, {"实盘数量", "10"}, {"盘点差异原因", "盘点误差"}},
          {{"货物编码", "A2"}, {"实盘数量", "5"}, {"盘点差异原因", "盘点误差"}}},
         [] {
             // The other workstation moves the whole count to 成品库. This window then changes the
             // first quantity from 10 to 11, and both lines have to end up in 成品库, the second
             // still with 5.
             KcPddh note;
             note.Requery("N1");
             note.SetKcPddh_HwCkMc("成品库");
             note.Save();
         },
         {"实盘数量", "11"},
         {"实盘数量", "10"},
         {"成品库"},
         "SELECT HWCKMC,HWBMCODE,KCPDDQTY2 FROM KCPDDREC,HWCKREC,HWBMREC WHERE HWCKNO=KCPDD_HWCKNO AND "
         "HWBMNO=KCPDD_HWBMNO ORDER BY KCPDDNO",
         {{"成品库", "A1", "11"}, {"成品库", "A2", "5"}}},
        {"FRMKCBFD",
         "原料库",
         {{{"货物编码", "A1"}, {"报废数量", "3"}, {"报废原因", "破损"}},
          {{"货物编码", "A2"}, {"报废数量", "4"}, {"报废原因", "过期"}}},
         [] {
             // The warehouse changes in the header, but the query reads it from the lines, so a
             // save that put 原料库 back into a line would be seen.
             KcBfdh note;
             note.Requery("N1");
             note.SetKcBfdh_HwCkMc("成品库");
             note.Save();
         },
         {"报废数量", "2"},
         {"报废数量", "3"},
         {"成品库"},
         "SELECT HWCKMC,HWBMCODE,KCBFDQTY FROM KCBFDREC,HWCKREC,HWBMREC WHERE HWCKNO=KCBFD_HWCKNO AND "
         "HWBMNO=KCBFD_HWBMNO ORDER BY KCBFDNO",
         {{"成品库", "A1", "2"}, {"成品库", "A2", "4"}}},
        {"FRMXSSOD",
         "K1",
         {{{"货物编码", "A1"}, {"数量", "22"}, {"单价", "0.5"}}},
         [] {
             // The quantity goes from 22 to 30 elsewhere and the price from 0.5 to 0.6 here. The
             // amount must be 30 × 0.6 = 18; the old quantity would give 13.2.
             XsSodh order;
             order.Requery("N1");
             // The lines are counted from 1, so this is the only line of the order.
             order.XsSods()[1].SetXsSodQty(30);
             order.Save();
         },
         {"单价", "0.6"},
         {"数量", "30"},
         {"K1"},
         "SELECT XSSODQTY,XSSODPRICE,XSSODAMT FROM XSSODREC",
         {{"30", "0.6", "18"}}},
        {"FRMKCDBD",
         "",
         {{{"货物编码", "A1"}, {"来源仓库", "原料库"}, {"目的仓库", "成品库"}, {"数量", "5"}}},
         [] {
             // This window has no combo, and the change lies in the line's target warehouse.
             // Source and target are then both 原料库, which is why the query joins the warehouse
             // table twice.
             KcDbdh transfer;
             transfer.Requery("N1");
             transfer.KcDbds()[1].SetKcDbd_ToHwCkMc("原料库");
             transfer.Save();
         },
         {"数量", "6"},
         {"目的仓库", "原料库"},
         {},
         "SELECT A.HWCKMC,B.HWCKMC,KCDBDQTY FROM KCDBDREC,HWCKREC A,HWCKREC B WHERE A.HWCKNO=KCDBD_FROMHWCKNO AND "
         "B.HWCKNO=KCDBD_TOHWCKNO",
         {{"原料库", "原料库", "6"}}},
    };
    return cases;
}

class NoteOnTwoWorkstations : public DocumentCase<StaleCase> {
protected:
    const StaleCase& stale = given;
};
INSTANTIATE_TEST_SUITE_P(, NoteOnTwoWorkstations, testing::Combine(testing::ValuesIn(StaleCases()), BothEngines()),
                         CaseAndEngineName());

// Stores a note, lets the other workstation change it through the record classes, and checks that
// the first save is refused and that the second, after a click, keeps both changes.
TEST_P(NoteOnTwoWorkstations, NeitherUndoesTheOthersSaveNorLeavesANoteThatNoWindowShows)
{
    clerk.Open(stale.tag);
    clerk.Press("新增");
    // Each elsewhere loads its note by this number, so the two have to agree.
    clerk.Type("N1");
    if (!stale.combo.isEmpty())
        clerk.Fill("Combo(0)", stale.combo);
    for (int row = 1; const auto& line : stale.lines) {
        for (const auto& [caption, text] : line)
            clerk.Enter(row, caption, text);
        ++row;
    }
    // Stops the test at once on failure, since the other workstation would have no note to load.
    ASSERT_EQ(clerk.Save(), "");
    const Table savedHere = notes::Everything();

    stale.elsewhere();
    const Table stored = notes::Everything(); // with the stock that the other workstation's save moved
    // Makes sure that the other workstation really changed something; otherwise the refusal below
    // would have no cause.
    ASSERT_NE(stored, savedHere);

    clerk.Enter(1, stale.typed.first, stale.typed.second);
    EXPECT_EQ(clerk.Save(), ChangedElsewhere);
    EXPECT_EQ(notes::Everything(), stored);
    EXPECT_EQ(clerk.Cell(1, stale.typed.first), stale.typed.second);

    clerk.ClickCell(clerk.List(), 1);
    EXPECT_EQ(clerk.Cell(1, stale.shownAgain.first), stale.shownAgain.second);
    clerk.Enter(1, stale.typed.first, stale.typed.second);
    EXPECT_EQ(clerk.Save(), "");
    EXPECT_EQ(Sql(stale.query), stale.stored);
    EXPECT_THAT(Audit(), IsEmpty()) << "the stock is what the stored notes explain";
    // The first two fields are number and date, so what is left is the combo's text, or nothing.
    EXPECT_EQ(clerk.Fields().mid(2), stale.comboShownAgain);
}

} // namespace
} // namespace tamvo::test
