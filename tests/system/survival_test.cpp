#include "database/notes.h"
#include "db/transaction.h"
#include "session/session.h"
#include "support/checks.h"
#include "support/clerk.h"
#include "support/test_database.h"
#include "system/audit.h"
#include "system/child.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QtGlobal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <future>
#include <list>
#include <map>
#include <memory>
#include <ostream>
#include <sys/resource.h>
#include <tuple>

namespace tamvo::test {
namespace {

using testing::AnyOf;

/// The count of lines and their total quantity, such as "6 1234", of each delivery or return note by its number.
using Notes = std::map<QString, QString>;

Notes StoredNotes()
{
    Notes notes;
    for (const QStringList& row : Sql("SELECT XSFHDHDOCNO, COUNT(*), SUM(XSFHDQTY) FROM XSFHDHREC, XSFHDREC "
                                      "WHERE XSFHDHNO = XSFHD_XSFHDHNO GROUP BY XSFHDHDOCNO"))
        notes[row[0]] = row[1] + ' ' + row[2];
    return notes;
}

/// The notes after the steps that a workstation has announced.
Notes After(Notes notes, const QStringList& steps)
{
    for (const QString& step : steps)
        notes[step.section(' ', 0, 0)] = step.section(' ', 1);
    std::erase_if(notes, [](const auto& note) { return note.second == "0 0"; });
    return notes;
}

/// Another process that has the database open and starts its work when it is sent a line.
struct Workstation : Child {
    explicit Workstation(const QStringList& arguments) : Child(TAMVO_WORKSTATION, arguments)
    {
        EXPECT_EQ(ReadLine(), "ready");
    }
};

/// The files that a process that has ended left in the temporary folder, which bear its number.
QStringList LeftInTemporaryFolder(const Child& process)
{
    const QRegularExpression number(QString(R"((?<!\d)%1(?!\d))").arg(process.Id()));
    QStringList names;
    for (const QString& folder : {QString("/tmp"), QDir::tempPath()}) {
        for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            if (name.contains(number))
                names << folder + '/' + name;
    }
    names.removeDuplicates();
    return names;
}

/// A clerk who has typed a delivery note of two lines and not yet saved it.
class ClerkWithNote : public Clerk {
    Q_OBJECT

public:
    ClerkWithNote()
    {
        SeedBasicData();
        Open("FRMXSFHD");
        Press("新增");
        Type("FH-1");
        Fill("Combo(0)", "K1");
        for (const int row : {1, 2}) {
            Enter(row, "货物编码", QString("A%1").arg(row));
            Enter(row, "仓库", "原料库");
            Enter(row, "数量", QString::number(10 * row));
        }
    }

    void ExpectSaveRefused(const QString& message)
    {
        const auto screen = [this] {
            return std::tuple(Text("Text(0)"), Text("Combo(0)"), Rows(Lines()), Rows(List()));
        };
        const auto typed = screen();
        Press("保存");
        EXPECT_EQ(Messages(), message);
        EXPECT_EQ(screen(), typed);
    }

    void ExpectSaveSucceeds()
    {
        EXPECT_EQ(StoredNotes(), Notes());
        Press("保存");
        EXPECT_EQ(Messages(), "");
        EXPECT_EQ(StoredNotes(), (Notes{{"FH-1", "2 30"}}));
        EXPECT_EQ(Audit(), QStringList());
    }
};

TEST(Survival, AHundredKillsLoseNoSavedNoteAndLeaveNoHalfOne)
{
    const TestDatabase database;
    SeedBasicData();
    QRandomGenerator random(1);
    for (int kill = 1; kill <= 100; ++kill) {
        const Notes before = StoredNotes();
        JxcDb::CloseDb(); // so that the next start has to recover the file
        Workstation workstation({"save", QString("W%1").arg(kill), "1000000"});
        workstation.WriteLine();
        QStringList steps;
        for (int count = random.bounded(1, 5); count > 0; --count)
            steps << workstation.ReadLine();
        QThread::usleep(random.bounded(10'000));
        workstation.Kill();
        ASSERT_EQ(workstation.Status(), Child::Signalled);
        steps << workstation.ReadRest();

        JxcDb::OpenDb();
        ASSERT_THAT(StoredNotes(), AnyOf(After(before, steps), After(before, steps.first(steps.size() - 1))));
        ASSERT_EQ(Audit(), QStringList());
    }
    EXPECT_EQ(Sql("PRAGMA integrity_check"), Table{{"ok"}});
}

TEST(Survival, ANoteOutlastsADiskThatTakesNoMore)
{
    const TestDatabase database;
    ClerkWithNote clerk;
    {
        // Unlike a file's permissions, this limit also holds for root. It leaves room for a part of the note.
        rlimit usual{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &usual), 0);
        const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
        const auto restore = qScopeGuard([&] {
            setrlimit(RLIMIT_FSIZE, &usual);
            std::signal(SIGXFSZ, usualHandler);
        });
        const rlimit tight{static_cast<rlim_t>(QFileInfo(database.EmbeddedPath() + "-wal").size() + 10'000),
                           usual.rlim_max};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
        clerk.ExpectSaveRefused("无法读写数据库文件，请检查磁盘空间和文件权限！");
    }
    clerk.ExpectSaveSucceeds();
}

class SharedDatabase : public OnBothDatabases {};
ON_BOTH_DATABASES(SharedDatabase);

TEST_P(SharedDatabase, ANoteOutlastsALockThatAnotherProcessHolds)
{
    ClerkWithNote clerk;
    Workstation other({"hold"});
    other.WriteLine();
    ASSERT_EQ(other.ReadLine(), "holding");
    clerk.ExpectSaveRefused("数据库正被其他程序占用，请稍后再试！");

    other.WriteLine();
    ASSERT_EQ(other.Status(), 0);
    clerk.ExpectSaveSucceeds();
}

TEST_P(SharedDatabase, ASaveWaitsForAnotherWorkstationsTransactionBeforeItReadsTheStoredNote)
{
    ClerkWithNote clerk;
    clerk.ExpectSaveSucceeds();
    Workstation other({"change", "FH-1"});
    other.WriteLine();
    ASSERT_EQ(other.ReadLine(), "changing");
    // Read before the other commits, the note would still look as this window shows it, and the save would undo the
    // other's change.
    clerk.Enter(2, "数量", "25");
    clerk.ExpectSaveRefused("该单据已被其他工作站修改，请重新选择该单据，看过之后再改！");
    ASSERT_EQ(other.Status(), 0);
    EXPECT_EQ(Sql("SELECT XSFHDBZ,XSFHDQTY FROM XSFHDREC ORDER BY XSFHDNO"), (Table{{"别处改过", "10"}, {"", "20"}}));
}

/// What a writer outside the program changes, and how the test sees it.
struct OutsideChange {
    const char* what;    ///< as the other workstation names it
    const char* key;     ///< the note's number or the goods' code
    const char* stored;  ///< the query of what it changes
    Table changed;       ///< what that query gives after the change
    const char* putBack; ///< a statement that changes it once more, so that the window's copy is old again
    const char* refusal; ///< a save's refusal of what was changed elsewhere
    /// Opens the window in which the clerk changes the same record, with that record shown.
    std::function<std::unique_ptr<Clerk>()> open;
    std::function<void(Clerk&)> type;
};

void PrintTo(const OutsideChange& change, std::ostream* out)
{
    *out << change.what;
}

constexpr const char* NoteChangedElsewhere = "该单据已被其他工作站修改，请重新选择该单据，看过之后再改！";

/// The clerk has saved the note and changes a line's quantity. A note entered and deleted before it gives its lines
/// identities that differ from its own, so that a lock of the lines by the wrong column misses the line that the
/// writer changes.
std::unique_ptr<Clerk> SavedNote()
{
    auto clerk = std::make_unique<ClerkWithNote>();
    const notes::Note before(notes::Delivery);
    before.Add({});
    before.Add({});
    before.Delete();
    clerk->ExpectSaveSucceeds();
    EXPECT_EQ(Sql("SELECT XSFHDHNO,XSFHDNO FROM XSFHDHREC,XSFHDREC WHERE XSFHD_XSFHDHNO=XSFHDHNO ORDER BY XSFHDNO"),
              (Table{{"2", "3"}, {"2", "4"}}));
    return clerk;
}

const OutsideChange OutsideChanges[] = {
    {"line", "FH-1", "SELECT XSFHDBZ,XSFHDQTY FROM XSFHDREC ORDER BY XSFHDNO", Table{{"别处改过", "10"}, {"", "20"}},
     "UPDATE XSFHDREC SET XSFHDBZ=''", NoteChangedElsewhere, SavedNote,
     [](Clerk& clerk) { clerk.Enter(1, "数量", "15"); }},
    {"header", "FH-1", "SELECT XSFHDHDAT,XSFHDQTY FROM XSFHDHREC,XSFHDREC ORDER BY XSFHDNO",
     Table{{"2020-01-02", "10"}, {"2020-01-02", "20"}}, "UPDATE XSFHDHREC SET XSFHDHDAT='2024-05-06'",
     NoteChangedElsewhere, SavedNote, [](Clerk& clerk) { clerk.Enter(1, "数量", "15"); }},
    {"goods", "A1", "SELECT HWBMMC,HWBMDW FROM HWBMREC WHERE HWBMCODE='A1'", Table{{"别处改过", "个"}},
     "UPDATE HWBMREC SET HWBMMC='螺栓'", "该记录已被其他工作站修改，请重新选择该记录，看过之后再改！",
     [] {
         SeedBasicData();
         auto clerk = std::make_unique<Clerk>();
         clerk->Open("FRMHWBM");
         EXPECT_EQ(clerk->Text("Text(0)"), "A1");
         return clerk;
     },
     [](Clerk& clerk) { clerk.Fill("Text(2)", "箱"); }},
};

class OutsideWriter : public testing::TestWithParam<std::tuple<Engine, OutsideChange>> {
protected:
    TestDatabase database{std::get<Engine>(GetParam())};
};
INSTANTIATE_TEST_SUITE_P(, OutsideWriter, testing::Combine(BothEngines(), testing::ValuesIn(OutsideChanges)),
                         [](const auto& test) {
                             return testing::PrintToString(std::get<Engine>(test.param)) + '_' +
                                    std::get<OutsideChange>(test.param).what;
                         });

/// While the writer holds its transaction open, a save is refused as busy; once it has committed, as changed. Either
/// way its change is never written over. Without the rows' lock the save would read the row before the writer
/// commits, and then write over it.
TEST_P(OutsideWriter, IsWaitedForAndNeverWrittenOver)
{
    const OutsideChange& change = std::get<OutsideChange>(GetParam());
    const std::unique_ptr<Clerk> clerk = change.open();
    const auto save = [&clerk] {
        clerk->Press("保存");
        return clerk->Messages();
    };
    change.type(*clerk);
    {
        // It holds the row for longer than a writer waits for its turn.
        Workstation other({"outside", change.what, change.key, "hold"});
        other.WriteLine();
        ASSERT_EQ(other.ReadLine(), "changing");
        EXPECT_EQ(save(), "数据库正被其他程序占用，请稍后再试！");
        other.WriteLine();
        ASSERT_EQ(other.Status(), 0);
        EXPECT_EQ(LeftInTemporaryFolder(other), QStringList());
    }
    EXPECT_EQ(save(), change.refusal);
    EXPECT_EQ(Sql(change.stored), change.changed);

    // Once it is shown again, the record takes a change that is waited for.
    Sql(change.putBack);
    clerk->ClickCell(clerk->List(), clerk->List().Row());
    Workstation other({"outside", change.what, change.key});
    other.WriteLine();
    ASSERT_EQ(other.ReadLine(), "changing");
    change.type(*clerk);
    EXPECT_EQ(save(), change.refusal);
    ASSERT_EQ(other.Status(), 0);
    EXPECT_EQ(Sql(change.stored), change.changed);
    EXPECT_EQ(Audit(), QStringList());
}

TEST_P(SharedDatabase, FourProcessesSaveTheSameGoodsAtOnce)
{
    SeedBasicData();
    std::list<Workstation> workstations;
    for (const char* name : {"A", "B", "C", "D"})
        workstations.emplace_back(QStringList{"save", name, "30"});
    for (Workstation& workstation : workstations)
        workstation.WriteLine();

    QStringList steps;
    for (Workstation& workstation : workstations) {
        EXPECT_EQ(workstation.Status(), 0);
        steps << workstation.ReadRest();
    }
    EXPECT_EQ(steps.size(), 4 * 30);
    EXPECT_EQ(StoredNotes(), After({}, steps));
    EXPECT_EQ(Audit(), QStringList());
}

/// A server that the test may stop. While it exists it is the test server of this process.
class OwnServer {
public:
    OwnServer() { Start(); }

    ~OwnServer()
    {
        EXPECT_EQ(Script("remove").Status(), 0);
        qputenv("PGPORT", mSharedPort);
    }

    void Start()
    {
        Child script = Script("start");
        qputenv("PGPORT", script.ReadLine().toUtf8());
        EXPECT_EQ(script.Status(), 0);
    }

    void Stop() { EXPECT_EQ(Script("stop").Status(), 0); }

private:
    Child Script(const char* action) const
    {
        return Child(TAMVO_SOURCE_DIR "/scripts/test-server", {action, mFolder.path()});
    }

    QTemporaryDir mFolder;
    QByteArray mSharedPort = qgetenv("PGPORT");
};

const QString ConnectionLost = "与数据库服务器的连接已中断，请重新启动程序！";

class StoppedServer : public testing::Test {
protected:
    /// Stops the server while the save waits for its second line or, if `timing` defers that, for its commit.
    void StopInTheMiddleOfASave(const QString& timing)
    {
        ClerkWithNote clerk;
        Sql("CREATE FUNCTION STALL() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN PERFORM pg_sleep(600); RETURN NULL; "
            "END'");
        Sql("CREATE CONSTRAINT TRIGGER STALL AFTER INSERT ON XSFHDREC " + timing +
            " FOR EACH ROW WHEN (NEW.XSFHDQTY = 20) EXECUTE FUNCTION STALL()");
        auto stopped = std::async(std::launch::async, [this] {
            const auto other = database.Connect();
            Await("the save to stall",
                  [&] { return !other->Execute("SELECT 1 FROM pg_stat_activity WHERE wait_event = 'PgSleep'").Eof(); });
            server.Stop();
        });
        const QStringList logged = LoggedLines("tamvo.database", [&] { clerk.ExpectSaveRefused(ConnectionLost); });
        stopped.get();
        // One line, with the driver's words.
        EXPECT_EQ(logged.size(), 1) << logged.join('\n').toStdString();
        EXPECT_TRUE(!logged.isEmpty() && logged.front().startsWith(ConnectionLost) &&
                    logged.front().size() > ConnectionLost.size());

        clerk.Enter(1, "数量", "11");
        EXPECT_EQ(clerk.Cell(1, "数量"), "11");
        clerk.ExpectSaveRefused(ConnectionLost);
        clerk.Close();
        clerk.Open("FRMHWBM");
        EXPECT_EQ(clerk.Messages(), ConnectionLost);

        server.Start();
        JxcDb::CloseDb();
        JxcDb::OpenDb();
        EXPECT_EQ(StoredNotes(), Notes());
        EXPECT_EQ(Audit(), QStringList());
    }

    OwnServer server;
    TestDatabase database{Engine::PostgreSql};
};

TEST_F(StoppedServer, BetweenTwoLines)
{
    StopInTheMiddleOfASave("NOT DEFERRABLE");
}

TEST_F(StoppedServer, DuringTheCommit)
{
    StopInTheMiddleOfASave("INITIALLY DEFERRED");
}

TEST_F(StoppedServer, BeforeTheCommit)
{
    Transaction transaction(*JxcDb::gConn);
    Call("HWCKREC_INSERT", {"原料库", 0});
    server.Stop();
    EXPECT_EQ(Refusal([&] { transaction.Commit(); }), ConnectionLost);
    EXPECT_EQ(Refusal([&] { transaction.Commit(); }), ConnectionLost)
        << "once the driver knows that the server has gone";
    server.Start(); // so that the test's database can be dropped
}

} // namespace
} // namespace tamvo::test

#include "survival_test.moc"
