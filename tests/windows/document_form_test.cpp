/*
 * Works the document windows as an operator would, by keys and clicks, and compares what the
 * screen shows, what the message boxes said and what plain SQL finds in the tables. The suites
 * with parameters run the same steps over a table of window descriptions, which supplies captions,
 * sample lines, refused inputs and expected stock; some run on both database engines. Behaviour
 * that the windows share is tried on a single window. A save hands back the message it caused,
 * empty for success, and reopening the window shows what was really stored.
 */
#include "base/date_text.h"
#include "db/transaction.h"
#include "session/session.h"
#include "support/checks.h"
#include "support/clerk.h"
#include "support/query_log.h"
#include "support/test_database.h"
#include "ui/grid.h"
#include "ui/messages.h"
#include "windows/document_windows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QModelIndex>
#include <QPoint>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

namespace tamvo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class EveryDocumentWindow : public InEachDocumentWindow {
protected:
    /// The fields, or the list row, of a document that has the combo's item of this index.
    QStringList Header(const QString& number, const QString& date, int item) const
    {
        // For a window without a combo the list of items is empty, and mid then adds nothing, so
        // the header has two texts instead of three.
        return QStringList{number, date} + window.combo.items.mid(item, 1);
    }

    // Gives the goods code of each stored line in the order of the line numbers, one code to a
    // row. There is no filter by document, so the tests that use it keep a single document stored.
    Table StoredLines() const
    {
        return Sql(
            QString("SELECT HWBMCODE FROM %1REC,HWBMREC WHERE HWBMNO=%1_HWBMNO ORDER BY %1NO").arg(window.table));
    }
};

// Adds nothing to its base. GoogleTest ties parameters to the fixture's type, so a type of its own
// lets these tests run on both engines, while those of the base run on the embedded one alone.
class EveryStoringWindow : public EveryDocumentWindow {};

INSTANTIATE_TEST_SUITE_P(, EveryDocumentWindow,
                         testing::Combine(testing::ValuesIn(WindowCases()), testing::Values(Engine::Embedded)),
                         CaseAndEngineName());
INSTANTIATE_TEST_SUITE_P(, EveryStoringWindow, testing::Combine(testing::ValuesIn(WindowCases()), BothEngines()),
                         CaseAndEngineName());

TEST_P(EveryStoringWindow, StoredCodesAndNamesThatEndInAnotherBlankStillReadAsThemselves)
{
    clerk.StoreDocument("D1");
    // As an earlier release stored them, typed in the full-width mode of an input method.
    for (const auto& [table, column] : {std::pair{"HWBMREC", "HWBMCODE"},
                                        {"HWCKREC", "HWCKMC"},
                                        {"KHREC", "KHCODE"},
                                        {"HWPDRCREC", "HWPDRCMC"},
                                        {"HWBFRCREC", "HWBFRCMC"}})
        Sql(QString("UPDATE %1 SET %2=%2 || '\u3000'").arg(table, column));
    // Reopening makes the window read the names with the blank at their end. The save must then
    // find each of them again, although the operator changed nothing but a remark.
    clerk.Reopen();
    const Table stored = Sql(QString("SELECT * FROM %1REC").arg(window.table));
    clerk.Enter(1, "备注", "改过");
    EXPECT_EQ(clerk.Save(), "");
    const Table saved = Sql(QString("SELECT * FROM %1REC").arg(window.table));
    // As many rows as before but with other contents: the save has changed the line in place and
    // not added a second one.
    EXPECT_EQ(saved.size(), stored.size());
    EXPECT_NE(saved, stored);
    EXPECT_THAT(clerk.LineColumn("备注"), ElementsAre("改过", ""));
}

TEST_P(EveryStoringWindow, EntersChangesShowsAgainAndDeletesADocument)
{
    const auto expectShown = [this](const QStringList& header, const Table& lines) {
        EXPECT_EQ(Clerk::Rows(clerk.List()), Table{header});
        EXPECT_EQ(clerk.Fields(), header);
        EXPECT_EQ(Clerk::Rows(clerk.Lines()), lines);
    };
    // Compares the screen twice. The first look shows what the window made of the save by itself,
    // the second what comes back from the database after reopening. A difference between the two
    // would mean that the window shows something that was not stored.
    const auto saveAndExpect = [&](const QStringList& header, const Table& lines, const QStringList& stock) {
        SCOPED_TRACE(header.first().toStdString());
        EXPECT_EQ(clerk.Save(), "");
        expectShown(header, lines);
        clerk.Reopen();
        expectShown(header, lines);
        EXPECT_EQ(clerk.QueryStock(), stock);
    };

    // An apostrophe ends a string in SQL, so a number that holds one arrives whole only if the
    // text is passed or quoted properly.
    clerk.TypeDocument("单'1", {FirstLine, SecondLine});
    clerk.Fill("Dtp(0)", "2024-02-29");
    EXPECT_THAT(clerk.QueryStock(), IsEmpty());
    saveAndExpect(Header("单'1", "2024-02-29", 0), window.LineGrid({FirstLine, SecondLine}), window.stockEntered);
    // Saving once more with nothing changed must leave the document and the stock as they are; a
    // save that booked its quantities again would double the stock.
    saveAndExpect(Header("单'1", "2024-02-29", 0), window.LineGrid({FirstLine, SecondLine}), window.stockEntered);

    // Number, date, combo and first line all change in one save. The expected header takes the
    // combo item of index 1 while the test picks the last one, so the list has to hold exactly two
    // items.
    clerk.Fill("Text(0)", "单2");
    clerk.Fill("Dtp(0)", "2023-12-31");
    if (window.HasCombo())
        clerk.Fill("Combo(0)", window.combo.items.last());
    clerk.TypeLine(1, ChangedLine);
    saveAndExpect(Header("单2", "2023-12-31", 1), window.LineGrid({ChangedLine, SecondLine}), window.stockChanged);

    EXPECT_EQ(clerk.DeleteLine(1), "");
    EXPECT_EQ(StoredLines(), Table{{"B1"}});
    // The filter keeps the stock entries that contain B1, the goods of the line that is left. What
    // the deleted line had moved must be gone from the stock.
    EXPECT_EQ(clerk.QueryStock(), window.stockChanged.filter("B1"));

    EXPECT_EQ(clerk.DeleteDocument(), "");
    EXPECT_THAT(clerk.ListedNumbers(), IsEmpty());
    EXPECT_EQ(clerk.Text("Text(0)"), "");
    EXPECT_EQ(Clerk::Rows(clerk.Lines()), window.LineGrid({}));
    EXPECT_THAT(clerk.StoredNumbers(), IsEmpty());
    EXPECT_THAT(StoredLines(), IsEmpty());
    EXPECT_THAT(clerk.QueryStock(), IsEmpty());
}

TEST_P(EveryStoringWindow, AFailedSaveStoresNothingKeepsTheTypingAndCanBeRepeated)
{
    clerk.TypeDocument("D1", {FirstLine, SecondLine});
    const QStringList typed = clerk.Fields();
    // Looks at both sides of a failed save: the database and the list hold nothing of the
    // document, while the fields and lines still show what was typed.
    const auto expectNothingHappened = [&] {
        EXPECT_THAT(clerk.StoredNumbers(), IsEmpty());
        EXPECT_THAT(StoredLines(), IsEmpty());
        EXPECT_THAT(clerk.QueryStock(), IsEmpty());
        EXPECT_THAT(clerk.ListedNumbers(), IsEmpty());
        EXPECT_EQ(clerk.Fields(), typed);
        EXPECT_EQ(Clerk::Rows(clerk.Lines()), window.LineGrid({FirstLine, SecondLine}));
    };

    const QString insertOfALine = "INSERT ON " + window.table + "REC";
    // Goods number 3 is B1, which stands in the second line. By the time it is refused, a save
    // that writes the lines in order has already written the header and the first line, so both
    // have to be taken back.
    database.Break(insertOfALine, "NEW." + window.table + "_HWBMNO = 3");
    EXPECT_EQ(clerk.Save(), InjectedRefusal);
    expectNothingHappened();
    database.Repair();

    // A commit that fails for a reason that no procedure gives is a fault.
    database.BreakCommit(insertOfALine);
    QString shown;
    // The fault is collected here instead of failing the test. The pattern allows both ways of
    // writing the words, since the two engines do not report a broken foreign key alike.
    EXPECT_THAT(InternalFaults([&] { shown = clerk.Save(); }),
                ElementsAre(testing::ContainsRegex("FOREIGN KEY|foreign key")));
    EXPECT_EQ(shown, InternalFault);
    expectNothingHappened();
    database.Repair();

    // So is a transaction that the program has left open, inside which the save cannot begin its own.
    {
        // The transaction lives until the end of this block. It has to be gone before the last
        // save of the test, which must be able to begin its own.
        const Transaction leftOpen(*JxcDb::gConn);
        EXPECT_THAT(InternalFaults([&] { shown = clerk.Save(); }), ElementsAre(HasSubstr("transaction")));
        EXPECT_EQ(shown, InternalFault);
    }
    expectNothingHappened();

    EXPECT_EQ(clerk.Save(), "");
    EXPECT_EQ(Clerk::Rows(clerk.List()), Table{typed});
    EXPECT_EQ(StoredLines(), (Table{{"A1"}, {"B1"}}));
    EXPECT_EQ(clerk.QueryStock(), window.stockEntered);
}

TEST_P(EveryStoringWindow, AStoredDocumentGoesWithItsLastLineRow)
{
    // Both documents have a single line, and D2 is the one shown. Deleting its line therefore
    // removes the header too, and the window falls back to D1.
    clerk.StoreDocument("D1");
    clerk.StoreDocument("D2");

    EXPECT_EQ(clerk.DeleteLine(1), "");
    EXPECT_THAT(clerk.ListedNumbers(), ElementsAre("D1"));
    EXPECT_THAT(clerk.StoredNumbers(), ElementsAre("D1"));
    EXPECT_EQ(clerk.Text("Text(0)"), "D1");

    // Also where that last line was never saved.
    clerk.TypeLine(2, SecondLine);
    // Row 1 is the stored line. Once it is deleted, the header is still stored and the unsaved
    // line moves up to row 1, so the second deletion takes that one and, with it, the document.
    EXPECT_EQ(clerk.DeleteLine(1), "");
    EXPECT_THAT(clerk.StoredNumbers(), ElementsAre("D1"));
    EXPECT_EQ(clerk.DeleteLine(1), "");
    EXPECT_THAT(clerk.ListedNumbers(), IsEmpty());
    EXPECT_THAT(clerk.StoredNumbers(), IsEmpty());
    EXPECT_THAT(clerk.QueryStock(), IsEmpty());
    EXPECT_EQ(clerk.Save(), "请先新增单据！");
}

/// As when the server stops: the read of the chosen note's lines fails. Until another note is shown, the note that
/// the fields show stays current, with its row marked and what was typed, so that a save stores only that note.
TEST_P(EveryStoringWindow, ANoteThatCannotBeShownLeavesTheShownNoteCurrentWithWhatWasTyped)
{
    const QString lines = window.table + "REC";
    // The server refuses the read of every row, as it refuses a statement once it is stopped. The embedded file
    // cannot be made to refuse a read, so there the table goes, which is a fault.
    const bool onServer = std::get<Engine>(GetParam()) == Engine::PostgreSql;
    // Breaks the read of the lines, clicks the row, and mends the table again before anything is
    // checked. The steps that follow need a working table, and a failed expectation must not leave
    // it broken for them.
    const auto choosingFails = [&](int row) {
        if (onServer) {
            Sql(QString("CREATE FUNCTION REFUSE() RETURNS boolean LANGUAGE plpgsql AS "
                        "'BEGIN RAISE EXCEPTION ''%1''; END'")
                    .arg(InjectedRefusal));
            Sql(QString("CREATE POLICY REFUSED ON %1 USING (REFUSE())").arg(lines));
            Sql(QString("ALTER TABLE %1 ENABLE ROW LEVEL SECURITY").arg(lines));
            // PostgreSQL exempts a table's owner from its row policies unless they are forced, and
            // the reads would then go through.
            Sql(QString("ALTER TABLE %1 FORCE ROW LEVEL SECURITY").arg(lines));
        } else {
            Sql(QString("ALTER TABLE %1 RENAME TO HIDDEN").arg(lines));
        }
        const auto faults = InternalFaults([&] { clerk.ClickCell(clerk.List(), row); });
        if (onServer) {
            Sql(QString("ALTER TABLE %1 DISABLE ROW LEVEL SECURITY").arg(lines));
            Sql(QString("DROP POLICY REFUSED ON %1").arg(lines));
            Sql("DROP FUNCTION REFUSE");
        } else {
            Sql(QString("ALTER TABLE HIDDEN RENAME TO %1").arg(lines));
        }
        EXPECT_EQ(clerk.Messages(), onServer ? InjectedRefusal : InternalFault);
        // An ASSERT inside a lambda leaves just the lambda. It guards the line below, which reads
        // the first fault and needs one to be there; on the server a refusal is expected and no
        // fault at all.
        ASSERT_EQ(faults.size(), onServer ? 0 : 1);
        if (!onServer) {
            EXPECT_TRUE(QString::fromStdString(faults.front()).toUpper().contains(lines)) << faults.front();
        }
    };
    // The marked row, the header fields and the lines in one value, so that a single comparison
    // shows whether a failed click has disturbed any of them.
    const auto screen = [this] { return std::tuple(clerk.List().Row(), clerk.Fields(), Clerk::Rows(clerk.Lines())); };
    const auto remarks = [&] {
        return Sql(
            QString("SELECT %1HDOCNO,%1BZ FROM %1HREC,%2 WHERE %1HNO=%1_%1HNO ORDER BY %1NO").arg(window.table, lines));
    };
    clerk.StoreDocument("D1");
    clerk.StoreDocument("D2", {FirstLine, SecondLine});
    // D1 and the first line of D2 are made from the same sample line, so this one remark stands
    // for both in the table expected further down.
    const QString remark = remarks().front().back();

    clerk.Enter(2, "备注", "这里改的");
    const auto typed = screen();
    ASSERT_EQ(std::get<0>(typed), 2);
    choosingFails(1);
    EXPECT_EQ(screen(), typed);
    // The save must write to D2, whose fields are shown, and not to D1, whose row was clicked.
    // Just the second line of D2 may carry the new remark.
    EXPECT_EQ(clerk.Save(), "");
    EXPECT_EQ(remarks(), (Table{{"D1", remark}, {"D2", remark}, {"D2", "这里改的"}}));

    // A new note too, which has no row: the row that was marked stays so.
    clerk.TypeDocument("D3");
    const auto typedNew = screen();
    choosingFails(1);
    EXPECT_EQ(screen(), typedNew);
    EXPECT_EQ(clerk.Save(), "");
    EXPECT_THAT(clerk.ListedNumbers(), ElementsAre("D1", "D2", "D3"));
    // One line of D1, two of D2 and one of D3: the new document was added, and nothing was written
    // over an older one.
    EXPECT_EQ(remarks().size(), 4);
    EXPECT_EQ(clerk.List().Row(), 3);

    // A click on the row of a note changed elsewhere reads it again; where its lines then cannot be read, the fields
    // keep what was typed over what was read, which a save must not write over the change.
    clerk.ClickCell(clerk.List(), 2);
    clerk.Enter(2, "备注", "又改的");
    const auto typedAgain = screen();
    const Table stored = remarks();
    // Changes the header past the window, as another workstation would. The click that follows can
    // read this new date but not the lines.
    Sql(QString("UPDATE %1HREC SET %1HDAT = '2020-01-02' WHERE %1HDOCNO = 'D2'").arg(window.table));
    choosingFails(2);
    EXPECT_EQ(screen(), typedAgain);
    // The refusal shows that the window still measures the save against what it had read before
    // the change. A click that succeeds brings the new date to the screen, and after that the save
    // goes through.
    EXPECT_EQ(clerk.Save(), "该单据已被其他工作站修改，请重新选择该单据，看过之后再改！");
    EXPECT_EQ(remarks(), stored);
    clerk.ClickCell(clerk.List(), 2);
    EXPECT_EQ(clerk.Text("Dtp(0)"), "2020-01-02");
    EXPECT_EQ(clerk.Save(), "");
}

TEST_P(EveryStoringWindow, RefusesABlankDateInItsOwnWordsAndReadsOneWithInvisibleCharacters)
{
    const QString blankDate = window.dateName + "不能为空！";
    const auto storedDates = [this] { return Sql(QString("SELECT %1HDAT FROM %1HREC").arg(window.table)); };

    // Pasted with direction marks, a zero-width space and a word joiner around and inside it.
    clerk.TypeDocument("D1");
    // Without the invisible characters the text is 2025-01-05, and that is what must be stored.
    clerk.Fill("Dtp(0)", "\u200E2025-\u200B01-05\u2060\u200F");
    EXPECT_EQ(clerk.Save(), "");
    EXPECT_EQ(storedDates(), Table{{"2025-01-05"}});

    // Spaces, the ideographic space of a full-width input method, and invisible characters alone name no day.
    for (const QString blank : {"", "   ", "\u3000", " \u200B\u2060 "}) {
        SCOPED_TRACE(blank.toStdString());
        clerk.Fill("Dtp(0)", blank);
        EXPECT_EQ(clerk.Save(), blankDate);
        EXPECT_EQ(clerk.Text("Dtp(0)"), blank);
    }
    // The same rule for a document that is not stored yet: nothing of D2 may reach the database.
    clerk.TypeDocument("D2");
    clerk.Fill("Dtp(0)", "\u200B");
    EXPECT_EQ(clerk.Save(), blankDate);
    EXPECT_THAT(clerk.StoredNumbers(), ElementsAre("D1"));
    EXPECT_EQ(storedDates(), Table{{"2025-01-05"}});
}

TEST_P(EveryDocumentWindow, OffersItsListItsChoicesAndItsTabOrder)
{
    EXPECT_EQ(Clerk::Captions(clerk.List()), window.listCaptions);
    QStringList items;
    // A window without a combo leaves the list empty, which is also what its description holds.
    if (const auto* combo = clerk.Window().findChild<QComboBox*>()) {
        for (int index = 0; index < combo->count(); ++index)
            items << combo->itemText(index);
    }
    EXPECT_EQ(items, window.combo.items);

    // One press a control, the date picker's too, and round again.
    QStringList visited;
    for (int press = 0; press < window.tabOrder.size(); ++press) {
        const auto* button = qobject_cast<QPushButton*>(clerk.Window().focusWidget());
        // Buttons are recorded by their caption up to the first bracket, so the shortcut letter
        // does not matter; other controls go by the name the clerk gives them.
        visited << (button ? button->text().section('(', 0, 0) : clerk.FocusedControl());
        clerk.Key(Qt::Key_Tab);
    }
    EXPECT_EQ(visited, window.tabOrder);
    EXPECT_EQ(clerk.FocusedControl(), window.tabOrder.first());
}

TEST_P(EveryDocumentWindow, TakesTypingOnlyInTheCellsThatAreMeantForIt)
{
    // Escape drops the edit again, so the probe leaves the cell as it was. The comparison at the
    // end of the test relies on this.
    const auto takesTyping = [this](int row, const ColumnCase& column) {
        clerk.ClickCell(clerk.Lines(), row, clerk.Col(column.caption));
        clerk.Type("7");
        const bool editing = clerk.Lines().IsEditing();
        clerk.Key(Qt::Key_Escape);
        return editing;
    };

    for (const ColumnCase& column : window.columns)
        EXPECT_FALSE(takesTyping(1, column)) << column.caption.toStdString() << " without a document";

    clerk.TypeDocument("D1");
    for (const ColumnCase& column : window.columns) {
        SCOPED_TRACE(column.caption.toStdString());
        // Row 1 is a line and row 2 the entry row beneath it. A column typed on lines takes text
        // in row 1 and refuses it in row 2; one typed on every row takes it in both.
        EXPECT_EQ(takesTyping(1, column), column.typed != ColumnCase::Nowhere);
        EXPECT_EQ(takesTyping(2, column), column.typed == ColumnCase::OnEveryRow);
    }
    EXPECT_EQ(Clerk::Rows(clerk.Lines()), window.LineGrid({FirstLine}));
}

TEST_P(EveryDocumentWindow, RefusesBadHeaderFieldsFromTopToBottom)
{
    clerk.StoreDocument("D1");
    clerk.Press("新增");
    // The button has put the focus into the number box, so the blanks are typed there without a
    // click. From here on each step mends just the field that was refused last, and the next
    // message shows which check follows: number, date, combo, then the missing lines.
    clerk.Type("  ");
    EXPECT_EQ(clerk.Save(), window.numberName + "不能为空！");
    // Blanks around a number and small letters do not make it another one: " d1 " counts as the
    // stored D1.
    clerk.Fill("Text(0)", " d1 ");
    EXPECT_EQ(clerk.Save(), window.numberName + "已经存在！");
    clerk.Fill("Text(0)", "D2");
    clerk.Fill("Dtp(0)", " ");
    EXPECT_EQ(clerk.Save(), window.dateName + "不能为空！");
    clerk.Fill("Dtp(0)", "2024-02-29");
    for (const BadInput& bad : window.combo.refused) {
        clerk.Fill("Combo(0)", bad.text);
        EXPECT_EQ(clerk.Save(), bad.message);
        EXPECT_EQ(clerk.Text("Combo(0)"), bad.text);
    }
    if (window.HasCombo())
        clerk.Fill("Combo(0)", window.combo.items.first());
    EXPECT_EQ(clerk.Save(), "单据无明细行，不能存盘！");

    EXPECT_THAT(clerk.ListedNumbers(), ElementsAre("D1"));
    EXPECT_THAT(clerk.StoredNumbers(), ElementsAre("D1"));
}

TEST_P(EveryDocumentWindow, RefusesBadCellsAtOnceAndAgainAtTheSaveFromLeftToRight)
{
    clerk.TypeDocument("D1");
    QStringList expected = window.LineGrid({FirstLine}).front();
    for (const ColumnCase& column : window.columns) {
        for (const BadInput& bad : column.refused) {
            clerk.Enter(1, column.caption, bad.text);
            EXPECT_EQ(clerk.Messages(), bad.message);
            // Columns count from 1, the list from 0. The expected row gathers the bad texts,
            // because a refused text stays in its cell and the next one joins it.
            expected[clerk.Col(column.caption) - 1] = bad.text;
            EXPECT_EQ(Clerk::Rows(clerk.Lines()).front(), expected);
        }
    }

    for (const ColumnCase& column : window.columns) {
        if (column.refused.empty())
            continue;
        // Every column that can refuse still holds its last bad text, so the save names the
        // leftmost of them. Putting the sample text back lets the next save get as far as the next
        // column, which proves the order column by column.
        EXPECT_EQ(clerk.Save(), column.refused.back().message);
        EXPECT_THAT(clerk.StoredNumbers(), IsEmpty());
        clerk.Enter(1, column.caption, column.samples[FirstLine]);
    }
    EXPECT_EQ(clerk.Save(), "");
    clerk.Reopen();
    EXPECT_EQ(Clerk::Rows(clerk.Lines()), window.LineGrid({FirstLine}));
}

TEST_P(EveryDocumentWindow, OpensWithTheSameFewQueriesHoweverLongItsListIs)
{
    clerk.StoreDocument("D1", {FirstLine, SecondLine});
    QueryLog log;
    clerk.Reopen();
    const QStringList forOne = log.Take();
    // The combo's items, the list, what the database holds of the first document's header, its lines and each line's
    // goods.
    EXPECT_EQ(forOne.size(), window.HasCombo() ? 6 : 5) << forOne.join('\n').toStdString();

    // More copies of the header than 16 bits can count.
    const QString others = Sql(QString("SELECT group_concat(name) FROM pragma_table_info('%1HREC') "
                                       "WHERE name NOT IN ('%1HDOCNO', '%1HNO')")
                                   .arg(window.table))[0][0];
    // N runs from 100001 to 140000, and the one stored header is copied for each, which gives
    // 40000 copies. The list then has 40001 rows, with D1 first and E140000 last, beyond the 32767
    // of a signed 16-bit number.
    Sql(QString("WITH RECURSIVE COPIES(N) AS (SELECT 100001 UNION ALL SELECT N + 1 FROM COPIES WHERE N < 140000) "
                "INSERT INTO %1HREC (%1HDOCNO, %2) SELECT 'E' || N, %2 FROM COPIES, %1HREC")
            .arg(window.table, others));
    // Empties the log, so that the statements that filled the table are not counted with those of
    // the reopening.
    log.Take();
    clerk.Reopen();
    const QStringList forMany = log.Take();
    ASSERT_EQ(forMany.size(), forOne.size());

    clerk.ClickCell(clerk.List(), 40001);
    EXPECT_EQ(clerk.Text("Text(0)"), "E140000");
}

TEST_P(EveryDocumentWindow, AtItsOwnSizeShowsEveryColumnOfBothGridsWithItsCaption)
{
    clerk.StoreDocument("DOC-2026-12-30-000987654321", {FirstLine, SecondLine});
    // Long names and numbers stand in every column that shows one; a row written past the procedures moves no stock.
    Sql("UPDATE HWCKREC SET HWCKMC = HWCKMC || '及客户退回待检物料暂存仓库（东区二号楼）'");
    Sql("UPDATE HWBMREC SET HWBMMC = HWBMMC || '（不锈钢全螺纹）M12×80 A2-70', HWBMDW = HWBMDW || '（每箱一百）'");
    Sql("UPDATE KHREC SET KHCODE = KHCODE || '-GD-FS-SD-000123'");
    Sql("UPDATE HWPDRCREC SET HWPDRCMC = HWPDRCMC || '（复盘后仍有差异，待查）'");
    Sql("UPDATE HWBFRCREC SET HWBFRCMC = HWBFRCMC || '（运输途中受潮，无法返修）'");
    clerk.Reopen();
    ASSERT_TRUE(Clerk::Rows(clerk.Lines()).front().join(' ').contains("A2-70 ")) << "the long names are missing";

    for (const Grid* grid : {&clerk.List(), &clerk.Lines()}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        // The widths settle while events are processed, so they are awaited here. The captions are
        // measured below only after that, against the final widths.
        EXPECT_TRUE(QTest::qWaitFor([&] { return grid->horizontalHeader()->length() == grid->viewport()->width(); }))
            << grid->horizontalHeader()->length() << " wide in " << grid->viewport()->width();
        const QStringList captions = Clerk::Captions(*grid);
        for (int col = 1; col <= grid->LastCol(); ++col) {
            // The caption is measured in the header's own font, which may differ from that of the
            // cells. Grid columns count from 1, the caption list and Qt's widths from 0.
            const int caption = grid->horizontalHeader()->fontMetrics().horizontalAdvance(captions[col - 1]);
            EXPECT_GE(grid->columnWidth(col - 1), caption) << captions[col - 1].toStdString();
        }
    }
}

/// What the shared form does in the same way for every window is tried on the sales orders.
class DocumentFormTest : public testing::Test {
protected:
    DocumentFormTest() { clerk.Open("FRMXSSOD"); }

    QStringList Goods() const { return clerk.LineColumn("货物编码"); }

    /// Leaves an edit open.
    void StartTyping(int row, const QString& caption, const QString& text)
    {
        clerk.ClickCell(clerk.Lines(), row, clerk.Col(caption));
        clerk.Type(text);
    }

    // Members are initialised before the constructor's body opens the window, so this day is read
    // first. A test that accepts this day or the current one still passes when midnight falls in
    // between. The clerk is declared after the database and is therefore destroyed before it.
    const QDate dayBeforeOpening = QDate::currentDate();
    TestDatabase database;
    DocumentClerk clerk;
};

TEST_F(DocumentFormTest, ButtonsWithNothingToActOnChangeNothing)
{
    clerk.Press("删除行");
    clerk.Press("整单删除");
    EXPECT_EQ(clerk.Save(), "请先新增单据！");

    clerk.StoreDocument("D1");
    clerk.TypeDocument("D2", {SecondLine});
    clerk.ClickCell(clerk.Lines(), 2);
    // Row 2 is the entry row beneath the only line, so there is no line to delete. The answer yes
    // is ready, but no question may come up, and the messages stay empty.
    clerk.Press("删除行", true);
    EXPECT_EQ(clerk.Messages(), "");
    clerk.Press("整单删除", true);
    EXPECT_EQ(clerk.Messages(), "当前单据尚未保存，不能删除！");

    EXPECT_EQ(clerk.Save(), "");
    EXPECT_THAT(clerk.StoredNumbers(), ElementsAre("D1", "D2"));
}

TEST_F(DocumentFormTest, ADocumentCanBeEnteredWithTheKeyboardAlone)
{
    clerk.Key(Qt::Key_A, Qt::AltModifier);
    clerk.Type("D1");
    // Backwards from the number box the focus passes the lines, the list and then the combo. Two
    // Tabs from the combo therefore go by the list and stop in the lines, ready for the first
    // code.
    for (const char* control : {"Flex(0)", "Flex(1)", "Combo(0)"}) {
        clerk.Key(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(clerk.FocusedControl(), control);
    }
    clerk.Type("K1");
    clerk.Key(Qt::Key_Tab);
    clerk.Key(Qt::Key_Tab);
    for (const char* code : {"A1", "B1"}) {
        clerk.Type(code);
        // Three steps right lead from the code past name and unit to the quantity. The first of
        // them also ends the edit of the code. Down then ends the edit of the quantity and goes to
        // the next row, and Home returns to the code column.
        for (int step = 0; step < 3; ++step)
            clerk.Key(Qt::Key_Right);
        clerk.Type("2");
        clerk.Key(Qt::Key_Down);
        clerk.Key(Qt::Key_Home);
    }
    clerk.Key(Qt::Key_S, Qt::AltModifier);

    // Goods 1 and 3 are A1 and B1. No price was typed, so price and amount are stored as 0.
    EXPECT_EQ(Sql("SELECT XSSOD_HWBMNO,XSSODQTY,XSSODPRICE,XSSODAMT FROM XSSODREC ORDER BY XSSODNO"),
              (Table{{"1", "2", "0", "0"}, {"3", "2", "0", "0"}}));
}

TEST_F(DocumentFormTest, ANewDocumentKeepsTheDateAndJoinsTheEndOfTheList)
{
    EXPECT_THAT(QDate::fromString(clerk.Text("Dtp(0)"), Qt::ISODate),
                testing::AnyOf(dayBeforeOpening, QDate::currentDate()));
    clerk.Fill("Dtp(0)", "2024-02-29");
    clerk.StoreDocument("D2");

    clerk.Press("新增");
    EXPECT_THAT(clerk.Fields(), ElementsAre("", "2024-02-29", ""));
    EXPECT_EQ(Clerk::Rows(clerk.Lines()), clerk.Case().LineGrid({}));
    // The new document has no row of its own before it is saved, so the mark stays on D2.
    EXPECT_EQ(clerk.List().Row(), 1);

    // A saved document joins the end of the list, whatever its number: D1 comes after D2. Just the
    // reopening below sorts the list by number, which puts the renamed D0 first.
    clerk.StoreDocument("D1", {SecondLine});
    EXPECT_THAT(clerk.ListedNumbers(), ElementsAre("D2", "D1"));
    EXPECT_EQ(clerk.List().Row(), 2);

    // From now on it is a stored document.
    clerk.Fill("Text(0)", "D0");
    EXPECT_EQ(clerk.Save(), "");
    EXPECT_THAT(clerk.ListedNumbers(), ElementsAre("D2", "D0"));

    clerk.Reopen();
    EXPECT_THAT(clerk.ListedNumbers(), ElementsAre("D0", "D2"));
    EXPECT_THAT(Goods(), ElementsAre("B1", ""));
}

TEST_F(DocumentFormTest, OnlyChoosingADocumentDropsWhatWasNotSaved)
{
    clerk.StoreDocument("D1");
    clerk.StoreDocument("D2", {SecondLine});
    clerk.Fill("Text(0)", "改");
    clerk.TypeLine(1, ChangedLine);
    clerk.TypeLine(2, FirstLine);
    EXPECT_EQ(clerk.Text("Text(0)"), "改");
    EXPECT_THAT(Goods(), ElementsAre("A2", "A1", ""));

    // A click on the note's own row keeps what was typed: nobody has changed the stored note.
    const Table typed = Clerk::Rows(clerk.Lines());
    clerk.ClickCell(clerk.List(), 2, 2);
    EXPECT_EQ(clerk.Text("Text(0)"), "改");
    EXPECT_EQ(Clerk::Rows(clerk.Lines()), typed);

    // A step to the right stays on the same row of the list and reads nothing, so the typing
    // survives. Up moves to D1 and drops it without a question, and Down brings back D2 as it is
    // stored.
    clerk.List().setFocus();
    clerk.Key(Qt::Key_Right);
    EXPECT_EQ(clerk.Text("Text(0)"), "改");
    clerk.Key(Qt::Key_Up);
    EXPECT_EQ(clerk.Text("Text(0)"), "D1");
    clerk.Key(Qt::Key_Down);
    EXPECT_EQ(clerk.Text("Text(0)"), "D2");
    EXPECT_EQ(Clerk::Rows(clerk.Lines()), clerk.Case().LineGrid({SecondLine}));

    // While a new document is shown, a click on the row that is still marked keeps it too; another row drops it.
    clerk.TypeDocument("D3");
    StartTyping(2, "货物编码", "A2");
    clerk.ClickCell(clerk.List(), 2);
    EXPECT_EQ(clerk.Text("Text(0)"), "D3");
    // The click ended the open edit of the code. A2 is known, so the entry row became a line and a
    // new, empty entry row stands beneath it.
    EXPECT_THAT(Goods(), ElementsAre("A1", "A2", ""));
    clerk.ClickCell(clerk.List(), 1);
    EXPECT_EQ(clerk.Text("Text(0)"), "D1");
    EXPECT_EQ(clerk.Save(), "");
    EXPECT_THAT(clerk.StoredNumbers(), ElementsAre("D1", "D2"));

    // Closing asks nothing, and does not even look at an open edit.
    StartTyping(1, "数量", "0");
    clerk.Reopen();
    clerk.ClickCell(clerk.List(), 2);
    EXPECT_EQ(Clerk::Rows(clerk.Lines()), clerk.Case().LineGrid({SecondLine}));
}

TEST_F(DocumentFormTest, OnlyAKnownGoodsCodeTurnsTheEntryRowIntoALine)
{
    clerk.TypeDocument("D1", {});
    // Blanks alone count as no code and bring no message, so the messages read below come from X9
    // alone.
    clerk.Enter(1, "货物编码", "  ");
    clerk.Enter(1, "货物编码", "X9");
    EXPECT_EQ(clerk.Messages(), "录入的货物编码不存在！");
    EXPECT_THAT(Goods(), ElementsAre("X9"));
    EXPECT_EQ(clerk.Save(), "单据无明细行，不能存盘！");

    clerk.Enter(1, "货物编码", " a1 ");
    // The cell keeps the code as it was typed, while name and unit come from the goods that " a1 "
    // was found to mean. The code appears as A1 once the window has read the line back.
    EXPECT_THAT(Clerk::Rows(clerk.Lines()).front(), ElementsAre(" a1 ", "螺栓", "个", "", "", "", "", ""));
    EXPECT_EQ(clerk.Lines().Row(), 1);
    EXPECT_EQ(clerk.Save(), "订单数量必须大于零！");
    clerk.Enter(1, "数量", "3");
    // With a quantity but no price, the missing price counts as zero and the amount is shown as 0.
    EXPECT_EQ(clerk.Cell(1, "金额"), "0");

    // The save does not read the entry row.
    clerk.Enter(2, "货物编码", "X9");
    EXPECT_EQ(clerk.Messages(), "录入的货物编码不存在！");
    EXPECT_EQ(clerk.Save(), "");
    clerk.Reopen();
    EXPECT_THAT(Goods(), ElementsAre("A1", ""));
}

TEST_F(DocumentFormTest, SavingTakesInAnEditThatIsStillOpen)
{
    clerk.StoreDocument("D1");
    // The button and its shortcut are both tried, because a click moves the focus out of the open
    // edit while the shortcut leaves it there. The quantities differ, so the second round cannot
    // pass on what the first one stored.
    const std::pair<QString, std::function<void()>> ways[]{
        {"5", [this] { clerk.Press("保存"); }},
        {"6", [this] { clerk.Key(Qt::Key_S, Qt::AltModifier); }},
    };
    for (const auto& [quantity, save] : ways) {
        StartTyping(1, "数量", quantity);
        save();
        EXPECT_EQ(Sql("SELECT XSSODQTY FROM XSSODREC"), Table{{quantity}});

        // The save itself would pass over the entry row.
        clerk.Enter(1, "数量", "9");
        StartTyping(2, "货物编码", "X9");
        save();
        EXPECT_EQ(clerk.Messages(), "录入的货物编码不存在！");

        // The number itself fits into a double, whose limit lies near 1.8e308, but nine times as
        // much does not. The refused text stays in its cell and the stored price remains 2.5.
        StartTyping(1, "单价", "1e308");
        save();
        EXPECT_EQ(clerk.Messages(), "数值超出范围！");
        EXPECT_EQ(clerk.Cell(1, "单价"), "1e308");
        EXPECT_EQ(Sql("SELECT XSSODQTY,XSSODPRICE FROM XSSODREC"), (Table{{quantity, "2.5"}}));
        // Puts back a price that can be saved; otherwise the refused one would stop the first save
        // of the next round.
        clerk.Enter(1, "单价", "2.5");
    }
}

TEST_F(DocumentFormTest, TheOtherButtonsDropAnEditThatIsStillOpen)
{
    clerk.StoreDocument("D1", {FirstLine, SecondLine});
    StartTyping(1, "数量", "0");
    // The question is declined, so the document stays. The edit is dropped all the same: the lines
    // show the old quantity and not the 0.
    clerk.Press("整单删除", false);
    EXPECT_EQ(clerk.Messages(), "您真的要删除当前整张单据吗？");
    EXPECT_EQ(Clerk::Rows(clerk.Lines()), clerk.Case().LineGrid({FirstLine, SecondLine}));

    StartTyping(2, "数量", "0");
    clerk.Press("删除行", true);
    EXPECT_EQ(clerk.Messages(), "您真的要删除单据当前行吗？");
    EXPECT_EQ(Clerk::Rows(clerk.Lines()), clerk.Case().LineGrid({FirstLine}));

    // X9 is no known code and would bring a message if the edit were ended in the usual way. The
    // empty message list shows that it was dropped.
    StartTyping(2, "货物编码", "X9");
    clerk.Press("新增");
    EXPECT_EQ(clerk.Messages(), "");
    EXPECT_EQ(clerk.Text("Text(0)"), "");
    EXPECT_EQ(Clerk::Rows(clerk.Lines()), clerk.Case().LineGrid({}));
    // The single line that is left belongs to D1, whose second line was deleted above. The new
    // document has stored nothing.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM XSSODREC"), Table{{"1"}});
}

TEST_F(DocumentFormTest, ARefusedHeaderIsNotShownLaterAsIfStored)
{
    clerk.Fill("Dtp(0)", "2024-02-29");
    clerk.StoreDocument("D1");
    clerk.StoreDocument("D2");
    clerk.Fill("Text(0)", "D3");
    clerk.Fill("Dtp(0)", "2025-01-01");
    clerk.Fill("Combo(0)", "K10");
    // From here on the database refuses to change a header, while reading still works. The save
    // fails and the screen keeps the refused texts.
    database.Break("UPDATE ON XSSODHREC");
    EXPECT_EQ(clerk.Save(), InjectedRefusal);
    EXPECT_THAT(clerk.Fields(), ElementsAre("D3", "2025-01-01", "K10"));

    // Going to D1 and back makes the window fill the fields for D2 again. They must come from the
    // stored header, and the row in the list must agree with them.
    clerk.ClickCell(clerk.List(), 1);
    clerk.ClickCell(clerk.List(), 2);
    EXPECT_THAT(clerk.Fields(), ElementsAre("D2", "2024-02-29", "K1"));
    EXPECT_EQ(Clerk::Rows(clerk.List()).back(), clerk.Fields());
}

TEST_F(DocumentFormTest, TheComboKeepsWhatWasTypedAndTheListShowsWhatWasStored)
{
    clerk.TypeDocument(" D1 ");
    // K is the beginning of K1 and K10. Neither Return nor the save may complete it to one of
    // them, so it is refused as an unknown code.
    clerk.Fill("Combo(0)", "K");
    clerk.Key(Qt::Key_Return);
    EXPECT_EQ(clerk.Save(), "录入的客户编码不存在！");

    // Any partner's code will do, also one that the box does not list.
    for (const QString code : {"k1", " g2 "}) {
        clerk.Fill("Combo(0)", code);
        clerk.Key(Qt::Key_Tab);
        // The code is found without regard to blanks and capitals: " g2 " is saved as G2. The box
        // keeps the typed form, while the list shows the stored one, just as it shows D1 for " D1
        // ".
        EXPECT_EQ(clerk.Save(), "");
        EXPECT_EQ(clerk.Text("Combo(0)"), code);
        EXPECT_EQ(Clerk::Rows(clerk.List()), (Table{{"D1", clerk.Text("Dtp(0)"), code.trimmed().toUpper()}}));
    }
}

TEST_F(DocumentFormTest, ADateIsTypedStraightThroughAndSavedWithoutLeavingThePicker)
{
    clerk.StoreDocument("D1");
    // Four ways to reach the date ready to be typed over: by Tab, by a click and select-all, with
    // the box emptied, and by leaving it and coming back. After each of them the typed text must
    // replace the old date and not join it.
    const std::function<void()> waysIn[]{
        [this] { clerk.Key(Qt::Key_Tab); },
        [this] {
            clerk.Click(clerk.Control("Dtp(0)"));
            clerk.Key(Qt::Key_A, Qt::ControlModifier);
        },
        [this] { clerk.Fill("Dtp(0)", ""); },
        [this] {
            clerk.Key(Qt::Key_Tab);
            clerk.Key(Qt::Key_Tab);
            clerk.Key(Qt::Key_Backtab, Qt::ShiftModifier);
        },
    };
    const std::pair<QString, QString> dates[]{{"2024-02-29", "2024-02-29"},
                                              {"20231231", "2023-12-31"},
                                              {"2025-4-9", "2025-04-09"},
                                              {"2022-1-1", "2022-01-01"}};
    for (const auto& goIn : waysIn) {
        for (const auto& [typed, stored] : dates) {
            // Starts each round in the number box, from which one Tab leads to the date.
            clerk.Click(clerk.Control("Text(0)"));
            goIn();
            clerk.Type(typed);
            // The shortcut saves while the focus is still in the date box, so the save has to read
            // the typed text itself and cannot wait for the box to be left.
            clerk.Key(Qt::Key_S, Qt::AltModifier);
            EXPECT_EQ(Sql("SELECT XSSODHDAT FROM XSSODHREC"), Table{{stored}});
        }
    }
}

TEST_F(DocumentFormTest, SavesExactlyTheDayThatTheWholeDateNamesOrRefusesIt)
{
    clerk.Fill("Dtp(0)", "2020-06-15");
    clerk.StoreDocument("D1");
    // What is typed, and the day that the save stores; none where it refuses.
    // clang-format off
    const std::pair<QString, QString> dates[]{
        {"2024-02-29", "2024-02-29"}, {"20240229", "2024-02-29"}, {"2024-2-29", "2024-02-29"},
        {"2024/2/9", "2024-02-09"}, {" 2023-12-31 ", "2023-12-31"}, {"1700-1-1", "1700-01-01"},
        {"2025-12-32", ""}, {"20250231", ""}, {"2025-13-5", ""}, {"2025-0-5", ""}, {"2023-13-01", ""},
        {"2025-2-29", ""}, {"2025-4-31", ""}, {"0000-01-01", ""}, {"2023-02-0", ""}, {"202", ""},
        {"24-2-29", ""}, {"2024-022-9", ""}, {"2024-02-29x", ""}, {"2024-02-29 08:00", ""},
    };
    // Invisible format characters, which a pasted date may bring, count for nothing wherever they stand. The message
    // names what can be seen, and a blank date has the family's own.
    const std::tuple<QString, QString, QString> pasted[]{
        {"\u200B2024-03-01", "2024-03-01", ""}, {"2024-3-2\u200E", "2024-03-02", ""},
        {"2024\u2060-03-\u200F03", "2024-03-03", ""}, {" \u206620240304\u200B ", "2024-03-04", ""},
        {"2024-03-05\u200Bx", "", "无法识别单据日期：2024-03-05x"}, {"", "", "订单日期不能为空！"},
    };
    // clang-format on
    QString stored = "2020-06-15";
    // Tries one text on the stored document. A refused text gives no day, and the date stored last
    // must then still be there: after 1700-1-1 was saved, 2025-12-32 leaves 1700-01-01 in the
    // table. The box shows what was typed in either case.
    const auto save = [&](const QString& typed, const QString& day, const QString& message) {
        SCOPED_TRACE(typed.toStdString());
        clerk.Fill("Dtp(0)", typed);
        EXPECT_EQ(clerk.Save(), message);
        EXPECT_EQ(clerk.Text("Dtp(0)"), typed);
        stored = day.isEmpty() ? stored : day;
        EXPECT_EQ(Sql("SELECT XSSODHDAT FROM XSSODHREC"), Table{{stored}});
    };
    // The message quotes the text without the blanks around it, hence the trimming; a text that
    // names a day expects no message.
    for (const auto& [typed, day] : dates)
        save(typed, day, day.isEmpty() ? "无法识别单据日期：" + typed.trimmed() : "");
    for (const auto& [typed, day, message] : pasted)
        save(typed, day, message);
}

TEST_F(DocumentFormTest, ARefusedDateIsMendedAsInAnyTextBox)
{
    clerk.StoreDocument("D1");
    const auto refuse = [this](const QString& typed) {
        clerk.Fill("Dtp(0)", typed);
        EXPECT_EQ(clerk.Save(), "无法识别单据日期：" + typed);
    };

    refuse("2023-02-0");
    // The refused text is still in the box and can be completed: a 9 at the end turns 2023-02-0
    // into the ninth of February.
    clerk.Key(Qt::Key_End);
    clerk.Type("9");
    EXPECT_EQ(clerk.Save(), "");
    EXPECT_EQ(Sql("SELECT XSSODHDAT FROM XSSODHREC"), Table{{"2023-02-09"}});

    refuse("2023-02-0");
    clerk.Click(clerk.Control("Dtp(0)"));
    clerk.Key(Qt::Key_A, Qt::ControlModifier);
    clerk.Type("2026-03-15");
    EXPECT_EQ(clerk.Save(), "");
    EXPECT_EQ(Sql("SELECT XSSODHDAT FROM XSSODHREC"), Table{{"2026-03-15"}});

    // Typing over a selection replaces it and nothing else.
    refuse("2026-03-");
    // Five steps right from the start put the caret after "2026-", and two more with Shift select
    // "03". The 4 replaces the selection and gives "2026-4-", and the 10 at the end completes
    // "2026-4-10". Were the text rearranged while typing, the steps would land elsewhere.
    clerk.Key(Qt::Key_Home);
    for (int step = 0; step < 5; ++step)
        clerk.Key(Qt::Key_Right);
    clerk.Key(Qt::Key_Right, Qt::ShiftModifier);
    clerk.Key(Qt::Key_Right, Qt::ShiftModifier);
    clerk.Type("4");
    clerk.Key(Qt::Key_End);
    clerk.Type("10");
    EXPECT_EQ(clerk.Text("Dtp(0)"), "2026-4-10");
    EXPECT_EQ(clerk.Save(), "");
    EXPECT_EQ(Sql("SELECT XSSODHDAT FROM XSSODHREC"), Table{{"2026-04-10"}});
}

TEST_F(DocumentFormTest, UpAndDownStepTheYearMonthOrDayUnderTheCaret)
{
    // The caret is given as the number of steps right from the start of the text. The last member
    // is the part that is selected after the key, empty where the key does nothing.
    struct Step {
        QString typed;
        int caret;
        Qt::Key key;
        QString shown;
        QString selected;
    };
    const QDate today = QDate::currentDate();
    // A caret at the end of a part still belongs to it: in 2024-01-31 position 4 steps the year
    // and position 5 the month. A step of the month keeps the day if it can and otherwise takes
    // the last one, so January 31 goes to February 29, 2024. A step of the day may carry over,
    // from 2024/12/31 to 2025-01-01. The result is written in full with dashes, however the date
    // was typed.
    const Step steps[]{
        {"2024-01-31", 0, Qt::Key_Up, "2025-01-31", "2025"},
        {"2024-01-31", 4, Qt::Key_Down, "2023-01-31", "2023"},
        {"2024-01-31", 5, Qt::Key_Up, "2024-02-29", "02"},
        {"2024-1-31", 6, Qt::Key_Down, "2023-12-31", "12"},
        {"2024-1-31", 7, Qt::Key_Down, "2024-01-30", "30"},
        {"2024/12/31", 10, Qt::Key_Up, "2025-01-01", "01"},
        {"20240131", 3, Qt::Key_Down, "2023-01-31", "2023"},
        {"20240131", 6, Qt::Key_Up, "2024-02-29", "02"},
        {"20240131", 8, Qt::Key_Up, "2024-02-01", "01"},
        {"2024年1月31日", 4, Qt::Key_Up, "2025-01-31", "2025"},
        {"2024年1月31日", 5, Qt::Key_Up, "2024-02-29", "02"},
        {"2024年1月31日", 10, Qt::Key_Down, "2024-01-30", "30"},
        {"２０２４．１．３１", 7, Qt::Key_Down, "2024-01-30", "30"},
        // A character that cannot be seen is no place among the digits.
        {"\u200E20240131", 5, Qt::Key_Up, "2025-01-31", "2025"},
        // From today while the text names no day.
        {"2024-13", 7, Qt::Key_Up, DateToText(today.addMonths(1)), DateToText(today.addMonths(1)).mid(5, 2)},
        // Nothing else steps the date.
        {"2024-01-31", 10, Qt::Key_PageUp, "2024-01-31", ""},
    };
    const auto& picker = clerk.Control<QLineEdit>("Dtp(0)");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.typed.toStdString() + " at " + std::to_string(step.caret));
        clerk.Fill("Dtp(0)", step.typed);
        clerk.Key(Qt::Key_Home);
        for (int right = 0; right < step.caret; ++right)
            clerk.Key(Qt::Key_Right);
        clerk.Key(step.key);
        EXPECT_EQ(clerk.Text("Dtp(0)"), step.shown);
        EXPECT_EQ(picker.selectedText(), step.selected);
    }

    // Again and again the same unit.
    clerk.Fill("Dtp(0)", "2024-01-31");
    // From the start, three presses step the year from 2024 to 2027, although each press rewrites
    // the text. From the end, one press steps the day from 31 to 30.
    clerk.Key(Qt::Key_Home);
    for (int press = 0; press < 3; ++press)
        clerk.Key(Qt::Key_Up);
    clerk.Key(Qt::Key_End);
    clerk.Key(Qt::Key_Down);
    EXPECT_EQ(clerk.Text("Dtp(0)"), "2027-01-30");
}

TEST_F(DocumentFormTest, TheCalendarOpensAtTheFieldsDateAndIsWorkedByKeys)
{
    // The heading and the chosen day of the open calendar, or nothing while none is open.
    const auto calendar = [] {
        const QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            return QStringList();
        return QStringList{popup->findChild<QLabel*>()->text(),
                           DateToText(popup->findChild<QCalendarWidget*>()->selectedDate())};
    };
    const QDate today = QDate::currentDate();
    const QStringList atToday{QString("%1年%2月").arg(today.year()).arg(today.month()), DateToText(today)};

    clerk.StoreDocument("D1");
    clerk.Fill("Dtp(0)", "2026-12-30");
    clerk.Key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_THAT(calendar(), ElementsAre("2026年12月", "2026-12-30"));
    // Two steps from December 30 lead over the end of the year, and the heading turns to January
    // with them. The field keeps its date until Return takes the chosen day.
    clerk.Key(Qt::Key_Right);
    clerk.Key(Qt::Key_Right);
    EXPECT_THAT(calendar(), ElementsAre("2027年1月", "2027-01-01"));
    EXPECT_EQ(clerk.Text("Dtp(0)"), "2026-12-30");
    clerk.Key(Qt::Key_Return);
    EXPECT_THAT(calendar(), IsEmpty());
    EXPECT_EQ(clerk.Text("Dtp(0)"), "2027-01-01");
    EXPECT_EQ(clerk.FocusedControl(), "Dtp(0)");

    clerk.Key(Qt::Key_F4);
    // Down moves by a week, from the first to the eighth of January.
    clerk.Key(Qt::Key_Down);
    EXPECT_THAT(calendar(), ElementsAre("2027年1月", "2027-01-08"));
    // The first button goes back a year and the second forward a month, so January 2027 becomes
    // February 2026. The buttons are looked up by the sign they show.
    for (const QString turn : {"«", "›"}) {
        for (auto* button : QApplication::activePopupWidget()->findChildren<QToolButton*>()) {
            if (button->text() == turn)
                QTest::mouseClick(button, Qt::LeftButton);
        }
    }
    EXPECT_EQ(calendar().front(), "2026年2月");
    clerk.Key(Qt::Key_Escape);
    EXPECT_THAT(calendar(), IsEmpty());
    // Escape gives up both the day and the turned pages, and the save that follows stores the date
    // the field had before.
    EXPECT_EQ(clerk.Text("Dtp(0)"), "2027-01-01");
    EXPECT_EQ(clerk.Save(), "");
    EXPECT_EQ(Sql("SELECT XSSODHDAT FROM XSSODHREC"), Table{{"2027-01-01"}});

    // While the text names no day the calendar opens at today, and Esc leaves the text as it was.
    clerk.Fill("Dtp(0)", "2027-1-");
    clerk.Key(Qt::Key_F4);
    EXPECT_EQ(calendar(), atToday);
    clerk.Key(Qt::Key_Escape);
    EXPECT_EQ(clerk.Text("Dtp(0)"), "2027-1-");

    // The arrow opens it from another box, and the keyboard comes back to the date.
    clerk.Click(clerk.Control("Text(0)"));
    // The search is limited to direct children of the field, which finds its own arrow and not a
    // button that lies deeper, such as those of the calendar.
    clerk.Click(*clerk.Control("Dtp(0)").findChild<QToolButton*>({}, Qt::FindDirectChildrenOnly));
    EXPECT_EQ(calendar(), atToday);
    clerk.Key(Qt::Key_Enter);
    EXPECT_EQ(clerk.Text("Dtp(0)"), DateToText(today));
    EXPECT_EQ(clerk.FocusedControl(), "Dtp(0)");

    // A digit typed into the open calendar opens no editor over the days: a date is typed into the field.
    clerk.Key(Qt::Key_F4);
    clerk.Key(Qt::Key_5);
    const auto shown = [](const QLabel* label) { return label->isVisible(); };
    // The heading is the one visible label in the popup. An editor opened over the days would add
    // another.
    EXPECT_EQ(std::ranges::count_if(QApplication::activePopupWidget()->findChildren<QLabel*>(), shown), 1);
    EXPECT_EQ(calendar(), atToday);
    clerk.Key(Qt::Key_Escape);
    EXPECT_EQ(clerk.Text("Dtp(0)"), DateToText(today));
}

TEST_F(DocumentFormTest, TheClicksThatTakeADayReachNothingBeneathTheCalendar)
{
    clerk.StoreDocument("D1", {FirstLine, SecondLine});
    Grid& lines = clerk.Lines();
    clerk.ClickCell(lines, 1, clerk.Col("货物编码"));
    clerk.Fill("Dtp(0)", "2026-12-30");
    clerk.Key(Qt::Key_F4);
    const QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    const auto& days = *popup->findChild<QCalendarWidget*>()->findChild<QAbstractItemView*>();

    // A day that lies over a cell of a line that takes typing, which a double click there would open.
    const QStringList typedOnLines{"数量", "单价", "要求交货日期", "备注"};
    QModelIndex dayOverCell;
    QPoint inWindow;
    // Row 0 of the calendar's model holds the names of the weekdays, so the search for a day
    // begins at 1. It stops at the first day that fits.
    for (int row = 1; row < days.model()->rowCount() && !dayOverCell.isValid(); ++row) {
        for (int col = 0; col < days.model()->columnCount() && !dayOverCell.isValid(); ++col) {
            // The middle of the day is turned into a point on the screen and from there into one
            // of the lines' viewport, since the two views share no other coordinates.
            const QPoint centre = days.viewport()->mapToGlobal(days.visualRect(days.model()->index(row, col)).center());
            const QModelIndex cell = lines.indexAt(lines.viewport()->mapFromGlobal(centre));
            // The index counts from 0 and the last row from 1. With two lines and the entry row
            // the last row is 3, so rows 0 and 1 pass and the entry row is left out.
            if (cell.isValid() && cell.row() + 1 < lines.LastRow() &&
                typedOnLines.contains(Clerk::Captions(lines).at(cell.column()))) {
                dayOverCell = days.model()->index(row, col);
                inWindow = clerk.Window().mapFromGlobal(centre);
            }
        }
    }
    ASSERT_TRUE(dayOverCell.isValid()) << "no day of the calendar lies over a line's cell that takes typing";

    // The double click is aimed at the window and not at the popup. Its first press takes the day
    // and closes the calendar, so the rest of it has the cell beneath in its way and must not open
    // an edit there.
    clerk.DoubleClick(clerk.Window(), inWindow);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    const QDate taken = ReadTypedDate(clerk.Text("Dtp(0)"));
    EXPECT_EQ(taken.day(), dayOverCell.data().toInt());
    // A day other than the one set before proves that the click really took a day and did not just
    // close the calendar.
    EXPECT_NE(taken, QDate(2026, 12, 30));
    EXPECT_FALSE(lines.IsEditing());
    EXPECT_EQ(std::pair(lines.Row(), lines.Col()), std::pair(1, clerk.Col("货物编码")));
    EXPECT_EQ(clerk.FocusedControl(), "Dtp(0)");
    clerk.Key(Qt::Key_End);
    // The x lands at the end of the date, so the keyboard is back in the field and not in the
    // lines.
    clerk.Type("x");
    EXPECT_EQ(clerk.Text("Dtp(0)"), DateToText(taken) + "x");

    // A click that comes after the calendar has gone goes where it is aimed.
    clerk.Click(clerk.Window(), inWindow);
    EXPECT_EQ(clerk.FocusedControl(), "Flex(0)");
    EXPECT_EQ(lines.indexAt(lines.viewport()->mapFrom(&clerk.Window(), inWindow)), lines.currentIndex());
}

TEST_F(DocumentFormTest, ALetterWithControlAltOrSuperThatNothingAnswersTypesNothing)
{
    clerk.StoreDocument("D1");
    const auto pressStrayKeys = [this] {
        for (const Qt::Key key : {Qt::Key_Q, Qt::Key_W, Qt::Key_J, Qt::Key_X, Qt::Key_C, Qt::Key_K, Qt::Key_2})
            clerk.Key(key, Qt::AltModifier);
        clerk.Key(Qt::Key_F, Qt::AltModifier | Qt::ShiftModifier);
        // Super, which X11 reports as Meta, alone and with the others.
        for (const Qt::Key key : {Qt::Key_B, Qt::Key_E, Qt::Key_3})
            clerk.Key(key, Qt::MetaModifier);
        clerk.Key(Qt::Key_G, Qt::MetaModifier | Qt::ShiftModifier);
        clerk.Key(Qt::Key_H, Qt::MetaModifier | Qt::ControlModifier);
        clerk.Key(Qt::Key_N, Qt::MetaModifier | Qt::ControlModifier | Qt::AltModifier);
        clerk.Key(Qt::Key_J, Qt::ControlModifier);
        clerk.Key(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        // AltGr, which Windows reports as Control and Alt, still types.
        clerk.Key(Qt::Key_At, Qt::ControlModifier | Qt::AltModifier);
    };
    // The keys that a box answers itself: all is selected, copied, pasted twice at the end, and one paste undone.
    const auto copyAndPaste = [this] {
        // With "台@" in the box, the two pastes at the end make it "台@台@台@", and the undo takes one
        // of them away again.
        clerk.Key(Qt::Key_A, Qt::ControlModifier);
        clerk.Key(Qt::Key_C, Qt::ControlModifier);
        clerk.Key(Qt::Key_End);
        clerk.Key(Qt::Key_V, Qt::ControlModifier);
        clerk.Key(Qt::Key_V, Qt::ControlModifier);
        clerk.Key(Qt::Key_Z, Qt::ControlModifier);
    };

    for (const QString box : {"Text(0)", "Combo(0)", "Dtp(0)"}) {
        clerk.Fill(box, "台");
        pressStrayKeys();
        // Of all the keys pressed, just the @ may have left a character behind.
        EXPECT_EQ(clerk.Text(box), "台@") << box.toStdString();
        copyAndPaste();
        EXPECT_EQ(clerk.Text(box), "台@台@") << box.toStdString();
    }
    // The same keys inside an open edit of a cell. Return ends the edit, and the cell must hold
    // what the other boxes held.
    StartTyping(1, "备注", "台");
    pressStrayKeys();
    copyAndPaste();
    clerk.Key(Qt::Key_Return);
    EXPECT_EQ(clerk.Cell(1, "备注"), "台@台@");

    // Nor does such a key begin an edit in a cell.
    clerk.ClickCell(clerk.Lines(), 1, clerk.Col("备注"));
    clerk.Key(Qt::Key_B, Qt::MetaModifier);
    EXPECT_FALSE(clerk.Lines().IsEditing());
    EXPECT_EQ(clerk.Cell(1, "备注"), "台@台@");
}

TEST_F(DocumentFormTest, AHalfTypedDateIsNotSavedAsSomeOtherDay)
{
    clerk.Fill("Dtp(0)", "2020-06-15");
    clerk.StoreDocument("D1");
    for (const QString typed : {"202", "2023-02-0", "2023-02-00"}) {
        clerk.Click(clerk.Control("Text(0)"));
        clerk.Key(Qt::Key_Tab);
        clerk.Type(typed);
        // Reads back what the box really shows after the typing, because the messages below have
        // to quote exactly that text.
        const QString shown = clerk.Text("Dtp(0)");
        EXPECT_EQ(clerk.Save(), "无法识别单据日期：" + shown);

        // Neither the message nor leaving the picker puts the stored date back, for another save to store unseen.
        EXPECT_EQ(clerk.Save(), "无法识别单据日期：" + shown);
        clerk.Key(Qt::Key_Tab);
        EXPECT_EQ(clerk.Text("Dtp(0)"), shown);
        EXPECT_EQ(clerk.Save(), "无法识别单据日期：" + shown);
    }
    EXPECT_EQ(Sql("SELECT XSSODHDAT FROM XSSODHREC"), Table{{"2020-06-15"}});
}

TEST_F(DocumentFormTest, ReadsLooselyWrittenDatesAndSaysWhenItCannot)
{
    clerk.StoreDocument("D1");
    clerk.StoreDocument("D2", {SecondLine});
    clerk.StoreDocument("D3");
    clerk.StoreDocument("D4");
    clerk.StoreDocument("D5");
    // Writes forms of the date that the window itself would not store, among them a word, a date
    // with a time of day and a blank.
    Sql("UPDATE XSSODHREC SET XSSODHDAT = CASE XSSODHDOCNO WHEN 'D1' THEN '2003-5-1' WHEN 'D2' THEN '去年' "
        "WHEN 'D3' THEN '1700-1-1' WHEN 'D4' THEN '20240229 08:30' ELSE ' ' END");
    clerk.Reopen();
    EXPECT_EQ(clerk.Text("Dtp(0)"), "2003-05-01");
    clerk.ClickCell(clerk.List(), 4);
    // A stored date is read more loosely than a typed one: the time of day after 20240229 is
    // passed over here, while a typed date with a time is refused.
    EXPECT_EQ(clerk.Text("Dtp(0)"), "2024-02-29");
    clerk.ClickCell(clerk.List(), 3);
    EXPECT_EQ(clerk.Text("Dtp(0)"), "1700-01-01");
    clerk.ClickCell(clerk.List(), 5);
    EXPECT_EQ(clerk.Messages(), "订单日期不能为空！");
    EXPECT_EQ(clerk.Text("Dtp(0)"), " ");

    clerk.ClickCell(clerk.List(), 2);
    EXPECT_EQ(clerk.Messages(), "无法识别单据日期：去年");
    // A date that cannot be read is reported but does not keep the lines from being shown.
    EXPECT_THAT(Goods(), ElementsAre("B1", ""));

    // No other document's date is left on the screen, to be stored with this one.
    EXPECT_EQ(clerk.Text("Dtp(0)"), "去年");
    EXPECT_EQ(clerk.Save(), "无法识别单据日期：去年");

    // The calendar, a new document and a step with the arrow keys start from today.
    const QDate today = QDate::currentDate();
    clerk.Click(*clerk.Control("Dtp(0)").findChild<QToolButton*>({}, Qt::FindDirectChildrenOnly));
    const QWidget* calendar = QApplication::activePopupWidget();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->findChild<QCalendarWidget*>()->selectedDate(), today);
    clerk.Key(Qt::Key_Escape);
    EXPECT_EQ(clerk.Text("Dtp(0)"), "去年");
    // A new document otherwise takes over the date on the screen. The word there names no day, so
    // today's date comes in its place.
    clerk.Press("新增");
    EXPECT_EQ(clerk.Text("Dtp(0)"), DateToText(today));
    clerk.ClickCell(clerk.List(), 1);
    clerk.ClickCell(clerk.List(), 2);
    EXPECT_EQ(clerk.Messages(), "无法识别单据日期：去年");
    clerk.Click(clerk.Control("Text(0)"));
    clerk.Key(Qt::Key_Tab);
    // Coming in by Tab, the key steps the year. The word counts as today, so the result is the
    // same day a year on.
    clerk.Key(Qt::Key_Up);
    EXPECT_EQ(clerk.Text("Dtp(0)"), DateToText(today.addYears(1)));

    clerk.Click(clerk.Control("Text(0)"));
    clerk.Key(Qt::Key_Tab);
    clerk.Type("2004-06-30");
    EXPECT_EQ(clerk.Save(), "");
    EXPECT_EQ(Sql("SELECT XSSODHDAT FROM XSSODHREC WHERE XSSODHDOCNO='D2'"), Table{{"2004-06-30"}});
    clerk.ClickCell(clerk.List(), 1);
    EXPECT_EQ(clerk.Text("Dtp(0)"), "2003-05-01");
}

TEST_F(DocumentFormTest, AfterADeletedLineTheNextOneOrElseTheLastIsCurrent)
{
    // The goods are A1, B1, A2 and A1. Without row 2 the A2 moves up and is current there. Row 3
    // is then the last line, so after its deletion the mark goes back to row 2.
    clerk.StoreDocument("D1", {FirstLine, SecondLine, ChangedLine, FirstLine});
    EXPECT_EQ(clerk.DeleteLine(2), "");
    EXPECT_THAT(Goods(), ElementsAre("A1", "A2", "A1", ""));
    EXPECT_EQ(clerk.Lines().Row(), 2);
    EXPECT_EQ(clerk.DeleteLine(3), "");
    EXPECT_EQ(clerk.Lines().Row(), 2);

    // The rows that moved up still feed their own lines.
    clerk.Enter(2, "数量", "8");
    clerk.TypeLine(3, SecondLine);
    EXPECT_EQ(clerk.Save(), "");
    clerk.Reopen();
    EXPECT_THAT(Goods(), ElementsAre("A1", "A2", "B1", ""));
    // The 3 and the 4 come from the sample lines, and the 8 was typed into the row that had moved
    // up. A row tied to its former line would have changed or lost another quantity.
    EXPECT_THAT(clerk.LineColumn("数量"), ElementsAre("3", "8", "4", ""));
}

TEST_F(DocumentFormTest, AfterADeletedDocumentTheNextOneOrElseTheLastIsShown)
{
    for (const char* number : {"D1", "D2", "D3", "D4"})
        clerk.StoreDocument(number);
    // Starting from D2, the next documents D3 and D4 are shown in turn. When D4 goes, nothing
    // comes after it, and D1 is the last one left.
    clerk.ClickCell(clerk.List(), 2);
    for (const char* shown : {"D3", "D4", "D1"}) {
        EXPECT_EQ(clerk.DeleteDocument(), "");
        EXPECT_EQ(clerk.Text("Text(0)"), shown);
        EXPECT_EQ(clerk.ListedNumbers(), clerk.StoredNumbers());
    }
}

TEST_F(DocumentFormTest, ANewDocumentIsGivenUpWithItsLastLine)
{
    clerk.TypeDocument("D1");
    // The document was never stored and no other exists, so the window is left without one and the
    // save asks for a new document.
    EXPECT_EQ(clerk.DeleteLine(1), "");
    EXPECT_EQ(clerk.Text("Text(0)"), "");
    EXPECT_EQ(clerk.Save(), "请先新增单据！");

    clerk.StoreDocument("D1");
    clerk.TypeDocument("D2", {SecondLine});
    // With D1 in the list, giving up D2 brings D1 back to the screen with its own line.
    EXPECT_EQ(clerk.DeleteLine(1), "");
    EXPECT_THAT(clerk.ListedNumbers(), ElementsAre("D1"));
    EXPECT_EQ(clerk.Text("Text(0)"), "D1");
    EXPECT_THAT(Goods(), ElementsAre("A1", ""));
}

TEST_F(DocumentFormTest, ADeleteThatIsDeclinedOrFailsLeavesEverythingInPlace)
{
    clerk.StoreDocument("D1");
    clerk.Press("删除行", false);
    clerk.Press("整单删除", false);
    EXPECT_EQ(clerk.Messages(), "您真的要删除单据当前行吗？\n您真的要删除当前整张单据吗？");

    // The refusal is set on the header. Deleting the only line takes the header with it, so both
    // ways of deleting run into it. The count below shows that the line itself is still stored
    // too.
    database.Break("DELETE ON XSSODHREC");
    EXPECT_EQ(clerk.DeleteLine(1), InjectedRefusal);
    EXPECT_EQ(clerk.DeleteDocument(), InjectedRefusal);
    EXPECT_THAT(clerk.ListedNumbers(), ElementsAre("D1"));
    EXPECT_THAT(Goods(), ElementsAre("A1", ""));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM XSSODREC"), Table{{"1"}});

    database.Repair();
    EXPECT_EQ(clerk.DeleteLine(1), "");
    EXPECT_THAT(clerk.StoredNumbers(), IsEmpty());
}

TEST_F(DocumentFormTest, AFailedReadShowsOneMessageAndNeverAnotherDocumentsLines)
{
    clerk.StoreDocument("D1");
    clerk.StoreDocument("D2", {SecondLine});
    // A table that has gone is no refusal for the operator but a fault, which the operator is told of once. The note
    // shown stays.
    Sql("ALTER TABLE XSSODREC RENAME TO HIDDEN");
    EXPECT_THAT(InternalFaults([&] { clerk.ClickCell(clerk.List(), 1); }), ElementsAre(HasSubstr("XSSODREC")));
    EXPECT_EQ(clerk.Messages(), InternalFault);
    EXPECT_EQ(clerk.Text("Text(0)"), "D2");
    EXPECT_THAT(Goods(), ElementsAre("B1", ""));
    Sql("ALTER TABLE HIDDEN RENAME TO XSSODREC");

    // A window whose list could not be read stays open, without a document.
    Sql("ALTER TABLE XSSODHREC RENAME TO HIDDEN");
    // Reopening runs the query for the list, which now fails. The window has no document to fall
    // back on, hence the request for a new one at the save.
    EXPECT_THAT(InternalFaults([&] { clerk.Reopen(); }), ElementsAre(HasSubstr("XSSODHREC")));
    EXPECT_EQ(clerk.Messages(), InternalFault);
    EXPECT_EQ(clerk.Save(), "请先新增单据！");
    Sql("ALTER TABLE HIDDEN RENAME TO XSSODHREC");
    // With the table back, the same window takes and stores a new document, although it could not
    // read the list when it opened.
    clerk.StoreDocument("D3");
    EXPECT_THAT(clerk.StoredNumbers(), ElementsAre("D1", "D2", "D3"));
}

TEST_F(DocumentFormTest, EachWindowReadsNumbersInItsOwnWay)
{
    struct Reading {
        QString typed;
        QString inSales;
        QString elsewhere;
    };
    // Commas between digits and a unit after the number are passed over in every window, and
    // full-width signs and digits are read like plain ones. They differ at a blank between digits:
    // the sales windows stop there and read "1 2,000" as 1, the others read on and get 12000.
    const Reading readings[]{
        {"12个", "12", "12"},    {"1,000", "1000", "1000"},        {"1 2,000", "1", "12000"},
        {" 1 2.5", "1", "12.5"}, {"＋１２．５个", "12.5", "12.5"}, {" １ ２", "1", "12"},
    };

    for (const WindowCase& window : WindowCases()) {
        SCOPED_TRACE(window.tag.toStdString());
        // The quantity has a different caption in some windows, so the column is found by the end
        // of its caption and by taking text on lines alone.
        const auto quantity = std::ranges::find_if(window.columns, [](const ColumnCase& column) {
            return column.typed == ColumnCase::OnLines && column.caption.endsWith("数量");
        });
        clerk.Open(window.tag);
        clerk.StoreDocument(window.tag);
        for (const Reading& reading : readings) {
            clerk.Enter(1, quantity->caption, reading.typed);
            EXPECT_EQ(clerk.Save(), "");
            // After the save the cell still shows the text as typed. The number made of it appears
            // only after the window has read the line back.
            EXPECT_EQ(clerk.Cell(1, quantity->caption), reading.typed);
            clerk.Reopen();
            EXPECT_EQ(clerk.Cell(1, quantity->caption),
                      window.tag.startsWith("FRMXS") ? reading.inSales : reading.elsewhere);
        }
    }
}

/// Each window of the table, on either database.
class DocumentWindows : public OnBothDatabases {
protected:
    DocumentClerk clerk;
};
ON_BOTH_DATABASES(DocumentWindows);

TEST_P(DocumentWindows, TakeAWarehouseByItsWholeNameOnly)
{
    int warehouses = 0;
    for (const WindowCase& window : WindowCases()) {
        SCOPED_TRACE(window.tag.toStdString());
        clerk.Open(window.tag);
        clerk.TypeDocument(window.tag);
        // A window may ask for the warehouse in the header's box, in columns of the lines, or not
        // at all. The first two are both counted, and the rest of the loop follows from what is
        // found.
        const bool inTheBox = window.combo.items.contains("原料库");
        if (inTheBox) {
            ++warehouses;
            // The text is the beginning of a warehouse that exists. It must be refused as an
            // unknown name and stay in the box as it is, not be completed to 原料库.
            clerk.Fill("Combo(0)", "原料");
            EXPECT_EQ(clerk.Save(), window.combo.refused.back().message);
            EXPECT_EQ(clerk.Text("Combo(0)"), "原料");
            clerk.Fill("Combo(0)", "原料库");
        }
        QStringList cells;
        for (const ColumnCase& column : window.columns) {
            if (!column.caption.endsWith("仓库") || column.typed == ColumnCase::Nowhere)
                continue;
            ++warehouses;
            cells << column.caption;
            clerk.Enter(1, column.caption, "原料");
            // The cell is refused at once and again by the save, with the same words both times;
            // the last of the column's bad inputs supplies them.
            EXPECT_EQ(clerk.Messages(), column.refused.back().message);
            EXPECT_EQ(clerk.Save(), column.refused.back().message);
            EXPECT_EQ(clerk.Cell(1, column.caption), "原料");
            clerk.Enter(1, column.caption, "原料库");
        }
        EXPECT_EQ(clerk.Save(), "");
        // The documents of the other windows use their own tags as numbers too, so the check asks
        // for this tag among the stored numbers.
        EXPECT_THAT(clerk.StoredNumbers(), testing::Contains(window.tag));
        clerk.Reopen();
        if (inTheBox) {
            EXPECT_EQ(clerk.Text("Combo(0)"), "原料库");
        }
        for (const QString& caption : cells)
            EXPECT_EQ(clerk.Cell(1, caption), "原料库");
    }
    EXPECT_EQ(warehouses, 8) << "four shipment windows, both ends of a transfer, and the count's and scrap's boxes";
}

} // namespace
} // namespace tamvo::test
