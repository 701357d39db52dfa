/*
 * Drives the real program by keyboard and mouse and checks it from outside: by text copied from
 * its windows, by rows read over the test's own database connection, and by its exit status and
 * standard error. The tables at the top say which window to open, what to type there and what must
 * be found afterwards. The fixture turns them into input, reading the position of each control
 * from a twin window built in the test process. Input goes to the window that has the focus, so
 * the helpers that type or click expect theirs to be in front already.
 */
#include "schema/version.h"
#include "session/session.h"
#include "session/settings.h"
#include "shell/frm_main.h"
#include "support/checks.h"
#include "support/test_database.h"
#include "system/audit.h"
#include "system/child.h"
#include "system/desktop.h"
#include "windows/all_windows.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QIODevice>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QWidget>
#include <QtGlobal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tamvo::test {
namespace {

const QString MainTitle = "进销存系统";

/// A function window, and its place in the menus and among the pictures.
struct Function {
    // The key in AllWindows() under which the test can build a twin of this window.
    const char* tag;
    // OpenByMenu and OpenByPicture wait for the focus in a window of exactly this title, and Close
    // finds the window by it.
    const char* title;
    // Counts from 0 and picks both the menu's Alt key and the picture cPic(category).
    int category;
    // Counts from 0 within the category: the number of Down presses in the menu, and the index of
    // fPic(place).
    int place;
};

constexpr Function Goods{"FRMHWBM", "货物资料", 0, 0};
constexpr Function Warehouses{"FRMHWCK", "仓库资料", 0, 1};
constexpr Function CountReasons{"FRMHWPDRC", "货物盘点差异原因", 0, 2};
constexpr Function ScrapReasons{"FRMHWBFRC", "货物报废原因", 0, 3};
constexpr Function Customers{"FRMXSKH", "客户资料维护", 0, 4};
constexpr Function Suppliers{"FRMCGGYS", "供应商资料维护", 0, 5};
constexpr Function SalesOrders{"FRMXSSOD", "销售订单", 1, 0};
constexpr Function Deliveries{"FRMXSFHD", "销售发货单", 1, 1};
constexpr Function SalesReturns{"FRMXSTHD", "销售退货单", 1, 2};
constexpr Function PurchaseOrders{"FRMCGPOD", "采购订单", 2, 0};
constexpr Function Receipts{"FRMCGSHD", "采购收货单", 2, 1};
constexpr Function PurchaseReturns{"FRMCGTHD", "采购退货单", 2, 2};
constexpr Function Transfers{"FRMKCDBD", "库存调拨单", 3, 0};
constexpr Function Counts{"FRMKCPDD", "库存盘点单", 3, 1};
constexpr Function Scrap{"FRMKCBFD", "库存报废单", 3, 2};
// Has no entry in WorkingDay, since nothing is stored through it; ExpectStockShown opens it to
// read the totals.
constexpr Function StockQuery{"FRMHWKCQUERY", "货物库存查询", 3, 3};

/// What is typed into one window, and how the database shows it afterwards.
struct Entry {
    Function function;
    /// Each control with its text. The first is the record's code or the document's number.
    std::vector<std::pair<const char*, const char*>> fields;
    /// The cells of each line from the goods code on; an empty one is passed over.
    Table lines;
    // Takes the first field's text as its only parameter. For warehouses and reasons that is the
    // name, and the query returns the number that the program gave the record.
    const char* query;
    // The rows expected from the query, compared in any order because the queries do not sort.
    Table stored;
};

// clang-format off
const std::vector<Entry> WorkingDay{
    {Goods, {{"Text(0)", "A1"}, {"Text(1)", "Bolt"}, {"Text(2)", "pc"}}, {},
     "SELECT HWBMMC, HWBMDW FROM HWBMREC WHERE HWBMCODE = ?", {{"Bolt", "pc"}}},
    {Goods, {{"Text(0)", "B1"}, {"Text(1)", "Steel"}, {"Text(2)", "kg"}}, {},
     "SELECT HWBMMC, HWBMDW FROM HWBMREC WHERE HWBMCODE = ?", {{"Steel", "kg"}}},
    {Warehouses, {{"Text(1)", "Main"}}, {}, "SELECT HWCKNO FROM HWCKREC WHERE HWCKMC = ?", {{"1"}}},
    {Warehouses, {{"Text(1)", "Shop"}}, {}, "SELECT HWCKNO FROM HWCKREC WHERE HWCKMC = ?", {{"2"}}},
    {CountReasons, {{"Text(1)", "Lost"}}, {}, "SELECT HWPDRCNO FROM HWPDRCREC WHERE HWPDRCMC = ?", {{"1"}}},
    {ScrapReasons, {{"Text(1)", "Rust"}}, {}, "SELECT HWBFRCNO FROM HWBFRCREC WHERE HWBFRCMC = ?", {{"1"}}},
    {Customers, {{"Text(0)", "K1"}, {"Text(1)", "Buyer"}}, {},
     "SELECT KHTYPE, KHMC FROM KHREC WHERE KHCODE = ?", {{"1", "Buyer"}}},
    {Suppliers, {{"Text(0)", "G1"}, {"Text(1)", "Mill"}}, {},
     "SELECT KHTYPE, KHMC FROM KHREC WHERE KHCODE = ?", {{"2", "Mill"}}},

    {PurchaseOrders, {{"Text(0)", "PO-1"}, {"Combo(0)", "G1"}}, {{"A1", "", "", "100", "2"}, {"B1", "", "", "50.5", "4"}},
     "SELECT CGPODH_KHNO, CGPOD_HWBMNO, CGPODQTY, CGPODAMT FROM CGPODHREC, CGPODREC "
     "WHERE CGPODHNO = CGPOD_CGPODHNO AND CGPODHDOCNO = ?", {{"2", "1", "100", "200"}, {"2", "2", "50.5", "202"}}},
    {Receipts, {{"Text(0)", "SH-1"}, {"Combo(0)", "G1"}},
     {{"A1", "", "", "Main", "100", "2"}, {"B1", "", "", "Main", "50.5", "4"}},
     "SELECT CGSHDHTYPE, CGSHDAMT FROM CGSHDHREC, CGSHDREC WHERE CGSHDHNO = CGSHD_CGSHDHNO AND CGSHDHDOCNO = ?",
     {{"1", "200"}, {"1", "202"}}},
    {PurchaseReturns, {{"Text(0)", "CT-1"}, {"Combo(0)", "G1"}}, {{"A1", "", "", "Main", "10", "2"}},
     "SELECT CGSHDHTYPE, CGSHDAMT FROM CGSHDHREC, CGSHDREC WHERE CGSHDHNO = CGSHD_CGSHDHNO AND CGSHDHDOCNO = ?",
     {{"2", "20"}}},
    {Transfers, {{"Text(0)", "DB-1"}}, {{"A1", "", "", "Main", "Shop", "40"}},
     "SELECT KCDBDQTY FROM KCDBDHREC, KCDBDREC WHERE KCDBDHNO = KCDBD_KCDBDHNO AND KCDBDHDOCNO = ?", {{"40"}}},
    {SalesOrders, {{"Text(0)", "SO-1"}, {"Combo(0)", "K1"}}, {{"A1", "", "", "30", "3.5"}},
     "SELECT XSSODH_KHNO, XSSODQTY, XSSODAMT FROM XSSODHREC, XSSODREC "
     "WHERE XSSODHNO = XSSOD_XSSODHNO AND XSSODHDOCNO = ?", {{"1", "30", "105"}}},
    {Deliveries, {{"Text(0)", "FH-1"}, {"Combo(0)", "K1"}}, {{"A1", "", "", "Shop", "30", "3.5"}},
     "SELECT XSFHDHTYPE, XSFHDAMT FROM XSFHDHREC, XSFHDREC WHERE XSFHDHNO = XSFHD_XSFHDHNO AND XSFHDHDOCNO = ?",
     {{"1", "105"}}},
    {SalesReturns, {{"Text(0)", "XT-1"}, {"Combo(0)", "K1"}}, {{"A1", "", "", "Shop", "5", "3.5"}},
     "SELECT XSFHDHTYPE, XSFHDAMT FROM XSFHDHREC, XSFHDREC WHERE XSFHDHNO = XSFHD_XSFHDHNO AND XSFHDHDOCNO = ?",
     {{"2", "17.5"}}},
    {Counts, {{"Text(0)", "PD-1"}, {"Combo(0)", "Main"}}, {{"A1", "", "", "", "48", "Lost"}},
     "SELECT KCPDDQTY1, KCPDDQTY2 FROM KCPDDHREC, KCPDDREC WHERE KCPDDHNO = KCPDD_KCPDDHNO AND KCPDDHDOCNO = ?",
     {{"50", "48"}}},
    {Scrap, {{"Text(0)", "BF-1"}, {"Combo(0)", "Main"}}, {{"B1", "", "", "0.2", "Rust"}},
     "SELECT KCBFDQTY FROM KCBFDHREC, KCBFDREC WHERE KCBFDHNO = KCBFD_KCBFDHNO AND KCBFDHDOCNO = ?", {{"0.2"}}},
};

// The sum of WorkingDay's documents. Main receives 100 of A1 and gives up 10 returned, 40
// transferred and 2 missing at the count: 52 out, 48 left. B1 there loses 0.2 of 50.5 to scrap.
// Shop gets 40 by transfer and 5 back from the customer, 45 in, and delivers 30, which leaves 15.
// A changed quantity in WorkingDay has to be carried over to here.
const Table StockInTheEvening{
    {"Main", "A1", "Bolt",  "pc", "0", "100",  "52",  "48"},
    {"Main", "B1", "Steel", "kg", "0", "50.5", "0.2", "50.3"},
    {"Shop", "A1", "Bolt",  "pc", "0", "45",   "30",  "15"},
};
// clang-format on

/// The real program, on a desktop of its own and for a user who has never started it.
class Program : public testing::Test {
protected:
    // Runs before the members are destroyed, so the test's connection is closed while the home and
    // the desktop still exist, also when a failed ASSERT leaves a test early.
    ~Program() override { JxcDb::CloseDb(); }

    void OpenByMenu(const Function& function)
    {
        // Also waits for the main window to appear, so a test may call this straight after
        // starting the program.
        desktop.TurnTo(MainTitle);
        // The menu opens on its first entry, so place 0 needs no Down. Scrap, with category 3 and
        // place 2, becomes alt+k, Down, Down, Return.
        desktop.Keys(QStringList{std::array{"alt+j", "alt+x", "alt+c", "alt+k"}.at(function.category)} +
                     QStringList(function.place, "Down") + QStringList{"Return"});
        desktop.AwaitFocus(function.title);
    }

    void OpenByPicture(const Function& function)
    {
        // This twin lives in the test process and is only measured; the clicks below go to the
        // program's own main window.
        frmMain twin({}, TAMVO_BUILD_DIR "/bin/PIC");
        twin.show(); // lays the menu bar out
        desktop.TurnTo(MainTitle);
        // The category's picture comes first because place counts within the category; the
        // function's picture then takes a double click.
        desktop.Click(Centre(twin, ControlName("cPic", function.category)));
        desktop.Click(Centre(twin, ControlName("fPic", function.place)), 2);
        desktop.AwaitFocus(function.title);
    }

    /// The centre of a grid lies below its few rows, so a click there gives it the focus and leaves its current cell.
    void Click(const Function& function, const QString& control)
    {
        // The click lands in whichever window has the focus, so the function's window must be in
        // front. The twin must be laid out like it for the point to fit.
        desktop.Click(Centre(*AllWindows().at(function.tag)(), control));
    }

    void Enter(const Entry& entry)
    {
        // A stray Alt+Q, which nothing in the window answers, types nothing into a box or a cell.
        const auto type = [this](const QString& text) {
            desktop.Type(text);
            desktop.Keys({"alt+q"});
        };
        desktop.Keys({"alt+a"});
        for (const auto& [control, text] : entry.fields) {
            Click(entry.function, control);
            type(text);
        }
        // Basic data have no lines, and their entry is complete with the boxes.
        if (!entry.lines.empty())
            Click(entry.function, "Flex(0)");
        WalkCells(entry.lines, type);
        desktop.Keys({"alt+s"});
        // The save happens in another process, so only the database tells when it is done. This
        // needs the test's connection to be open and the record to be absent beforehand; otherwise
        // the wait would end at once.
        Await(QString("the save of ") + entry.fields.front().second, [&] { return !Stored(entry).empty(); });
    }

    void ExpectShown(const Entry& entry)
    {
        for (const auto& [control, text] : entry.fields) {
            Click(entry.function, control);
            // Selects the whole box, so that Copy returns all of its text and not a part.
            desktop.Keys({"ctrl+a"});
            // Copy waits for a text that is not empty, so a box left blank raises an error after
            // the wait instead of failing this comparison.
            EXPECT_EQ(desktop.Copy(), text);
        }
        // Needed even for an entry without lines: it leaves the focus in the list, where a later
        // Down moves on to the next record.
        Click(entry.function, "Flex(0)");
        ExpectCells(entry.lines);
    }

    void ExpectStockShown()
    {
        OpenByMenu(StockQuery);
        desktop.Keys({"alt+r"});
        Click(StockQuery, "Flex(0)");
        desktop.Keys({"ctrl+c", "ctrl+Home"}); // copying while no cell is current does nothing
        // The walk starts from the current cell, which ctrl+Home has just set.
        ExpectCells(StockInTheEvening);
        // Left open, it would be one window too many when the restart test compares all the
        // titles.
        desktop.Close(StockQuery.title);
    }

    static Table Stored(const Entry& entry) { return Sql(entry.query, {entry.fields.front().second}); }

    // Must stay declared before the desktop: members are built in this order, and Desktop copies
    // the XDG folders from the environment in its constructor, so a later change of them would not
    // reach the program.
    TestHome home;
    Desktop desktop;

private:
    static QString ControlName(const char* array, int index) { return QString("%1(%2)").arg(array).arg(index); }

    /// Where a control lies is read from a twin of the program's window.
    static QPoint Centre(const QWidget& twin, const QString& name)
    {
        const auto* control = twin.findChild<QWidget*>(name);
        // Measured from the twin's top left corner, as Desktop::Click expects for the focused
        // window.
        return control->mapTo(&twin, control->rect().center());
    }

    /// Walks a grid with the arrow keys from its current cell, and ends on the last of the cells.
    void WalkCells(const Table& rows, const std::function<void(const QString&)>& visit)
    {
        // Moves are collected and sent only when a cell with text is reached. For {"A1", "", "",
        // "100", "2"} the visits are A1, then after three Rights 100, then after one more Right 2.
        QStringList keys;
        for (const QStringList& cells : rows) {
            for (qsizetype col = 0; col < cells.size(); ++col) {
                if (col > 0)
                    keys << "Right";
                if (cells[col].isEmpty())
                    continue;
                // Empties the list as it sends it. It is still empty at the very first cell, where
                // there is nothing to send.
                if (!keys.isEmpty())
                    desktop.Keys(std::exchange(keys, {}));
                visit(cells[col]);
            }
            // Back to the first column of the next row: five cells need four Lefts. After the last
            // row these keys are dropped unsent, so the walk does not step off the entered lines.
            keys << "Down" << QStringList(cells.size() - 1, "Left");
        }
    }

    void ExpectCells(const Table& rows)
    {
        // Cells left empty in the table are passed over, so what the program shows in them is not
        // compared.
        WalkCells(rows, [this](const QString& text) { EXPECT_EQ(desktop.Copy(), text); });
    }
};

TEST_F(Program, KeepsAWholeWorkingDayOverARestart)
{
    Child morning = desktop.StartProgram();
    desktop.AwaitWindows({MainTitle});
    // The program has created its database file by the time its main window shows, so the test can
    // now open a connection of its own.
    ASSERT_TRUE(QFile::exists(home.EmbeddedPath()));
    JxcDb::OpenDb();
    // The order matters: documents name goods, partners, warehouses and reasons entered before
    // them, and move stock that earlier ones brought in. The count expects 50 of A1 in Main, which
    // is the 100 received less 10 returned and 40 transferred.
    for (const Entry& entry : WorkingDay) {
        OpenByPicture(entry.function);
        Enter(entry);
        desktop.Close(entry.function.title);
    }
    ExpectStockShown();
    // The test holds no connection of its own across the restart.
    JxcDb::CloseDb();
    desktop.Close(MainTitle);
    EXPECT_EQ(morning.Status(), 0);

    Child nextMorning = desktop.StartProgram();
    desktop.AwaitWindows({MainTitle});
    JxcDb::OpenDb();
    // The titles opened so far, each once, although Goods and Warehouses have two entries each.
    QStringList open{MainTitle};
    for (const Entry& entry : WorkingDay) {
        SCOPED_TRACE(entry.fields.front().second);
        // The stored rows are checked before the window is, which tells a loss in the database
        // from a fault in what is shown.
        EXPECT_THAT(Stored(entry), testing::UnorderedElementsAreArray(entry.stored));
        // A window opens on its first record. Asked for again, it comes forward with the focus still in its list.
        OpenByMenu(entry.function);
        // One Down is enough because no window has more than two entries: Goods shows A1 when it
        // opens, and B1 after the Down.
        if (open.contains(entry.function.title))
            desktop.Keys({"Down"});
        else
            open << entry.function.title;
        ExpectShown(entry);
    }
    ExpectStockShown();
    // The comparison covers every title with its repeats, so a second window for a repeated
    // request would fail here.
    desktop.AwaitWindows(open);
    EXPECT_EQ(Audit(), QStringList());

    // The main window is first in the list and so closes first; the program has to keep running
    // until the others are closed too.
    for (const QString& title : open)
        desktop.Close(title);
    EXPECT_EQ(nextMorning.Status(), 0);
}

TEST_F(Program, RestoresAMinimisedWindowAndEndsWithItsLastWindow)
{
    Child program = desktop.StartProgram();
    OpenByMenu(Warehouses);
    // Typed but not saved yet. The save further down finds it only if the text outlives
    // minimising, restoring and the closing of the main window.
    desktop.Type("Main");
    desktop.Minimise(Warehouses.title);
    OpenByMenu(Warehouses);
    EXPECT_FALSE(desktop.IsMinimised(Warehouses.title));
    // Exactly these two: the second request must bring back the old window and not open another.
    desktop.AwaitWindows({MainTitle, Warehouses.title});

    desktop.Close(MainTitle);
    desktop.TurnTo(Warehouses.title);
    desktop.Keys({"alt+s"});
    JxcDb::OpenDb();
    // Compares the whole table, so the wait ends only when there is one warehouse and it has this
    // name.
    Await("the save without the main window", [] { return Sql("SELECT HWCKMC FROM HWCKREC") == Table{{"Main"}}; });

    // Nor does a message box, in closing, take the program with it.
    desktop.Keys({"alt+d"});
    desktop.AwaitFocus("Tamvo");
    desktop.Keys({"alt+y"});
    Await("the deletion", [] { return Sql("SELECT HWCKMC FROM HWCKREC").empty(); });
    // Shows that the message box is gone and the program still runs with its one remaining window.
    desktop.AwaitWindows({Warehouses.title});

    desktop.Close(Warehouses.title);
    EXPECT_EQ(program.Status(), 0);
}

TEST_F(Program, ShowsOneMessageWhenItCannotStartAndWritesTheCauseInOneLine)
{
    // The program is given no PGPORT, so it finds the test server only on the port that its settings name.
    const TestDatabase server(Engine::PostgreSql);
    // Read after the test database is set up; the failing settings below are made from these by
    // changing a part at a time.
    const Settings reached = Settings::Read();
    const QString address = "127.0.0.1," + qEnvironmentVariable("PGPORT");
    const QString password = "password=" + reached.password;
    // Varies the database and the login, and keeps the address and password that work.
    const auto elsewhere = [&](const QString& database, const QString& login) {
        return QString("[database]\ndriver=%1\nserver=%2\ndatabase=%3\nlogin=%4\n%5\n")
            .arg(reached.driver, address, database, login, password)
            .toUtf8();
    };
    // Varies the address and the whole last line, so that its key can be misspelt as well. That
    // line is the sixth, counting the section's heading, and the expected message names it so.
    const auto onServer = [&](const QString& at, const QString& passwordLine) {
        return QString("[database]\ndriver=%1\nserver=%2\ndatabase=%3\nlogin=%4\n%5\n")
            .arg(reached.driver, at, reached.database, reached.login, passwordLine)
            .toUtf8();
    };
    // A database made without the script, and a login to which nobody has granted a right.
    const QString bare = reached.database + "_bare";
    const QString clerk = reached.login + "_clerk";
    // Each statement gets its own -c, because psql would run several in one -c as a single
    // transaction, and CREATE DATABASE is refused inside one.
    Psql("postgres", "postgres",
         {"-c", QString("CREATE DATABASE %1 OWNER %2").arg(bare, reached.login), "-c",
          QString("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(clerk, reached.password)});
    // Databases that the script set up and that were changed since: one of a later release, one that lost a table, one
    // that lost a column, two whose version cannot be read, and one where a superuser took the right to run any
    // function from all.
    const auto spoilt = [&](const QString& suffix, const QStringList& statements) {
        const QString database = reached.database + suffix;
        Psql("postgres", "postgres", {"-c", QString("CREATE DATABASE %1 OWNER %2").arg(database, reached.login)});
        RunServerScript(reached.login, database);
        // All the statements go to one psql call and thus one session, so a SET ROLE at the start
        // holds for those after it.
        QStringList arguments;
        for (const QString& statement : statements)
            arguments << "-c" << statement;
        Psql("postgres", database, arguments);
        return database;
    };
    const QString owner = "SET ROLE " + reached.login;
    const QString view = "CREATE OR REPLACE VIEW SCHEMAVERSION AS SELECT %1 AS VERSION";
    const QString later = spoilt("_later", {owner, view.arg(schema::Version + 1)});
    const QString partial = spoilt("_partial", {owner, "DROP TABLE KCBFDREC"});
    const QString narrowed = spoilt("_narrowed", {owner, "ALTER TABLE KCBFDREC DROP COLUMN KCBFDQTY"});
    const QString empty = spoilt("_empty", {owner, view.arg(schema::Version) + " WHERE FALSE"});
    // The view is dropped first because CREATE OR REPLACE VIEW cannot change a column's type, here
    // from a number to text.
    const QString worded = spoilt("_worded", {owner, "DROP VIEW SCHEMAVERSION", view.arg("'two'")});
    // Runs without SET ROLE, so it is the superuser who takes the right away and not the
    // database's owner.
    const QString revoked = spoilt("_revoked", {"REVOKE EXECUTE ON ALL FUNCTIONS IN SCHEMA public FROM PUBLIC"});
    // A port that takes the connection and never answers: the system queues it for a listener that accepts nothing.
    QTcpServer silent;
    // No port is given, so the system picks a free one, which is read back below.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const QString silentAddress = "127.0.0.1," + QString::number(silent.serverPort());
    const QString script = "请以该数据库所有者的身份运行本程序 database 文件夹中的 postgresql.sql";
    // The program never falls back to the embedded database, nor does it overwrite its file.
    const QByteArray damaged = "not a database\n";
    // The program has not run in this home yet, so the folder may not exist.
    QFileInfo(home.EmbeddedPath()).dir().mkpath(".");
    QFile file(home.EmbeddedPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(damaged) == damaged.size());
    // Closing writes the bytes out before the first start can read them.
    file.close();

    struct FailedStart {
        const char* what;
        QByteArray settings;
        // A part of the expected line, not the whole: some causes stop where the driver's own
        // words would follow.
        QString cause;
    };
    const FailedStart starts[]{
        {"a misspelt key", onServer(address, "pasword=" + reached.password),
         QString("设置文件 %1 第 6 行的键“pasword”无法识别！").arg(home.SettingsPath())},
        {"a port that is no number", onServer("127.0.0.1,54x2", password), "服务器的端口应为 1 到 65535 之间的数字！"},
        {"a port where no server answers", onServer("127.0.0.1,1", password),
         QString("数据库“%1”的服务器 127.0.0.1,1 没有接受连接：请检查设置中的服务器 server 及其端口，"
                 R"(并确认那里的数据库服务器正在运行！（connection to server at "127.0.0.1", port 1 failed: )"
                 "Connection refused）")
             .arg(reached.database)},
        {"a wrong password", onServer(address, password + "!"),
         QString("数据库“%1”的服务器 %2 拒绝了登录“%3”：请检查设置中的登录名 login 和密码 password，"
                 "并确认服务器允许该登录从本机连接！（")
             .arg(reached.database, address, reached.login)},
        {"a database that does not exist", elsewhere(reached.database + "_absent", reached.login),
         QString("服务器 %1 上没有数据库“%2_absent”：").arg(address, reached.database)},
        {"a damaged embedded file", "[database]\nserver=.\n",
         "数据库文件已损坏，请从备份恢复！（file is not a database"},
        {"a database without the tables", elsewhere(bare, reached.login),
         QString("数据库“%1”中没有本系统的表：请以该数据库所有者的身份运行本程序 database 文件夹中的 postgresql.sql，"
                 "再启动本程序！")
             .arg(bare)},
        {"a database of a later release", elsewhere(later, reached.login),
         QString("数据库“%1”中的表是第 %2 版，来自较新版本的程序，本程序只能使用第 %3 版：请升级本程序！")
             .arg(later)
             .arg(schema::Version + 1)
             .arg(schema::Version)},
        {"a login without rights", elsewhere(reached.database, clerk),
         QString("登录“%1”在数据库“%2”中没有 CGPODHREC 的 DELETE 权限："
                 "请数据库的所有者授予它本系统各表和存储过程的权限！")
             .arg(clerk, reached.database)},
        {"a database without one of its tables", elsewhere(partial, reached.login),
         QString("数据库“%1”中缺少本系统的 KCBFDREC：%2，它保留所有数据！").arg(partial, script)},
        {"a table that lost a column", elsewhere(narrowed, reached.login),
         QString("数据库“%1”中的表 KCBFDREC 缺少列 KCBFDQTY，再运行脚本也不会补上它：请以该数据库所有者的身份执行 "
                 "ALTER TABLE KCBFDREC ADD COLUMN KCBFDQTY double precision NOT NULL DEFAULT 0，或从备份恢复该数据库！")
             .arg(narrowed)},
        {"a version that is no row", elsewhere(empty, reached.login),
         QString("数据库“%1”中的视图 SCHEMAVERSION 读不出本系统的版本：请以该数据库所有者的身份删除这个视图，"
                 "再运行本程序 database 文件夹中的 postgresql.sql，它保留所有数据！")
             .arg(empty)},
        {"a version that is no number", elsewhere(worded, reached.login),
         QString("数据库“%1”中的视图 SCHEMAVERSION 读不出本系统的版本：").arg(worded)},
        {"functions that a superuser took from all", elsewhere(revoked, reached.login),
         QString("登录“%1”在数据库“%2”中没有 citext_eq(citext, citext) 的 EXECUTE 权限："
                 "请服务器的超级用户授予它本系统所用的扩展函数的权限！")
             .arg(reached.login, revoked)},
        {"a server that never answers", onServer(silentAddress, password),
         QString("数据库“%1”的服务器 %2 在 15 秒内没有应答：").arg(reached.database, silentAddress)},
    };
    for (const auto& [what, settings, cause] : starts) {
        SCOPED_TRACE(what);
        home.WriteSettings(settings);
        Child program = desktop.StartProgram(Child::Errors::Read);
        desktop.AwaitFocus("Tamvo");
        // Only the message box may be there: no main window behind it and no second message.
        desktop.AwaitWindows({"Tamvo"});
        desktop.Keys({"Return"});
        // Waiting for the end here also means that the next round's settings are not written while
        // this program still runs.
        EXPECT_EQ(program.Status(), EXIT_FAILURE);

        std::vector<std::string> errors;
        for (const QString& line : program.ErrorLines())
            errors.push_back(line.toStdString());
        // ElementsAre with one matcher demands exactly one line, so a cause spread over two lines
        // fails. The wrong password is the right one with "!" added, so the last condition would
        // notice either of them in the output.
        EXPECT_THAT(errors, testing::ElementsAre(testing::AllOf(
                                testing::StartsWith("tamvo.start: 启动失败："), testing::HasSubstr(cause.toStdString()),
                                testing::Not(testing::HasSubstr(reached.password.toStdString())))));
        // Checked after each start, so a change to the embedded file is reported under the case
        // that made it.
        QFile after(home.EmbeddedPath());
        EXPECT_TRUE(after.open(QIODevice::ReadOnly) && after.readAll() == damaged);
    }

    // With working settings and the damaged file still in place the program starts, which shows
    // that a server's user does not depend on that file.
    home.WriteSettings(onServer(address, password));
    Child program = desktop.StartProgram(Child::Errors::Read);
    desktop.AwaitWindows({MainTitle});
    desktop.Close(MainTitle);
    EXPECT_EQ(program.Status(), 0);
    // A start that succeeds leaves standard error empty, so the single line above belongs to the
    // failure alone.
    EXPECT_EQ(program.ErrorLines(), QStringList());
}

TEST_F(Program, LeavesTheServersWordsOnStandardErrorWhenTheServerCannotRunAStatement)
{
    const TestDatabase server(Engine::PostgreSql);
    const Settings reached = Settings::Read();
    // The port is written into the settings because the desktop does not pass PGPORT on to the
    // program.
    home.WriteSettings(
        QString("[database]\ndriver=%1\nserver=127.0.0.1,%2\ndatabase=%3\nlogin=%4\npassword=%5\n")
            .arg(reached.driver, qEnvironmentVariable("PGPORT"), reached.database, reached.login, reached.password)
            .toUtf8());
    Child program = desktop.StartProgram(Child::Errors::Read);
    // Waits for the main window and then for this one, so the start and its check of rights are
    // over before the right is revoked.
    OpenByMenu(Warehouses);
    // The start has checked the rights, so one is taken away while the program runs.
    Psql("postgres", reached.database, {"-c", "REVOKE INSERT ON HWCKREC FROM " + reached.login});
    desktop.Type("Main");
    desktop.Keys({"alt+s"});
    desktop.AwaitFocus("Tamvo"); // 程序内部错误，操作未完成。
    desktop.Keys({"Return"});
    // Closing both windows in turn and ending with status 0 shows that the refused statement did
    // not bring the program down.
    desktop.Close(Warehouses.title);
    desktop.Close(MainTitle);
    EXPECT_EQ(program.Status(), 0);

    std::vector<std::string> errors;
    for (const QString& line : program.ErrorLines())
        errors.push_back(line.toStdString());
    // One line again, this time under tamvo.fault. The table's name is in small letters because
    // PostgreSQL folds names written without quotes.
    EXPECT_THAT(errors,
                testing::ElementsAre(testing::AllOf(testing::StartsWith("tamvo.fault: "),
                                                    testing::HasSubstr("permission denied for table hwckrec"))));
}

} // namespace
} // namespace tamvo::test
