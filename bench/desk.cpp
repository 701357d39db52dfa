/*
 * Drives the real windows by clicks, typed text and awaited paints, and times the steps between. A
 * desk owns a connection, a command and at most one window; for an action it swaps the first two
 * into the globals of JxcDb, and a guard swaps them back. Results are checked after the clock has
 * stopped, so the checks do not count. ShowAnyNote, ShowLongNote and SaveNewNote work in the
 * window that OpenDeliveries leaves open.
 */
#include "desk.h"

#include "db/embedded_database.h"
#include "db/rows.h"
#include "measuring.h"
#include "session/session.h"
#include "ui/controls.h"
#include "windows/all_windows.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QModelIndex>
#include <QScopeGuard>
#include <QTest>
#include <QWidget>

#include <stdexcept>

namespace tamvo::bench {

Desk::Desk(const Firm& firm, const QString& path) : Desk(firm, OpenEmbeddedDatabase(path)) {}

Desk::Desk(const Firm& firm, std::unique_ptr<Connection> connection)
    : mFirm(firm), mConnection(std::move(connection)), mCommand(std::make_unique<Command>(*mConnection))
{}

// The swap is its own inverse, and the guard runs it again when the caller's scope ends, also by
// an exception. A second call while a guard lives would put the desk's pair back too early, so
// OpenStockQuery, Press and the other helpers take no session. The return type is deduced from
// this body, so it must stand above its callers.
auto Desk::TakeSession()
{
    const auto swap = [this] {
        JxcDb::gConn.swap(mConnection);
        JxcDb::gCmd.swap(mCommand);
    };
    swap();
    return qScopeGuard(swap);
}

template <class Widget>
Widget& Desk::Control(const char* name) const
{
    if (auto* control = dynamic_cast<Widget*>(mWindow->findChild<QWidget*>(name)))
        return *control;
    throw std::runtime_error("a control is missing");
}

Grid& Desk::List() const
{
    return Control<Grid>("Flex(1)");
}

Grid& Desk::Lines() const
{
    return Control<Grid>("Flex(0)");
}

// The action must not call a method of this desk that takes the session itself, as that would swap
// it back midway.
double Desk::InSession(const std::function<void()>& action)
{
    const auto session = TakeSession();
    return Milliseconds(action);
}

double Desk::OpenDeliveries()
{
    return OpenWindow("FRMXSFHD", "Flex(1)", mFirm.notes);
}

double Desk::OpenWindow(const char* tag, const char* list, int rows)
{
    const auto session = TakeSession();
    Close();
    const double time = Milliseconds([&] { Open(tag); });
    Require(Control<Grid>(list).LastRow() == rows, "a list lacks rows");
    return time;
}

std::pair<double, double> Desk::StockPeaks(int more)
{
    const auto session = TakeSession();
    Grid& result = OpenStockQuery();
    // The window is already open, so its own memory is not counted. The peak is reset only once,
    // so the second figure covers the first query too.
    ResetPeak();
    QueryAllStock(result);
    const double first = PeakMiB();
    for (int query = 0; query < more; ++query)
        QueryAllStock(result);
    return {first, PeakMiB()};
}

double Desk::QueryAllStock()
{
    const auto session = TakeSession();
    return QueryAllStock(OpenStockQuery());
}

Grid& Desk::OpenStockQuery()
{
    Close();
    Open("FRMHWKCQUERY");
    return Control<Grid>("Flex(0)");
}

double Desk::QueryAllStock(Grid& result)
{
    const double time = Press("Command(0)", result);
    Require(result.LastRow() == mFirm.StockRows(), "the stock query lacks rows");
    return time;
}

double Desk::ShowAnyNote()
{
    // Neither the last note, which may be the long one, nor the one that is shown already.
    int row = List().Row();
    // The draw runs from 1 to notes - 1, so a firm needs at least three notes for the loop to be
    // sure of finding another row.
    while (row == List().Row())
        row = AnyOf(mFirm.notes - 1);
    return ShowNote(row, LinesPerNote);
}

double Desk::ShowLongNote()
{
    ShowAnyNote();
    return ShowNote(mFirm.notes, mFirm.linesOfLastNote);
}

double Desk::SaveNewNote()
{
    const auto session = TakeSession();
    // List rows and note numbers both run from 1: with 10 notes listed, the new one is
    // FH-00000011.
    const int number = List().LastRow() + 1;
    mWindow->raise();
    Press("Command(0)", Lines());
    Control<TextBox>("Text(0)").setText(NoteNumber(number));
    Control<ComboBox>("Combo(0)").setEditText(CustomerCode(AnyOf(mFirm.customers)));
    for (int row = 1; row <= LinesPerNote; ++row) {
        Enter(row, "XSFHD_HWBMCODE", GoodsCode(AnyOf(mFirm.goods)));
        Enter(row, "XSFHD_HWCKMC", WarehouseName(AnyOf(mFirm.warehouses)));
        Enter(row, "XSFHDQTY", QString::number(AnyOf(100)));
        Enter(row, "XSFHDPRICE", "12.35");
    }
    // Lets the typed lines be painted before the clock starts, or the save would be charged for
    // them.
    AwaitPaint(*Lines().viewport());

    const double time = Press("Command(3)", List());
    const Rows stored =
        JxcDb::gConn->Execute("SELECT COUNT(*) FROM XSFHDREC,XSFHDHREC WHERE XSFHDHNO=XSFHD_XSFHDHNO AND XSFHDHDOCNO=?",
                              {NoteNumber(number)});
    Require(stored.Field(0).Integer() == LinesPerNote, "a note was not stored");
    return time;
}

void Desk::Close()
{
    mWindow.reset();
    QGuiApplication::sync();
}

void Desk::Open(const char* tag)
{
    mWindow = AllWindows().at(tag)();
    mWindow->Open();
    AwaitPaint(*mWindow);
}

double Desk::ShowNote(int row, int lines)
{
    const auto session = TakeSession();
    Grid& list = List();
    // Grid rows count from 1 and model rows from 0, so note 7 is model row 6. The scrolling is
    // done before the timing, and the click needs the cell in view.
    const QModelIndex cell = list.model()->index(row - 1, 0);
    mWindow->raise();
    list.scrollTo(cell);
    QGuiApplication::sync();

    const double time = Milliseconds([&] {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(cell).center());
        AwaitPaint(*Lines().viewport());
    });
    // The grid holds one row more than the note has lines: ten lines give a last row of 11.
    Require(Control<TextBox>("Text(0)").text() == NoteNumber(row) && Lines().LastRow() == lines + 1,
            "a note was not shown");
    return time;
}

double Desk::Press(const char* button, Grid& painted)
{
    return Milliseconds([&] {
        Control<Button>(button).click();
        AwaitPaint(*painted.viewport());
    });
}

void Desk::Enter(int row, const char* key, const QString& text)
{
    Grid& lines = Lines();
    lines.Select(row, lines.ColIndex(key));
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QApplication::sendEvent(&lines, &typed);
    lines.EndEdit();
}

} // namespace tamvo::bench
