/*
 * Tests what opening the session does with an embedded SQLite file, a settings file and a
 * PostgreSQL server, in good order and in bad. A typical test brings one of them into some state,
 * opens the session through JxcDb::OpenDb and compares the refusal's message, empty when the
 * session opens, with the wanted text. Tests of the embedded file also compare its bytes, rows or
 * neighbours in the folder, so a refusal that altered something fails. The session is one global
 * connection, JxcDb::gConn, which both fixtures close in their destructors.
 */
#include "database/notes.h"
#include "db/embedded_database.h"
#include "schema/dialect.h"
#include "schema/version.h"
#include "session/session.h"
#include "session/settings.h"
#include "support/checks.h"
#include "support/test_database.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QIODevice>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QSysInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <utility>
#include <vector>

namespace tamvo::test::notes {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives the text "unreadable" and not an empty array, so a missing
// file is not mistaken for an empty one, which is a case of its own in these tests.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "unreadable";
}

// Creates the file or cuts the old one off first, but does not create its folder. A failed ASSERT
// here returns from this helper only; the calling test runs on and is marked as failed.
void Overwrite(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(contents), contents.size());
}

/// What the plain sqlite3 shell prints, errors included.
QString Shell(const QString& path, const QString& sql)
{
    QProcess shell;
    // With errors merged into the output, a comparison with "" also proves that the statements ran
    // without an error.
    shell.setProcessChannelMode(QProcess::MergedChannels);
    // The null device as init file keeps the start-up file of whoever runs the tests from changing
    // the output.
    shell.start("sqlite3", {"-batch", "-init", QProcess::nullDevice(), path, sql});
    // Waits without a time limit. If the shell is not installed, the result is the process error,
    // which then shows up in the failed comparison.
    return shell.waitForFinished(-1) ? QString::fromUtf8(shell.readAll()).trimmed() : shell.errorString();
}

/// Every object of the file, with the statement that made it, in an order of its own.
QString Layout(const QString& path)
{
    // The order by type and name makes two files comparable whose objects were made in a different
    // order, as in a new file and an upgraded one.
    return Shell(path, "SELECT type, name, sql FROM sqlite_master ORDER BY type, name");
}

/// Every row of every table, sequences of identities included.
QStringList Rows(const QString& path)
{
    // The dump also prints the CREATE statements; only the INSERT lines are kept, so a change of
    // procedures or indexes leaves this list as it was.
    return Shell(path, ".dump").split('\n').filter(QRegularExpression("^INSERT INTO"));
}

} // namespace

// Gives each test a home of its own, with the paths of the embedded database in it. The folder of
// the database does not exist until a start or a helper makes it, and Failure() relies on that.
class OpeningTheDatabase : public testing::Test {
protected:
    // The body runs before the members are destroyed, so the session is closed while its home
    // still exists, also after an ASSERT has ended the test early.
    ~OpeningTheDatabase() override { JxcDb::CloseDb(); }

    /// Everything in the folder of the embedded database, hidden entries too.
    QStringList Files() const
    {
        // QDir::System is what lists links whose target is missing. The names come sorted, so the
        // expected lists have to be written in name order.
        return folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    /// The message with which the session fails to open. It must not have fallen back to the embedded database.
    QString Failure() const
    {
        // Fits only tests that have not yet made an embedded database: the folder must be absent
        // afterwards, which shows that bad settings did not lead to a new, empty database.
        const QString message = Refusal(JxcDb::OpenDb);
        EXPECT_EQ(JxcDb::gConn, nullptr);
        EXPECT_FALSE(folder.exists());
        return message;
    }

    /// Leaves a filled embedded database, closed.
    void Fill() const
    {
        JxcDb::OpenDb();
        SeedBasicData();
        // The close leaves the main file complete by itself, with no log beside it. The tests rely
        // on this when they copy, cut or replace that one file.
        JxcDb::CloseDb();
    }

    /// Puts in place the file that the release before this one made, when files had no version yet. It was made by
    /// that release's first start and filled by the sqlite3 shell through that release's procedures.
    void PutPreviousFile() const
    {
        folder.mkpath(".");
        // QFile::copy does not overwrite, so a file from an earlier Fill() has to go first. The
        // result is ignored because there may be none.
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(TAMVO_SOURCE_DIR "/tests/database/unversioned.db", path));
        // The copy takes over the permissions of its source, which may be read-only; the upgrade
        // has to write to it.
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    }

    /// Four workstations start at the same moment, and each stores a warehouse of its own.
    void FourStartAtOnce() const
    {
        // Each thread opens a connection of its own by OpenEmbeddedDatabase, since the session's
        // global connection could not stand for four programs.
        std::vector<std::future<void>> starts;
        for (const char* name : {"甲", "乙", "丙", "丁"}) {
            // Without std::launch::async the calls could be deferred and run one after another in
            // get(), and nothing would compete.
            starts.push_back(std::async(std::launch::async, [this, name] {
                Call("HWCKREC_INSERT", {name, 0}, *OpenEmbeddedDatabase(path));
            }));
        }
        // get() rethrows what a start threw, so one failed start fails the test. If it does, the
        // destructors of the remaining futures still wait for their threads, which use this
        // fixture.
        for (auto& start : starts)
            start.get();
    }

    // The order of these three members matters: path is taken from home, and folder from path.
    TestHome home;
    const QString path = home.EmbeddedPath();
    const QDir folder = QFileInfo(path).dir();
};

TEST_F(OpeningTheDatabase, TheFirstStartCreatesAPrivateFileAndNoSettings)
{
    JxcDb::OpenDb();
    SeedBasicData();
    // The session is still open here, so the log and its shared memory file stand beside the
    // database and have their permissions checked too.
    ASSERT_EQ(Files(), (QStringList{"ERP002.db", "ERP002.db-shm", "ERP002.db-wal"}));
    // The "." adds the folder itself to the entries that must be private.
    for (const QString& name : Files() + QStringList{"."}) {
        const fs::perms mode = fs::status(folder.filePath(name).toStdString()).permissions();
        // Clears the owner's bits and expects nothing to be left: 0600 and 0700 pass, while 0644
        // leaves 0044 and fails.
        EXPECT_EQ(mode & ~fs::perms::owner_all, fs::perms::none) << name.toStdString();
    }
    EXPECT_FALSE(QFileInfo(home.SettingsPath()).dir().exists());
    // 2 is SQLite's FULL. With a write-ahead log the next lower level, NORMAL, can lose the last
    // commits when the power fails.
    EXPECT_EQ(Sql("PRAGMA synchronous"), Table{{"2"}}) << "every commit is flushed to the disk";
}

TEST_F(OpeningTheDatabase, FirstStartsAtTheSameMomentShareOneFile)
{
    FourStartAtOnce();
    // One row for each of the four starts: a start that replaced another's file would have taken
    // that one's warehouse with it.
    EXPECT_EQ(Shell(path, "SELECT COUNT(*) FROM HWCKREC"), "4");
    // Neither a temporary folder nor a lock nor a log may be left once the four connections are
    // closed.
    EXPECT_EQ(Files(), QStringList{"ERP002.db"});
}

TEST_F(OpeningTheDatabase, ThePlainShellReadsTheFileAndCallsItsProcedures)
{
    Fill();
    // A procedure of the embedded database is a view with an INSTEAD OF INSERT trigger, so an
    // INSERT with the arguments as its row calls it. The two calls print nothing, so the output is
    // the name found by the query and then the "ok" of the check.
    EXPECT_EQ(Shell(path, "INSERT INTO CGSHDHREC_INSERT VALUES (1, 'SH-1', '2024-03-01', 3);"
                          "INSERT INTO CGSHDREC_INSERT VALUES (1, 0, 1, 1, 2.5, 0, 0, '');"
                          "SELECT HWBMMC FROM HWBMREC WHERE HWBMCODE = 'a1'; PRAGMA integrity_check"),
              "螺栓\nok");
    JxcDb::OpenDb();
    // The figures are received, issued and left: the shell's receipt of 2.5 is seen by the
    // session.
    EXPECT_EQ(Stock("原料库", "A1"), "2.5 0 2.5");
}

TEST_F(OpeningTheDatabase, ADamagedOrForeignFileIsRefusedAndLeftAsItIs)
{
    Fill();
    const QByteArray sound = Contents(path);
    // Starts from the sound file each time, so each of these cases has one defect only. It leaves
    // the changed file in place, which does no harm because the loop below writes every case anew.
    const auto after = [&](const QString& sql) {
        Overwrite(path, sound);
        EXPECT_EQ(Shell(path, sql), "");
        return Contents(path);
    };
    // The overwritten case replaces bytes 8192 to 12287, the third page of the file, and leaves
    // the header and the length as they were, so neither of those gives the damage away.
    constexpr int page = 4096;
    const QTemporaryDir elsewhere;
    Shell(elsewhere.filePath("other.db"), "CREATE TABLE NOTES (TEXT)");

    // SQLite by itself takes an empty file for a new database, and another program's file is valid
    // SQLite. Both must be refused as well, or the user would go on with an empty system or write
    // into foreign data.
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", ""},
        {"text", QByteArray("not a database\n").repeated(100)},
        {"cut short", sound.left(sound.size() / 2)},
        {"an index overwritten", QByteArray(sound).replace(2 * page, page, QByteArray(page, 'x'))},
        {"a table missing", after("DROP TABLE HWKCREC")},
        {"a procedure missing", after("DROP TRIGGER KCBFDREC_DELETE_BODY")},
        {"another program's", Contents(elsewhere.filePath("other.db"))},
    };
    for (const auto& [what, contents] : cases) {
        SCOPED_TRACE(what);
        Overwrite(path, contents);
        EXPECT_EQ(Refusal(JxcDb::OpenDb), "数据库文件已损坏，请从备份恢复！");
        // Compared by EXPECT_TRUE, since EXPECT_EQ would print both binary files on a failure.
        EXPECT_TRUE(Contents(path) == contents);
        // No log, lock or temporary folder may appear next to a refused file.
        EXPECT_EQ(Files(), QStringList{"ERP002.db"});
    }
}

TEST_F(OpeningTheDatabase, AFileThatLostAColumnIsRefusedWithTheStatementThatBringsItBack)
{
    Fill();
    JxcDb::OpenDb();
    Call("XSFHDHREC_INSERT", {1, "FH-1", "2024-03-01", 1});
    Call("XSFHDREC_INSERT", {1, 0, 1, 1, 2, 5, 10, "加急"});
    JxcDb::CloseDb();
    // The shell drops a column that no index, key or procedure's check holds, and leaves every procedure in place.
    EXPECT_EQ(Shell(path, "ALTER TABLE XSFHDREC DROP COLUMN XSFHDBZ"), "");
    // Taken after the column is gone, to show below that the refusal did not repair or otherwise
    // touch the file.
    const QByteArray dropped = Contents(path);

    // The statement must work on a table that holds rows: SQLite adds a NOT NULL column only with
    // a default that is not null. The test runs this same text below, so the advice in the message
    // is proven to help.
    const QString statement = "ALTER TABLE XSFHDREC ADD COLUMN XSFHDBZ TEXT COLLATE NOCASE NOT NULL DEFAULT ''";
    EXPECT_EQ(Refusal(JxcDb::OpenDb),
              QString("数据库文件 %1 中的表 XSFHDREC 缺少列 XSFHDBZ：请用 sqlite3 对该文件执行 %2，或从备份恢复！")
                  .arg(path, statement));
    EXPECT_EQ(JxcDb::gConn, nullptr);
    EXPECT_TRUE(Contents(path) == dropped);

    EXPECT_EQ(Shell(path, statement), "");
    JxcDb::OpenDb();
    Call("XSFHDREC_INSERT", {1, 0, 1, 1, 3, 5, 15, "补发"});
    // The column comes back with its default, not its old contents: the first line has lost "加急",
    // while the line added afterwards keeps its "补发".
    EXPECT_EQ(Sql("SELECT XSFHDQTY, XSFHDBZ FROM XSFHDREC ORDER BY XSFHDNO"), (Table{{"2", ""}, {"3", "补发"}}));
}

TEST_F(OpeningTheDatabase, AFileOfThePreviousReleaseIsBroughtUpToDateLosingNothing)
{
    // This file of today's release only supplies the layout to compare with; PutPreviousFile()
    // then replaces it.
    Fill();
    const QString today = Layout(path);
    PutPreviousFile();
    // What the next release meets when it changes its procedures or adds an index.
    EXPECT_EQ(Shell(path, "DROP INDEX XSFHD_HWCKNO_INDEX; DROP TRIGGER HWCKREC_INSERT_BODY;"
                          "CREATE TRIGGER HWCKREC_INSERT_BODY INSTEAD OF INSERT ON HWCKREC_INSERT BEGIN "
                          "SELECT RAISE(ABORT, 'stale'); END"),
              "");
    // Read after the shell's changes and before the start, so any difference below comes from the
    // upgrade.
    const QStringList rows = Rows(path);
    ASSERT_TRUE(rows.join('\n').contains("'原料库'")) << "the fixture holds data";

    // Opening does the upgrade, and closing leaves one file for the shell to read.
    JxcDb::OpenDb();
    JxcDb::CloseDb();
    // Equal to a newly made file in every object and its statement, so the dropped index is back
    // and the stale trigger has been replaced.
    EXPECT_EQ(Layout(path), today);
    EXPECT_EQ(Shell(path, "PRAGMA user_version"), QString::number(schema::Version));
    EXPECT_EQ(Rows(path), rows);
    EXPECT_EQ(Files(), QStringList{"ERP002.db"});

    JxcDb::OpenDb();
    EXPECT_EQ(Stock("原料库", "A1"), "10 3 7");
    // Would end with 'stale' if the old trigger were still in force.
    Call("HWCKREC_INSERT", {"废品库", 0});
    Call("XSFHDREC_INSERT", {1, 0, 1, 1, 2, 5, 10, ""});
    // The previous file had 10 received and 3 issued; issuing 2 more gives 5 issued and 5 left, so
    // new bookings continue from the old figures.
    EXPECT_EQ(Stock("原料库", "A1"), "10 5 5");
}

TEST_F(OpeningTheDatabase, StartsAtTheSameMomentBringAPreviousFileUpToDateTogether)
{
    PutPreviousFile();
    FourStartAtOnce();
    // Two warehouses come with the previous file and four from the starts. A start that upgraded
    // from an outdated copy would lose some of them.
    EXPECT_EQ(Shell(path, "SELECT COUNT(*) FROM HWCKREC; PRAGMA user_version"),
              "6\n" + QString::number(schema::Version));
}

TEST_F(OpeningTheDatabase, AFileOfALaterReleaseIsRefusedAndLeftAsItIs)
{
    Fill();
    // One above the program's own version is the nearest case that must be refused; every table
    // and procedure is still in order, so the version alone decides.
    EXPECT_EQ(Shell(path, QString("PRAGMA user_version = %1").arg(schema::Version + 1)), "");
    const QByteArray later = Contents(path);
    EXPECT_EQ(Refusal(JxcDb::OpenDb), "数据库文件来自较新版本的程序，请升级本程序后再打开！");
    EXPECT_EQ(JxcDb::gConn, nullptr);
    EXPECT_TRUE(Contents(path) == later);
}

TEST_F(OpeningTheDatabase, AFirstStartThatWasStoppedHalfWayLeavesNothingBehindAfterTheNext)
{
    // The second pass finds the database that the first one made. The leftovers must go then too,
    // although there is no file left to make.
    for (const bool madeSinceBySomeoneElse : {false, true}) {
        SCOPED_TRACE(madeSinceBySomeoneElse ? "the file was made since" : "the file is still missing");
        // The inner folder means that the leftover cannot be removed by deleting plain files
        // alone.
        ASSERT_TRUE(folder.mkpath(".new-Ab12Cd/inner"));
        Overwrite(folder.filePath(".new-Ab12Cd/ERP002.db"), "half a file");
        // The turn of a start that was killed: its process is gone.
        Overwrite(folder.filePath(".new.lock"), "2147483647\ntamvo\n" + QSysInfo::machineHostName().toUtf8() + '\n');
        const QStringList expected = madeSinceBySomeoneElse ? QStringList{".new-Ab12Cd", ".new.lock", "ERP002.db"}
                                                            : QStringList{".new-Ab12Cd", ".new.lock"};
        // Checks that the leftovers really are in place; otherwise the comparison after the start
        // would prove nothing.
        ASSERT_EQ(Files(), expected);

        JxcDb::OpenDb();
        JxcDb::CloseDb();
        EXPECT_EQ(Files(), QStringList{"ERP002.db"});
        EXPECT_EQ(Shell(path, "PRAGMA integrity_check"), "ok");
    }
}

TEST_F(OpeningTheDatabase, TheLogOfALostFileIsNeitherAdoptedNorThrownAway)
{
    JxcDb::OpenDb();
    SeedBasicData();
    // Read while the session is open, because closing it removes the log.
    const QByteArray log = Contents(path + "-wal");
    JxcDb::CloseDb();

    // The emptied case has to come first: resizing needs the file that the second pass removes.
    for (const bool emptied : {true, false}) {
        SCOPED_TRACE(emptied ? "emptied" : "removed");
        ASSERT_TRUE(emptied ? QFile::resize(path, 0) : QFile::remove(path));
        Overwrite(path + "-wal", log);
        // The log may hold the only copy of committed data. Making a new database beside it would
        // either mix it with that data or discard it.
        EXPECT_EQ(Refusal(JxcDb::OpenDb), "数据库文件已损坏，请从备份恢复！");
        JxcDb::CloseDb();
        // Compared after the close as well, so neither the refused start nor CloseDb may have
        // removed or shortened the log.
        EXPECT_TRUE(Contents(path + "-wal") == log);
    }
}

TEST_F(OpeningTheDatabase, ALinkToAFileThatIsAwayGetsNoEmptyDatabaseInItsPlace)
{
    const QTemporaryDir unmounted;
    // The link points to a file that does not exist, as when a drive is not mounted. Creating a
    // database through the link would put an empty one at the target, which is what the last check
    // rules out.
    ASSERT_TRUE(folder.mkpath(".") && QFile::link(unmounted.filePath("firm.db"), path));
    EXPECT_EQ(Refusal(JxcDb::OpenDb), "无法创建数据库文件：" + path);
    EXPECT_TRUE(QDir(unmounted.path()).isEmpty());
}

TEST_F(OpeningTheDatabase, SettingsFromAWindowsEditorNameAnotherEmbeddedDatabase)
{
    // One text holds a byte order mark, CRLF line ends, both kinds of comment, a capital in the
    // section and key names, and spaces around the equals sign. The "#" and ";" inside the last
    // value belong to it and do not begin a comment.
    home.WriteSettings(
        "\xEF\xBB\xBF; 注释\r\n[Database]\r\n# server=old\r\nServer = .\r\nlogin=\r\ndatabase = 账套#2; a,b\r\n");
    Fill();
    // The server "." with an empty login means the embedded database, and the database name
    // becomes the name of its file.
    EXPECT_EQ(Files(), QStringList{"账套#2; a,b.db"});
}

TEST_F(OpeningTheDatabase, BadSettingsAreRefusedWithoutBeingShownOrChanged)
{
    const QString unreadable = "无法读取设置文件：" + home.SettingsPath();
    const QString line = "设置文件 " + home.SettingsPath() + " 第 ";
    const std::pair<QByteArray, QString> cases[] = {
        {"server=erp\n", line + "1 行不在 [database] 节中！"},
        {"[databse]\nserver=erp\n", line + "1 行的节名应为 [database]！"},
        {"[database]\n\npasword=secret\n", line + "3 行的键“pasword”无法识别！"},
        {"[database]\nserver=erp\n[other]\n", line + "3 行的节名应为 [database]！"},
        {"[database]\nlogin=clerk\npassword: secret=1\n", line + "3 行的键无法识别！"},
        {"[database]\nserver\n", line + "2 行缺少等号！"},
        {"[database]\nsecret\n", line + "2 行缺少等号！"},
        {"[database]\ndatabase=../escape\n", "数据库名称不能含有路径！"},
        {"[database]\ndatabase=\xD5\xCB\xCC\xD7\n", unreadable},
        {"[database]\ndatabase=\xE8\xB4", unreadable},
        {QByteArray(16, '\0'), unreadable},
    };
    for (const auto& [text, message] : cases) {
        home.WriteSettings(text);
        // Failure() also checks that no embedded database was made, so a mistake in the settings
        // cannot pass for having none.
        EXPECT_EQ(Failure(), message);
        EXPECT_EQ(Contents(home.SettingsPath()), text);
    }

    // A link to a missing file is not the same as no settings: taking it so would quietly open the
    // embedded database. A folder in the place of the file is treated alike.
    ASSERT_TRUE(QFile::remove(home.SettingsPath()) && QFile::link("away.ini", home.SettingsPath()));
    EXPECT_EQ(Failure(), unreadable);
    ASSERT_TRUE(QFile::remove(home.SettingsPath()) && QDir().mkdir(home.SettingsPath()));
    EXPECT_EQ(Failure(), unreadable);
}

TEST_F(OpeningTheDatabase, ATextLosesThePasswordInEachFormThatTheConnectionStringGivesIt)
{
    for (const char* driver : {"SQL Server", "PostgreSQL Unicode"}) {
        // A closing brace is doubled inside a braced value, so "p;a}s,s#" can stand in a text as
        // "p;a}}s,s#" too. Replacing only the plain form would leave the other one readable.
        for (const QString password : {"plain", "p;a}s,s#", "}}{"}) {
            SCOPED_TRACE((driver + (' ' + password)).toStdString());
            const Settings settings{.driver = driver, .server = "erp", .login = "clerk", .password = password};
            const QString text = "cannot connect by " + settings.ConnectionString() + " with " + password;
            // The text holds the password twice, within the connection string and plain at the
            // end. The login must stay, which shows that the text was not simply blanked.
            EXPECT_THAT(
                settings.WithoutPassword(text).toStdString(),
                testing::AllOf(testing::HasSubstr("clerk"), testing::HasSubstr(" with ***"),
                               testing::Not(testing::HasSubstr(password.toStdString())),
                               testing::Not(testing::HasSubstr(QString(password).replace("}", "}}").toStdString()))));
        }
    }
}

TEST_F(OpeningTheDatabase, OnlyAFileWithAPasswordMustBePrivate)
{
    // Each right is given by itself, so a check that looked only at reading, or only at the group,
    // would fail.
    for (const auto other : {QFile::ReadGroup, QFile::ReadOther, QFile::WriteGroup, QFile::WriteOther}) {
        // The permissions are set after the text is written, so they are what the following read
        // of the settings finds.
        const auto share = [&](const QByteArray& text) {
            home.WriteSettings(text);
            ASSERT_TRUE(QFile::setPermissions(home.SettingsPath(), QFile::ReadOwner | QFile::WriteOwner | other));
        };
        share("[database]\npassword=secret\n");
        EXPECT_EQ(Failure(), "设置文件含有密码，不能允许其他用户读取或修改：" + home.SettingsPath());
        share("[database]\nlogin=clerk\npassword=\n");
        // Reads the settings without opening the session, because with a login the session would
        // go to a server. An empty password counts as none, so the shared file is accepted.
        EXPECT_EQ(Settings::Read().login, "clerk");
    }
}

TEST_F(OpeningTheDatabase, TheDefaultDriversConnectionStringHoldsTheSettingsAndNothingElse)
{
    // Missing keys take their defaults: server "." and database ERP002. A value is put in braces
    // only where it needs them: "b#c" stays bare, while "b};Trusted_Connection=yes" becomes
    // "{b}};Trusted_Connection=yes}". Without the doubled brace the value would end after "b", and
    // the rest would be read as a keyword of its own.
    const std::pair<QByteArray, QString> cases[] = {
        {"login=clerk", "driver={sql server};server=.;uid=clerk;pwd=;database=ERP002"},
        {"server=erp\\main,1433\ndatabase=账套\nlogin=a\npassword=b#c",
         "driver={sql server};server=erp\\main,1433;uid=a;pwd=b#c;database=账套"},
        {"server=erp\nlogin={a\npassword=b};Trusted_Connection=yes",
         "driver={sql server};server=erp;uid={{a};pwd={b}};Trusted_Connection=yes};database=ERP002"},
    };
    for (const auto& [keys, connectionString] : cases) {
        home.WriteSettings("[database]\n" + keys);
        // A login is enough to mean a server, even with the default server "." of the first case.
        EXPECT_FALSE(Settings::Read().MeansEmbedded());
        EXPECT_EQ(Settings::Read().ConnectionString(), connectionString);
    }
}

TEST_F(OpeningTheDatabase, AwkwardValuesReachTheServerIntactAndAFailureShowsNoPassword)
{
    // All four values go into one arg() call, which fills the places in a single pass. Chained
    // calls would take the "%41" of an awkward value for a place to fill.
    const auto settings = [](const QString& database, const QString& login, const QString& password) {
        return QString("[database]\ndriver=%1\nserver=127.0.0.1\ndatabase=%2\nlogin=%3\npassword=%4\n")
            .arg(ServerDriver(), database, login, password)
            .toUtf8();
    };
    // Each value tries to end its own quoting, or to smuggle in a keyword such as the port, in the
    // syntax of the ODBC driver or of the PostgreSQL library below it.
    for (const QString awkward : {";},#%41+'\\ {=账", "};port=1;x={", "' port='1", "}}"}) {
        SCOPED_TRACE(awkward.toStdString());
        const ServerNames made;
        const QString name = made.Stem() + awkward;
        // The plain word in the middle is what the checks look for, so a password that was only
        // partly removed from a message is found too.
        const QString password = awkward + "secret" + awkward;
        // None of the awkward values holds a double quote or a dollar sign, so these SQL quotes
        // carry them unchanged.
        Psql("postgres", "postgres",
             {"-c", QString(R"(CREATE ROLE "%1" LOGIN PASSWORD $$%2$$)").arg(name, password), "-c",
              QString(R"(CREATE DATABASE "%1" OWNER "%1")").arg(name)});
        RunServerScript(name, name);

        // A wrong password, a missing database and a missing driver fail at different stages, and
        // each brings its own wording from the driver into the message.
        for (const QByteArray& wrong : {settings(name, name, password + '!'), settings("absent", name, password),
                                        settings(name, name, password).replace(ServerDriver().toUtf8(), "Absent")}) {
            home.WriteSettings(wrong);
            EXPECT_THAT(Failure().toStdString(),
                        testing::AllOf(testing::Ne(""), testing::Not(testing::HasSubstr("secret"))));
        }

        home.WriteSettings(settings(name, name, password));
        // The query runs inside Refusal, so an error from it is reported as a message too. The
        // server's own answer shows that both names arrived whole.
        EXPECT_EQ(Refusal([&] {
                      JxcDb::OpenDb();
                      EXPECT_EQ(Sql("SELECT current_user,current_database()"), (Table{{name, name}}));
                  }),
                  "");
        // The next pass calls Failure(), which expects no connection.
        JxcDb::CloseDb();
    }
}

/// The test server's database, set up by the build's script, which the session opens again on another database or as
/// another login.
class OpeningAServerDatabase : public testing::Test {
protected:
    // Closes the session before the members, and the test database with them, are destroyed.
    ~OpeningAServerDatabase() override { JxcDb::CloseDb(); }

    /// What opening the session by those settings says; empty if it opens.
    QString Opening(const Settings& settings) const
    {
        // An open session would still belong to the settings before these.
        JxcDb::CloseDb();
        server.WriteSettings(
            QString("[database]\ndriver=%1\nserver=%2\ndatabase=%3\nlogin=%4\npassword=%5\n")
                .arg(settings.driver, settings.server, settings.database, settings.login, settings.password)
                .toUtf8());
        const QString message = Refusal(JxcDb::OpenDb);
        // A connection exists exactly when there is no message; a refusal that left one open, or a
        // silent failure, is caught in every test that opens through here.
        EXPECT_EQ(JxcDb::gConn == nullptr, !message.isEmpty());
        return message;
    }

    // Keeps the owner's password, so another login has to be created with the same one.
    QString Opening(const QString& database, const QString& login) const
    {
        return Opening({.driver = own.driver,
                        .server = own.server,
                        .database = database,
                        .login = login,
                        .password = own.password});
    }

    QString Opening() const { return Opening(own.database, own.login); }

    /// Runs statements on the database as its owner.
    void AsOwner(const QStringList& statements) const
    {
        // psql connects as the superuser, and SET ROLE makes the following statements run with the
        // owner's rights, so that what they create belongs to the owner. It has to come first in
        // the same call.
        QStringList arguments{"-c", "SET ROLE " + own.login};
        for (const QString& statement : statements)
            arguments << "-c" << statement;
        Psql("postgres", own.database, arguments);
    }

    const TestDatabase server{Engine::PostgreSql};
    // Declared after server, since these are the settings to be read once the test database has
    // been set up.
    const Settings own = Settings::Read();
    const QString rerun = "，它保留所有数据！";
};

TEST_F(OpeningAServerDatabase, ADatabaseWithoutTheTablesOrOfAnotherVersionIsRefusedUntilTheScriptHasRun)
{
    const QString bare = own.database + "_bare";
    Psql("postgres", "postgres", {"-c", QString("CREATE DATABASE %1 OWNER %2").arg(bare, own.login)});
    const QString script = "请以该数据库所有者的身份运行本程序 database 文件夹中的 postgresql.sql";
    EXPECT_EQ(Opening(bare, own.login), "数据库“" + bare + "”中没有本系统的表：" + script + "，再启动本程序！");
    RunServerScript(own.login, bare);
    EXPECT_EQ(Opening(bare, own.login), "");

    ASSERT_EQ(Opening(), "");
    SeedBasicData();
    const Table stored = Sql("SELECT HWBMCODE, HWBMMC FROM HWBMREC ORDER BY HWBMNO");
    const QString view = QString("CREATE OR REPLACE VIEW SCHEMAVERSION AS SELECT %1 AS VERSION");
    // The last two cases keep the right version, so they show that the start looks for the tables
    // and procedures themselves as well.
    const std::pair<QString, QString> cases[] = {
        {"DROP VIEW SCHEMAVERSION", "”中本系统的表没有记录版本，来自较早的版本：" + script + rerun},
        {view.arg(schema::Version - 1),
         QString("”中的表是第 %1 版，本程序需要第 %2 版：").arg(schema::Version - 1).arg(schema::Version) + script +
             rerun},
        {view.arg(schema::Version + 1),
         QString("”中的表是第 %1 版，来自较新版本的程序，本程序只能使用第 %2 版：请升级本程序！")
             .arg(schema::Version + 1)
             .arg(schema::Version)},
        {"DROP TABLE KCBFDREC", "”中缺少本系统的 KCBFDREC：" + script + rerun},
        {"DROP FUNCTION HWCKREC_DELETE", "”中缺少本系统的 HWCKREC_DELETE：" + script + rerun},
    };
    // The script after each case is both the cure under test and the way back to a complete
    // database for the next one.
    for (const auto& [change, message] : cases) {
        SCOPED_TRACE(change.toStdString());
        AsOwner({change});
        EXPECT_EQ(Opening(), "数据库“" + own.database + message);
        RunServerScript(own.login, own.database);
        EXPECT_EQ(Opening(), "");
        // The rows seeded before the loop outlast every run of the script, as the message
        // promises.
        EXPECT_EQ(Sql("SELECT HWBMCODE, HWBMMC FROM HWBMREC ORDER BY HWBMNO"), stored);
    }
}

TEST_F(OpeningAServerDatabase, AVersionThatCannotBeReadIsRefusedUntilTheViewIsMadeAgain)
{
    const QString refusal = "数据库“" + own.database +
                            "”中的视图 SCHEMAVERSION 读不出本系统的版本：请以该数据库所有者的身份删除这个视图，"
                            "再运行本程序 database 文件夹中的 postgresql.sql，它保留所有数据！";
    const QString version = QString::number(schema::Version);
    // No row, a text, a null, a fraction and two rows. The fraction must not be cut to the right
    // version, nor may the first of two equal rows be taken as the answer.
    for (const QString& body :
         {"SELECT " + version + " AS VERSION WHERE FALSE", QString("SELECT 'two' AS VERSION"),
          QString("SELECT CAST(NULL AS integer) AS VERSION"), "SELECT " + version + ".5 AS VERSION",
          "SELECT " + version + " AS VERSION UNION ALL SELECT " + version}) {
        SCOPED_TRACE(body.toStdString());
        // Dropped and made anew because PostgreSQL does not let CREATE OR REPLACE VIEW change the
        // type of a column, which several of these bodies do.
        AsOwner({"DROP VIEW SCHEMAVERSION", "CREATE VIEW SCHEMAVERSION AS " + body});
        EXPECT_EQ(Opening(), refusal);
        // Follows the advice of the refusal: the view goes before the script runs.
        AsOwner({"DROP VIEW SCHEMAVERSION"});
        RunServerScript(own.login, own.database);
        EXPECT_EQ(Opening(), "");
    }
}

TEST_F(OpeningAServerDatabase, ALoginIsRefusedUnlessItMayUseEveryTableAndProcedure)
{
    const QString clerk = own.login + "_clerk";
    // The owner's password again, because Opening(database, login) uses it for every login.
    Psql("postgres", "postgres", {"-c", QString("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(clerk, own.password)});
    const QString granted = "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO " + clerk;
    const auto refusal = [&](const QString& item, const QString& right) {
        return QString("登录“%1”在数据库“%2”中没有 %3 的 %4 权限：请数据库的所有者授予它本系统各表和存储过程的权限！")
            .arg(clerk, own.database, item, right);
    };
    // The first two expect the same answer: SELECT alone does not make a table usable. The others
    // grant everything and then take one right away, which the message must name.
    const std::pair<QStringList, QString> cases[] = {
        {{}, refusal("CGPODHREC", "DELETE")},
        {{"GRANT SELECT ON ALL TABLES IN SCHEMA public TO " + clerk}, refusal("CGPODHREC", "DELETE")},
        {{granted, "REVOKE DELETE ON HWKCREC FROM " + clerk}, refusal("HWKCREC", "DELETE")},
        {{granted, "REVOKE SELECT ON SCHEMAVERSION FROM " + clerk}, refusal("SCHEMAVERSION", "SELECT")},
        {{granted, "REVOKE EXECUTE ON FUNCTION HWCKREC_DELETE FROM PUBLIC"}, refusal("HWCKREC_DELETE", "EXECUTE")},
        {{granted, "REVOKE USAGE ON SCHEMA public FROM PUBLIC"}, refusal("public", "USAGE")},
    };
    // Undoes the case before: the clerk loses its table rights, and PUBLIC gets back the functions
    // and the schema. The case's own statements come last, so that the reset does not cancel them.
    const auto grant = [&](const QStringList& grants) {
        AsOwner(QStringList{"REVOKE ALL ON ALL TABLES IN SCHEMA public FROM " + clerk,
                            "GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA public TO PUBLIC",
                            "GRANT USAGE ON SCHEMA public TO PUBLIC"} +
                grants);
    };
    for (const auto& [grants, message] : cases) {
        SCOPED_TRACE(grants.join("; ").toStdString());
        grant(grants);
        EXPECT_EQ(Opening(own.database, clerk), message);
    }

    // The functions of the citext extension that the procedures and queries call, and the language of the blocks
    // that take the turn and lock rows, as the start checks them. Only a superuser may grant them.
    const QStringList functions = schema::PostgreSql().ExtensionFunctions();
    const QString language = schema::PostgreSql().BlockLanguage();
    const auto lacks = [&](const QString& function) {
        return QString("登录“%1”在数据库“%2”中没有 %3 的 EXECUTE "
                       "权限：请服务器的超级用户授予它本系统所用的扩展函数的权限！")
            .arg(own.login, own.database, function);
    };
    // An empty list would let the loop below pass without testing anything.
    ASSERT_FALSE(functions.isEmpty());
    for (const QString& function : functions) {
        SCOPED_TRACE(function.toStdString());
        Psql("postgres", own.database, {"-c", QString("REVOKE EXECUTE ON FUNCTION %1 FROM PUBLIC").arg(function)});
        // Even the owner of the database is refused, since the functions of the extension are not
        // its own.
        EXPECT_EQ(Opening(), lacks(function));
        Psql("postgres", own.database, {"-c", QString("GRANT EXECUTE ON FUNCTION %1 TO PUBLIC").arg(function)});
    }
    EXPECT_EQ(Opening(), "");

    // A superuser takes EXECUTE on every function from PUBLIC, and with it those of the extension, of which the start
    // names the first. Those are the superuser's, so the owner cannot give them back, nor grant EXECUTE on all
    // functions. A superuser grants what the schema holds to each login, the owner's too.
    Psql("postgres", own.database, {"-c", "REVOKE EXECUTE ON ALL FUNCTIONS IN SCHEMA public FROM PUBLIC"});
    EXPECT_EQ(Opening(), lacks(*std::ranges::min_element(functions)));
    AsOwner({granted});
    // The last case of the first loop took USAGE on the schema from PUBLIC, so it is granted by
    // name here along with the functions.
    Psql("postgres", own.database,
         {"-c", QString("GRANT USAGE ON SCHEMA public TO %1, %2").arg(own.login, clerk), "-c",
          QString("GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA public TO %1, %2").arg(own.login, clerk)});
    EXPECT_EQ(Opening(), "");

    ASSERT_FALSE(language.isEmpty());
    Psql("postgres", own.database, {"-c", QString("REVOKE USAGE ON LANGUAGE %1 FROM PUBLIC").arg(language)});
    EXPECT_EQ(Opening(), QString("登录“%1”在数据库“%2”中没有 %3 语言的 USAGE 权限："
                                 "请服务器的超级用户授予它这种语言的权限！")
                             .arg(own.login, own.database, language));
    // Granted to the two logins and not to PUBLIC, so from here on their rights are only those
    // given to them by name.
    Psql("postgres", own.database,
         {"-c", QString("GRANT USAGE ON LANGUAGE %1 TO %2, %3").arg(language, own.login, clerk)});
    EXPECT_EQ(Opening(), "");

    // The rights that the start asks for are enough for all that the program does, deleting empty stock rows too: of
    // the functions of the extensions, those of the language's own aside, the logins keep only those that the start
    // checks.
    const QString extensionFunctions =
        QString("SELECT p.oid FROM pg_proc p JOIN pg_depend d ON d.objid = p.oid AND d.deptype = 'e'\n"
                "    JOIN pg_extension e ON e.oid = d.refobjid WHERE e.extname <> '%1'")
            .arg(language);
    // The query ends in its WHERE clause, so the AND narrows it to the functions that are not in
    // the list. Each is compared as its name with its argument types. Revoking from the two logins
    // is enough, because PUBLIC lost its rights on the functions above.
    Psql("postgres", own.database,
         {"-c", QString("DO $$ DECLARE f regprocedure; BEGIN\n"
                        "FOR f IN %1\n"
                        "    AND p.proname || '(' || pg_get_function_identity_arguments(p.oid) || ')'\n"
                        "        NOT IN ('%2') LOOP\n"
                        "    EXECUTE format('REVOKE EXECUTE ON FUNCTION %s FROM %3, %4', f);\n"
                        "END LOOP; END $$")
                    .arg(extensionFunctions, functions.join("', '"), own.login, clerk)});
    EXPECT_EQ(Opening(), "");
    ASSERT_EQ(Opening(own.database, clerk), "");
    EXPECT_EQ(Sql("SELECT current_user"), Table{{clerk}});
    // Makes sure that the block really took the rights away: the clerk can run exactly as many
    // functions of the extensions as the start checks.
    EXPECT_EQ(Sql(QString("SELECT COUNT(*) FROM (%1) AS f WHERE has_function_privilege(oid, 'EXECUTE')")
                      .arg(extensionFunctions)),
              Table{{QString::number(functions.size())}});
    SeedBasicData();
    EXPECT_EQ(Sql("SELECT HWBMMC FROM HWBMREC WHERE HWBMCODE LIKE ? ESCAPE '!' ORDER BY HWBMNO", {"a%"}),
              (Table{{"螺栓"}, {"螺母"}}));
    Call("CGSHDHREC_INSERT", {1, "SH-1", "2024-03-01", 3});
    Call("CGSHDREC_INSERT", {1, 0, 1, 1, 2.5, 0, 0, ""});
    // Deleting the receipt brings the stock from 2.5 back to 0. The warehouse can then go with its
    // empty stock row, and only the other one is left.
    Call("CGSHDREC_DELETE", {1});
    Call("HWCKREC_DELETE", {1});
    EXPECT_EQ(Sql("SELECT HWCKMC FROM HWCKREC"), Table{{"成品库"}});
}

TEST_F(OpeningAServerDatabase, AConnectionThatFailsNamesTheDatabaseAndTheServerAndSaysWhatToCheck)
{
    // A port where nothing listens: one that the system has just given out and that is free again.
    QTcpServer probe;
    // Listening without a port number lets the system choose a free one.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    const QString closed = "127.0.0.1," + QString::number(port);
    const QString absent = own.database + "_absent";
    // Copies the working settings and changes one of them, so each message can be traced to a
    // single cause.
    const auto changed = [&](auto change) {
        Settings settings = own;
        change(settings);
        return settings;
    };

    struct FailedConnection {
        const char* what;
        Settings settings;
        QString line;  // what the start says, up to the driver's words
        QString words; // which the driver's words hold
    };
    const FailedConnection cases[]{
        {"a wrong password", changed([](Settings& wrong) { wrong.password += '!'; }),
         QString("数据库“%1”的服务器 127.0.0.1 拒绝了登录“%2”：请检查设置中的登录名 login 和密码 password，"
                 "并确认服务器允许该登录从本机连接！")
             .arg(own.database, own.login),
         QString(R"(password authentication failed for user "%1")").arg(own.login)},
        {"a database that does not exist", changed([&](Settings& wrong) { wrong.database = absent; }),
         QString("服务器 127.0.0.1 上没有数据库“%1”：请检查设置中的数据库名 database，或按安装说明（README）"
                 "创建该数据库并以其所有者的身份运行本程序 database 文件夹中的 postgresql.sql！")
             .arg(absent),
         QString(R"(database "%1" does not exist)").arg(absent)},
        {"a port where nothing listens", changed([&](Settings& wrong) { wrong.server = closed; }),
         QString("数据库“%1”的服务器 %2 没有接受连接：请检查设置中的服务器 server 及其端口，"
                 "并确认那里的数据库服务器正在运行！")
             .arg(own.database, closed),
         QString(R"(port %1 failed: Connection refused)").arg(port)},
        {"a driver that is not installed", changed([](Settings& wrong) { wrong.driver = "Absent"; }),
         QString("无法连接数据库“%1”的服务器 127.0.0.1：请检查设置中的驱动程序 driver、服务器 server 及其端口、"
                 "数据库名 database、登录名 login 和密码 password！")
             .arg(own.database),
         "Absent"},
    };
    for (const auto& [what, settings, line, words] : cases) {
        SCOPED_TRACE(what);
        // The program's own sentence comes first and the driver's words follow in full-width
        // brackets. The wrong password is the right one with "!" added, so looking for the right
        // one finds either.
        EXPECT_THAT(Opening(settings).toStdString(),
                    testing::AllOf(testing::StartsWith((line + "（").toStdString()),
                                   testing::HasSubstr(words.toStdString()), testing::EndsWith("）"),
                                   testing::Not(testing::HasSubstr(own.password.toStdString()))));
    }
}

TEST_F(OpeningAServerDatabase, ADroppedColumnIsRefusedWithTheStatementThatBringsItBack)
{
    ASSERT_EQ(Opening(), "");
    SeedBasicData();
    // Receives 10 and issues 2, so the stock stands at 10, 2 and 8 before the first column is
    // dropped.
    Call("CGSHDHREC_INSERT", {1, "SH-1", "2024-03-01", 3});
    Call("CGSHDREC_INSERT", {1, 0, 1, 1, 10, 0, 0, ""});
    Call("XSFHDHREC_INSERT", {1, "FH-1", "2024-03-01", 1});
    Call("XSFHDREC_INSERT", {1, 0, 1, 1, 2, 5, 10, "加急"});
    // The second part is the end of the expected statement. Each type and default must suit the
    // column, so that the rows already there can take it.
    const std::pair<const char*, QString> cases[] = {
        {"XSFHDQTY", "XSFHDREC ADD COLUMN XSFHDQTY double precision NOT NULL DEFAULT 0"},
        {"XSFHDBZ", "XSFHDREC ADD COLUMN XSFHDBZ citext NOT NULL DEFAULT ''"},
    };
    for (const auto& [column, addition] : cases) {
        SCOPED_TRACE(column);
        AsOwner({QString("ALTER TABLE XSFHDREC DROP COLUMN %1").arg(column)});
        const QString statement = "ALTER TABLE " + addition;
        const QString refusal = QString("数据库“%1”中的表 XSFHDREC 缺少列 %2，再运行脚本也不会补上它："
                                        "请以该数据库所有者的身份执行 %3，或从备份恢复该数据库！")
                                    .arg(own.database, column, statement);
        EXPECT_EQ(Opening(), refusal);
        RunServerScript(own.login, own.database);
        // The same refusal after the script has run, which bears out the sentence in the message
        // that running it again does not bring the column back.
        EXPECT_EQ(Opening(), refusal);

        AsOwner({statement});
        ASSERT_EQ(Opening(), "");
        // The line's own figure is gone with its column, while the stock that it moved stays booked.
        const double line = Call("XSFHDREC_INSERT", {1, 0, 1, 1, 3, 5, 15, "补发"});
        // Issuing 3 more makes 2 into 5 and leaves 5. The old line's quantity is 0 after the first
        // pass, so these figures cannot come from adding up the lines.
        EXPECT_EQ(Stock("原料库", "A1"), "10 5 5");
        Call("XSFHDREC_DELETE", {line});
        // Back to the figures from before the pass, so the next column starts from the same stock.
        EXPECT_EQ(Stock("原料库", "A1"), "10 2 8");
    }
}

} // namespace tamvo::test::notes
