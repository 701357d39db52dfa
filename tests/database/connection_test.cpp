/*
 * Exercises the database layer beneath the program: reading columns and rows, sending numbers and
 * text, transactions, procedure calls, the sorting of errors, and how a session opens and closes.
 * The DatabaseLayer tests run on both databases over the seeded basic data; those after them need
 * a PostgreSQL server or no open connection at all. They work through the session's shared gConn
 * and gCmd, and take a second connection where another workstation's view matters. Several compare
 * a dump of the tables from before an action with one from after it, so a refused action must
 * leave nothing behind.
 */
#include "base/app_error.h"
#include "database/notes.h"
#include "db/database_error.h"
#include "db/rows.h"
#include "db/select_aliases.h"
#include "db/transaction.h"
#include "db/value.h"
#include "session/session.h"
#include "session/settings.h"
#include "support/checks.h"
#include "support/test_database.h"

#include <QByteArray>
#include <QChar>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <exception>
#include <random>
#include <string>
#include <utility>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace tamvo::test::notes {

using JxcDb::gCmd;
using JxcDb::gConn;

class DatabaseLayer : public OnBothDatabases {
protected:
    DatabaseLayer() { SeedBasicData(); }
};
ON_BOTH_DATABASES(DatabaseLayer);

TEST_P(DatabaseLayer, ColumnsAreReadByAliasNameOrPositionAndNullIsNoText)
{
    // The aliases are written as Name=expression, the form whose rewriting the SelectAliases test
    // covers. No partner has the number 0, so the subquery gives null, while Blank is an empty
    // text: the two must stay apart.
    Rows rows = gConn->Execute("SELECT Line_Code=HWBMCODE,Blank='',Missing=(SELECT KHMC FROM KHREC WHERE KHNO=0),"
                               "HwBmNo FROM HWBMREC WHERE HWBMCODE=?",
                               {"a2"});
    EXPECT_EQ(rows.Field("LINE_CODE").Text(), "A2");
    EXPECT_EQ(rows.Field("hwbmno").Number(), 2);
    EXPECT_EQ(rows.Field(1).Text(), "");
    EXPECT_TRUE(rows.Field("Missing").IsNull());
    EXPECT_EQ(Refusal([&] { rows.Field(2).Text(); }), "数据库中的值为空，无法读取！");
    EXPECT_EQ(Refusal([&] { rows.Field(2).Number(); }), "数据库中的值为空，无法读取！");
    EXPECT_EQ(Refusal([&] { rows.Field(0).Number(); }), "数据库中的值不是数字，无法读取！");
    // Asking for a column or a row that the query does not give is a mistake of the program.
    EXPECT_TRUE(Fault([&] { rows.Field("HWBMMC"); }).contains("HWBMMC"));
    EXPECT_TRUE(Fault([&] { rows.Field(4); }).contains("column 4"));
    EXPECT_TRUE(Fault([&] { rows.Field(-1); }).contains("column -1"));

    rows.MoveNext();
    EXPECT_TRUE(rows.Eof());
    EXPECT_TRUE(Fault([&] { rows.Field(0); }).contains("last row"));
}

TEST_P(DatabaseLayer, RowsAreASnapshotThatHoldsNobodyUp)
{
    Rows rows = gConn->Execute("SELECT HWBMCODE FROM HWBMREC WHERE HWBMNO>? ORDER BY HWBMNO", {0});
    // Deletes A2 over a second connection while the rows above are still unread. Had they kept a
    // lock or an open cursor on the table, this could wait or fail.
    Call("HWBMREC_DELETE", {2}, *database.Connect());
    Call("HWBMREC_INSERT", {"C1", "", "", 0});
    EXPECT_EQ(Sql("SELECT HWBMCODE FROM HWBMREC WHERE HWBMNO>? ORDER BY HWBMNO", {1}), (Table{{"B1"}, {"C1"}}));

    QStringList codes;
    for (; !rows.Eof(); rows.MoveNext())
        codes << rows.Field(0).Text();
    EXPECT_EQ(codes, (QStringList{"A1", "A2", "B1"}));
}

TEST_P(DatabaseLayer, AListReadRowByRowLosesNoRowToWhatIsRunForEachRow)
{
    // A server's client may read one result at a time, and each kind of statement that a row's lookup can send would
    // throw away the rest of the list: one prepared anew or kept prepared, one without parameters, a transaction and
    // its call, another list.
    for (int number = 1; number <= 40; ++number)
        Call("HWCKREC_INSERT", {QString("库%1").arg(number), 0});
    const Table warehouses = Sql("SELECT HWCKNO,HWCKMC FROM HWCKREC ORDER BY HWCKNO");
    ASSERT_EQ(warehouses.size(), 42);
    const auto lookUp = [&](const Row& row) {
        const double no = row.Field(0).Number();
        // The remainder picks the way of looking up, so neighbouring rows differ in it: number 7
        // takes case 2, number 8 case 3. Each way returns the name of the same warehouse, which
        // the caller compares with the row being read.
        switch (static_cast<int>(no) % 5) {
        case 0:
            return Sql("SELECT HWCKMC FROM HWCKREC WHERE HWCKNO=?", {IdentityValue(no)}).front().front();
        case 1:
            return Sql(QString("SELECT HWCKMC FROM HWCKREC WHERE HWCKNO=%1").arg(no)).front().front();
        case 2: {
            // Begins and ends a transaction while the outer list is still being read. The
            // warehouse's name is stored in another table and read back from there, so the result
            // can be checked like the others.
            Transaction transaction(*gConn);
            Call("HWPDRCREC_INSERT", {row.Field(1).Text(), 0});
            transaction.Commit();
            return Sql("SELECT HWPDRCMC FROM HWPDRCREC WHERE HWPDRCMC=?", {row.Field(1).Text()}).front().front();
        }
        case 3: {
            QString name;
            gConn->ReadEach("SELECT HWCKMC FROM HWCKREC WHERE HWCKNO=?", {IdentityValue(no)},
                            [&](const Row& inner) { name = inner.Field(0).Text(); });
            return name;
        }
        default:
            return Sql(QString("SELECT HWCKMC FROM HWCKREC WHERE HWCKNO=%1 AND HWCKNO>?").arg(no), {0}).front().front();
        }
    };
    for (const Values& parameters : {Values{}, Values{0}}) {
        SCOPED_TRACE(parameters.size());
        Table read;
        gConn->ReadEach(QString("SELECT HWCKNO,HWCKMC FROM HWCKREC%1 ORDER BY HWCKNO")
                            .arg(parameters.empty() ? "" : " WHERE HWCKNO>?"),
                        parameters, [&](const Row& row) {
                            EXPECT_EQ(lookUp(row), row.Field(1).Text());
                            read.push_back({row.Field(0).Text(), row.Field(1).Text()});
                        });
        EXPECT_EQ(read, warehouses);
        Sql("DELETE FROM HWPDRCREC WHERE HWPDRCNO>?", {2}); // all but the two of the basic data
    }
}

TEST_P(DatabaseLayer, TheSessionReachesTheDatabaseByTheDriverThatTheSettingsMean)
{
    // A lane of the server's tests that the settings led to PostgreSQL's own client would leave the way to SQL Server
    // run by nothing, and still pass.
    const auto expected = [&] {
        if (GetParam() == Engine::Embedded)
            return "QSQLITE";
        return ServerDriver() == "PostgreSQL Unicode" ? "QPSQL" : "QODBC";
    };
    QStringList open;
    for (const QString& name : QSqlDatabase::connectionNames()) {
        // The false matters: by default QSqlDatabase::database opens a closed connection, which
        // would then be counted as open.
        if (const QSqlDatabase database = QSqlDatabase::database(name, false); database.isOpen())
            open << database.driverName();
    }
    EXPECT_EQ(open, QStringList{expected()});
}

TEST_P(DatabaseLayer, DoublesComeBackBitForBit)
{
    // Values at the edges of a double: 0.1 + 0.2 needs 17 digits, 9007199254740994 is 2^53 + 2,
    // and the last two are the largest finite and the smallest positive value.
    std::vector<double> numbers{0.1 + 0.2, 1.0 / 3, -1e-7, 9007199254740994.0, 1.7976931348623157e308, 5e-324};
    std::mt19937_64 random(7);
    for (int exponent = -120; exponent < 0; ++exponent)
        numbers.push_back(std::ldexp(static_cast<double>(random()), exponent));

    // Written past the procedures, which round to six decimals.
    const Note order(SalesOrder);
    const double no = order.Add({0});
    for (const double number : numbers) {
        gConn->Execute("UPDATE XSSODREC SET XSSODQTY=? WHERE XSSODNO=?", {number, no});
        EXPECT_EQ(gConn->Execute("SELECT XSSODQTY FROM XSSODREC WHERE XSSODNO=?", {no}).Field(0).Number(), number);
    }
    // Checked apart from the list because NaN is unequal to itself, so a value read back could not
    // be compared with it.
    EXPECT_EQ(Refusal([&] { order.Add({std::nan("")}); }), "数值超出范围！");
}

TEST_P(DatabaseLayer, TextComesBackAsItWasSent)
{
    // The first text is a null QString. The search below finds it only if it is sent as empty
    // text, since in SQL nothing equals NULL.
    QStringList texts{
        QString(), " ",   " 前后 ", "'); DROP TABLE HWBMREC; --", R"(\x41 \\ "{?}" %1 $1 :a)", "a\tb\nc\r\nd", "𠮷㐀€😀",
        "007",     "1e3", "NULL"};
    // The lengths at which the drivers change their type or fill a buffer, with pairs of surrogates across the seam.
    for (const int length : {127, 128, 254, 255, 256, 4000, 8190, 8191, 65536, 200'000})
        texts << QString(length, u'长') << 'x' + QString("𠮷").repeated(length / 2);

    for (const QString& text : texts) {
        Call("HWBMREC_UPDATE", {1, "A1", text, "个", 0});
        const Table stored = Sql("SELECT HWBMMC,HWBMDW FROM HWBMREC WHERE HWBMMC=?", {text});
        // Compared inside EXPECT_TRUE so that a failure prints the length and the first 30
        // characters, not the whole text of up to 200,001 units.
        EXPECT_TRUE(stored == (Table{{text, "个"}})) << text.size() << ": " << text.left(30).toStdString();
    }
}

TEST_P(DatabaseLayer, TextThatWouldBeCutShortIsRefused)
{
    // A reader that stops at the null character would see only A1, a code that exists, so the
    // insert and the search would both act on the wrong text.
    const QString code = QString("A1") + QChar(QChar::Null) + "x";
    EXPECT_EQ(Refusal([&] { Call("HWBMREC_INSERT", {"C1", code, "", 0}); }), "文字中含有无效字符！");
    EXPECT_EQ(Refusal([&] { Sql("SELECT * FROM HWBMREC WHERE HWBMCODE=?", {code}); }), "文字中含有无效字符！");
}

TEST_P(DatabaseLayer, ComparisonsAndOrderIgnoreLetterCaseAtAnyLength)
{
    // 400 is the longest code taken. The goods name beside it then has 401 characters and is still
    // accepted, so the limit tested below does not hold for each text column.
    for (const int length : {1, 127, 128, 255, 400}) {
        SCOPED_TRACE(length);
        const QString upper(length, 'Q');
        const Table row{{QString::number(Call("HWBMREC_INSERT", {upper, upper + "型", "", 0}))}};
        EXPECT_EQ(Sql("SELECT HWBMNO FROM HWBMREC WHERE HWBMCODE=?", {upper.toLower()}), row);
        EXPECT_EQ(Sql("SELECT HWBMNO FROM HWBMREC WHERE HWBMMC LIKE ?", {'%' + upper.toLower() + "型%"}), row);
    }
    Call("HWBMREC_INSERT", {"a3", "", "", 0});
    // By character codes a3 would come after B1, and the codes of Q inserted above would count as
    // below 'c'. Ignoring case puts a3 between A2 and B1 and keeps the Q codes out.
    EXPECT_EQ(Sql("SELECT HWBMCODE FROM HWBMREC WHERE HWBMCODE<'c' ORDER BY HWBMCODE"),
              (Table{{"A1"}, {"A2"}, {"a3"}, {"B1"}}));

    // Both engines take the same keys, so that a file's data can always move to a server.
    const QString tooLong(401, u'库');
    const std::pair<QString, Values> calls[] = {
        {"HWCKREC_INSERT", {tooLong, 0}},
        {"HWBMREC_INSERT", {tooLong, "", "", 0}},
        {"HWBMREC_UPDATE", {1, QString(400, 'Q') + "x", "", "", 0}},
        {"KCPDDHREC_INSERT", {tooLong, "2024-03-01", 1}},
    };
    const Table before = Everything();
    for (const auto& [procedure, inputs] : calls)
        EXPECT_EQ(Refusal([&] { Call(procedure, inputs); }), "编码、名称或单号过长，不能存盘！")
            << procedure.toStdString();
    EXPECT_EQ(Everything(), before);
}

TEST_P(DatabaseLayer, CallsInOneTransactionStandOrFallTogether)
{
    const auto other = database.Connect();
    const auto stockRowsSeenByOther = [&] { return other->Execute("SELECT COUNT(*) FROM HWKCREC").Field(0).Integer(); };
    const Table before = Everything();
    const QString refusal = Refusal([&] {
        Transaction transaction(*gConn);
        const Note receipt(Receipt);
        receipt.Add({5});
        EXPECT_EQ(stockRowsSeenByOther(), 0);
        EXPECT_TRUE(Fault([] { Transaction nested(*gConn); }).contains("transaction"));
        // This quantity is refused, and the exception leaves the block before Commit. Ending the
        // transaction without a commit takes back the header and the first line as well.
        receipt.Add({1e9});
        transaction.Commit();
    });
    EXPECT_EQ(refusal, "数量过大，不能存盘！");
    EXPECT_EQ(Everything(), before);

    Transaction transaction(*gConn);
    Note(Receipt).Add({5});
    transaction.Commit();
    EXPECT_EQ(stockRowsSeenByOther(), 1);
}

TEST_P(DatabaseLayer, AMistakenCallOrQueryFailsAndTheSessionGoesOn)
{
    // Three marks for two inputs: the last one is for the procedure's output. The name is written
    // in mixed case, which the call accepts.
    gCmd->Prepare("{CALL HwCkREC_INSERT(?,?,?)}", {"废品库", 0});
    gCmd->Execute();
    // A call that fits no procedure is a mistake of the program, and so is executing it anyway.
    for (const QString call :
         {"{CALL HWKCREC_DELETE(?)}", "{CALL HWCKREC_DELETE(?,?)}", "{CALL HWCKREC_UPDATE(?,?,?)}"})
        EXPECT_TRUE(Fault([&] { gCmd->Prepare(call, {1}); }).contains(call));
    // A refused Prepare also drops the previous call and its results. Otherwise Execute would try
    // to insert 废品库 a second time, or the caller would read old outputs.
    EXPECT_TRUE(gCmd->Outputs().empty());
    EXPECT_TRUE(Fault([] { gCmd->Execute(); }).contains("without a call")) << "the call before is not run again";

#ifdef __SANITIZE_ADDRESS__
    // PostgreSQL's ODBC driver loses the result of a statement that it cannot prepare.
    const __lsan::ScopedDisabler driverLeaks;
#endif
    // A statement that the database cannot run is a slip in the program, never a refusal in the database's words.
    EXPECT_TRUE(Fault([] { Sql("SELECT nonsense FROM HWCKREC WHERE HWCKNO=?", {1}); }).contains("nonsense"));
    EXPECT_TRUE(Fault([] { Sql("SELECT nonsense FROM HWCKREC"); }).contains("nonsense"));
    EXPECT_TRUE(
        Fault([] { gConn->Execute("UPDATE HWCKREC SET HWCKISSTOP=? WHERE nonsense=1", {1}); }).contains("nonsense"));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM HWCKREC"), Table{{"3"}});
    // What a procedure refuses stays a refusal.
    gCmd->Prepare("{CALL HwCkREC_INSERT(?,?,?)}", {"废品库", 0});
    EXPECT_EQ(Refusal([] { gCmd->Execute(); }), "仓库名称已经存在！");
}

TEST_P(DatabaseLayer, ADatabaseThatTakesNoWritesChangesNothing)
{
    const bool embedded = GetParam() == Engine::Embedded;
    const Table before = Everything();
    // Only the session is made read-only, not the file or the server, so the setting can be taken
    // back below and the same save tried again.
    gConn->Execute(embedded ? "PRAGMA query_only=1" : "SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY");
    const auto save = [] { Note(Receipt).Add({5}); };
    // A read-only file is the operator's to mend. A server's own condition is a fault, which shows none of the server's
    // words, as through ODBC, whose drivers give no code by which it could be told from a statement that cannot run.
    if (embedded) {
        // With the database's own words for the line that the window leaves where it shows the refusal.
        try {
            save();
            ADD_FAILURE() << "a read-only file took a note";
        } catch (const OutsideCause& refusal) {
            EXPECT_STREQ(refusal.what(), "无法读写数据库文件，请检查磁盘空间和文件权限！");
            EXPECT_TRUE(refusal.Cause().contains("readonly")) << refusal.Cause().toStdString();
        }
    } else {
        EXPECT_TRUE(Fault(save).contains("read-only transaction"));
    }
    gConn->Execute(embedded ? "PRAGMA query_only=0" : "SET SESSION CHARACTERISTICS AS TRANSACTION READ WRITE");
    EXPECT_EQ(Everything(), before);
    EXPECT_EQ(Refusal(save), "");
}

TEST_P(DatabaseLayer, ASessionLeavesNoFileInTheTemporaryFolder)
{
    // Other processes make and remove files there meanwhile, and one of them may bear this process's number too, so
    // what counts is a file of this process's number that the session has made or written to. Nothing is removed.
    const QRegularExpression number(QString(R"((?<!\d)%1(?!\d))").arg(QCoreApplication::applicationPid()));
    const auto ours = [&] {
        QSet<QString> files;
        for (const QString& folder : {QString("/tmp"), QDir::tempPath()}) {
            const auto entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            for (const QFileInfo& entry : entries) {
                // Size and time are part of each entry, so a file that was there before but has
                // been written to since counts as a new one in the set difference.
                if (entry.fileName().contains(number))
                    files << QString("%1 of %2 bytes, written at %3")
                                 .arg(entry.filePath())
                                 .arg(entry.size())
                                 .arg(entry.lastModified().toString(Qt::ISODateWithMs));
            }
        }
        return files;
    };
    const QSet<QString> before = ours();
    Note(Receipt).Add({5});
    database.Connect().reset(); // another workstation's connection, closed at once
    JxcDb::CloseDb();
    EXPECT_EQ((ours() - before).values(), QStringList());
}

/// The environment points at a port where no server listens, so only the settings can lead to the test server.
class OnAnotherPort : public testing::Test {
protected:
    // Members are built before this body runs, so the database is made while PGPORT still has its
    // real value; only afterwards does the variable point elsewhere.
    OnAnotherPort() { qputenv("PGPORT", "1"); }
    // This body runs before the members are destroyed, so the port is back in place when the test
    // database is taken down.
    ~OnAnotherPort() override { qputenv("PGPORT", port); }

    const QByteArray port = qgetenv("PGPORT");
    const TestDatabase database{Engine::PostgreSql};
};

TEST_F(OnAnotherPort, TheServerIsReachedOnThePortAfterTheComma)
{
    QFile file(database.SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray settings = file.readAll();
    const auto withServer = [&](const QByteArray& server) {
        database.WriteSettings(QByteArray(settings).replace("server=127.0.0.1", "server=" + server));
        JxcDb::CloseDb();
        return Refusal(JxcDb::OpenDb);
    };

    EXPECT_EQ(withServer("127.0.0.1 , " + port), "");
    EXPECT_EQ(Sql("SELECT inet_server_port()"), Table{{port}});
    // Nothing after the comma, one below and one above the range, and digits followed by a letter:
    // each has to be refused, not replaced by a default or cut to 54.
    for (const QByteArray wrong : {"127.0.0.1,", "127.0.0.1,0", "127.0.0.1,65536", "127.0.0.1,54x"}) {
        SCOPED_TRACE(wrong.toStdString());
        EXPECT_EQ(withServer(wrong), "服务器的端口应为 1 到 65535 之间的数字！");
        EXPECT_EQ(gConn, nullptr);
    }
}

TEST(ServerSession, ASaveSendsNoSavepointsAndFailsWhole)
{
    QFile log(qEnvironmentVariable("TAMVO_SERVER_LOG"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << "scripts/test names the test server's log";
    const TestDatabase database(Engine::PostgreSql);
    SeedBasicData();
    const QString login = Sql("SELECT current_user").front().front();
    JxcDb::CloseDb();
    // A setting given to a role takes effect when it next logs in, which is why the session is
    // closed before and opened again after.
    Psql("postgres", "postgres", {"-c", QString("ALTER ROLE %1 SET log_statement = 'all'").arg(login)});
    JxcDb::OpenDb();
    // The log's lines are told apart by the number of the server process in brackets. It has to be
    // asked for after the reopening, since each connection has a process of its own.
    const QString session = '[' + Sql("SELECT pg_backend_pid()").front().front() + ']';

    const auto save = [](double quantity) {
        Transaction transaction(*gConn);
        const Note receipt(Receipt);
        receipt.Add({5});
        receipt.Add({3, 2});
        receipt.Add({quantity, 3});
        transaction.Commit();
    };
    const Table before = Everything();
    log.seek(log.size());
    EXPECT_EQ(Refusal([&] { save(1e9); }), "数量过大，不能存盘！");
    EXPECT_EQ(Everything(), before);
    save(2);

    static const QRegularExpression statement(R"(LOG:  (?:statement|execute [^:]*): (.*))");
    // PostgreSQL's own client prepares a statement under a name and runs it by that name.
    static const QRegularExpression prepare(R"(^PREPARE (\w+) AS (.*))"), execute(R"(^EXECUTE (\w+))");
    QHash<QString, QString> prepared;
    QStringList sent;
    for (const QString& line : QString::fromUtf8(log.readAll()).split('\n')) {
        const auto match = statement.match(line);
        if (!line.contains(session) || !match.hasMatch())
            continue;
        const QString text = match.captured(1);
        // A PREPARE is only noted, not counted as sent; an EXECUTE is replaced by the text noted
        // under its name, or kept as it is when the name is unknown.
        if (const auto named = prepare.match(text); named.hasMatch())
            prepared.insert(named.captured(1), named.captured(2));
        else if (const auto run = execute.match(text); run.hasMatch())
            sent << prepared.value(run.captured(1), text);
        else
            sent << text;
    }
    // Three lines in each of two saves make six, the refused third line included. The header's
    // procedure is CGSHDHREC_INSERT and does not match the pattern.
    EXPECT_EQ(sent.filter(QRegularExpression(R"(^SELECT \* FROM CGSHDREC_INSERT\()")).size(), 6)
        << sent.join('\n').toStdString();
    EXPECT_EQ(sent.filter(QRegularExpression("SAVEPOINT|RELEASE", QRegularExpression::CaseInsensitiveOption)),
              QStringList{});
}

TEST(ServerSession, ATestDropsTheDatabasesAndLoginsThatItMadeWhenItEndsAlsoWhenItFails)
{
    // The queries use starts_with rather than LIKE, for which an underscore in the name would be a
    // wildcard.
    const auto made = [](const QString& stem) {
        return Psql("postgres", "postgres",
                    {"-At", "-c",
                     QString("SELECT datname FROM pg_database WHERE starts_with(datname, '%1') UNION ALL "
                             "SELECT rolname FROM pg_roles WHERE starts_with(rolname, '%1') ORDER BY 1")
                         .arg(stem)})
            .split('\n', Qt::SkipEmptyParts);
    };
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failing" : "passing");
        QString stem;
        try {
            const TestDatabase database(Engine::PostgreSql);
            stem = Settings::Read().database;
            ASSERT_TRUE(stem.startsWith(ServerNamePrefix));
            // As the tests of the start make them, with a connection left open.
            Psql("postgres", "postgres",
                 {"-c", QString("CREATE DATABASE %1_bare OWNER %1").arg(stem), "-c",
                  QString("CREATE ROLE %1_clerk LOGIN").arg(stem)});
            const auto other = database.Connect();
            ASSERT_EQ(made(stem), (QStringList{stem, stem, stem + "_bare", stem + "_clerk"}));
            // Unwinding destroys the test database before the catch below is entered, so the check
            // after it sees the state that a failing test leaves.
            if (fails)
                throw AppError("what fails the test");
        } catch (const AppError&) {
        }
        EXPECT_EQ(made(stem), QStringList());
    }
}

TEST(SelectAliases, OnlyTheItemsOfTheOuterSelectListAreRewritten)
{
    // The equals signs that are not aliases stand after FROM, inside a subquery, inside a quoted
    // text, within CASE, or in an UPDATE. The quoted text also holds a doubled quote, an open
    // bracket, a comma and the word FROM, each of which could mislead a scan that read into it.
    const std::pair<QString, QString> cases[] = {
        {"select A=T.B,C, D = E from T WHERE F=1,G=2", "select T.B AS A,C, E AS D from T WHERE F=1,G=2"},
        {"SELECT A=COALESCE((SELECT B FROM U WHERE C=D),''),E FROM T",
         "SELECT COALESCE((SELECT B FROM U WHERE C=D),'') AS A,E FROM T"},
        {"SELECT A='it''s (,B=1 FROM ',C=2", "SELECT 'it''s (,B=1 FROM ' AS A,2 AS C"},
        {"SELECT CASE WHEN A=1 THEN 2 END FROM T", "SELECT CASE WHEN A=1 THEN 2 END FROM T"},
        {"UPDATE T SET A=1,B=2", "UPDATE T SET A=1,B=2"},
    };
    for (const auto& [query, standard] : cases)
        EXPECT_EQ(WithStandardAliases(query), standard);
}

TEST(DatabaseErrors, ARefusalLosesTheServersWrappingAndAnyOtherErrorIsAFault)
{
    // Declared before the connection object, so it runs after that is gone: Qt warns when a
    // connection is removed while a QSqlDatabase still refers to it.
    const auto forget = qScopeGuard([] { QSqlDatabase::removeDatabase("unopened"); });
    const QSqlDatabase odbc = QSqlDatabase::addDatabase("QODBC", "unopened");
    const auto thrown = [&](const QString& text) -> std::string {
        try {
            ThrowDatabaseError(*odbc.driver(), QSqlError("QODBC: Unable to execute statement", text));
        } catch (const AppError& refusal) {
            return std::string("refusal: ") + refusal.what();
        } catch (const std::exception& fault) {
            return std::string("fault: ") + fault.what();
        }
    };
    EXPECT_EQ(thrown("[Microsoft][ODBC SQL Server Driver][SQL Server]数量过大，不能存盘！"),
              "refusal: 数量过大，不能存盘！");
    EXPECT_EQ(thrown("ERROR: 发货单号已经存在！;\nError while executing the query"), "refusal: 发货单号已经存在！");
    EXPECT_THAT(thrown("ERROR: column \"nonsense\" does not exist;\nError while executing the query"),
                testing::AllOf(testing::StartsWith("fault: "), testing::HasSubstr("nonsense")));
}

} // namespace tamvo::test::notes
