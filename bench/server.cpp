#include "server.h"

#include "db/command.h"
#include "db/connection.h"
#include "db/server_database.h"
#include "db/transaction.h"
#include "firm.h"
#include "measuring.h"
#include "processes.h"
#include "sales/xs_fhd.h"
#include "schema/procedures.h"
#include "session/session.h"
#include "session/settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QtGlobal>

#include <cstdio>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tamvo::bench {
namespace {

constexpr int Rounds = 41;
constexpr int SlowRounds = 15;
constexpr int Goods = 20;
constexpr int Warehouses = 5;

void Psql(const QString& database, const QStringList& arguments)
{
    QProcess psql;
    psql.setProcessChannelMode(QProcess::MergedChannels);
    psql.start("psql", QStringList{"-X", "-q", "-w", "-v", "ON_ERROR_STOP=1", "-h", "127.0.0.1", "-U", "postgres", "-d",
                                   database} +
                           arguments);
    Require(psql.waitForFinished(-1) && psql.exitCode() == 0, "the server database could not be made");
}

/// A session on a new database of the server, the program's own while it lives.
class ServerSession {
public:
    ServerSession() : mName("b" + QUuid::createUuid().toString(QUuid::Id128))
    {
        Require(!qEnvironmentVariableIsEmpty("PGPORT"), "there is no server; run the benchmark with scripts/bench");
        Psql("postgres", {"-c", "CREATE DATABASE " + mName});
        Psql(mName, {"-f", TAMVO_SERVER_SCRIPT});
        JxcDb::gConn = Open();
        JxcDb::gCmd = std::make_unique<Command>(*JxcDb::gConn);
    }

    /// Another connection, opened as a start opens it: connected, and the database's layout checked.
    std::unique_ptr<Connection> Open() const { return OpenServerDatabase(mSettings.Server(), mSettings.server); }
    ServerSession(const ServerSession&) = delete;
    ServerSession& operator=(const ServerSession&) = delete;
    ~ServerSession()
    {
        JxcDb::gCmd.reset();
        JxcDb::gConn.reset();
    }

    const Settings& Reached() const { return mSettings; }

private:
    QString mName;
    Settings mSettings{.driver = "PostgreSQL Unicode", .server = "127.0.0.1", .database = mName, .login = "postgres"};
};

void WriteMasters()
{
    auto& db = *JxcDb::gConn;
    db.Execute(QString("INSERT INTO HWBMREC (HWBMCODE, HWBMMC, HWBMDW) "
                       "SELECT 'HW' || lpad(N::text, 6, '0'), '不锈钢六角螺栓', '个' FROM generate_series(1, %1) N")
                   .arg(Goods));
    db.Execute(
        QString("INSERT INTO HWCKREC (HWCKMC) SELECT N || '号仓库' FROM generate_series(1, %1) N").arg(Warehouses));
    db.Execute("INSERT INTO KHREC (KHTYPE, KHCODE, KHMC) VALUES (1, 'KH00001', '第1机械制造有限公司')");
}

/// A new delivery note, entered through the program's own classes, which look up its customer, goods and warehouses.
std::unique_ptr<XsFhdh> EnterNote(const QString& number, int lines)
{
    auto note = std::make_unique<XsFhdh>();
    note->SetXsFhdhType(1);
    note->SetXsFhdhDocno(number);
    note->SetXsFhdhDat("2024-01-01");
    note->SetXsFhdh_KhCode(CustomerCode(1));
    for (int row = 0; row < lines; ++row) {
        auto line = std::make_shared<XsFhd>();
        line->SetXsFhdh(*note);
        line->SetXsFhd_HwBmCode(GoodsCode(1 + row % Goods));
        line->SetXsFhd_HwCkMc(WarehouseName(1 + row / Goods % Warehouses));
        line->SetXsFhdQty(1 + row % 7);
        line->SetXsFhdPrice(12.35);
        note->XsFhds().Add(line);
    }
    return note;
}

std::unique_ptr<XsFhdh> StoreNote(const QString& number, int lines)
{
    auto note = EnterNote(number, lines);
    note->Save();
    return note;
}

/// Saves the note after changing the quantity of one line in its middle.
double ChangeOneCell(XsFhdh& note, int& round)
{
    XsFhd& line = note.XsFhds()[note.XsFhds().Count() / 2 + 1];
    line.SetXsFhdQty(100 + ++round % 2);
    return Milliseconds([&] { note.Save(); });
}

/// The statements of a connection past the program, each prepared once, as the program's connection prepares them.
class PreparedOnce {
public:
    /// The database must outlive the statements.
    explicit PreparedOnce(const QSqlDatabase& database) : mDatabase(database) {}

    /// The statement of that text, prepared forward only the first time; `failure` says what could not be prepared.
    QSqlQuery& operator()(const QString& sql, const char* failure)
    {
        auto kept = mPrepared.find(sql);
        if (kept == mPrepared.end()) {
            QSqlQuery fresh(mDatabase);
            fresh.setForwardOnly(true);
            Require(fresh.prepare(sql), failure);
            kept = mPrepared.emplace(sql, std::move(fresh)).first;
        }
        return kept->second;
    }

    void Clear() { mPrepared.clear(); }

private:
    const QSqlDatabase& mDatabase;
    std::unordered_map<QString, QSqlQuery> mPrepared;
};

/// A statement as the connection sent it: its text, and its values, where a call's outputs come last as the room that
/// the driver writes them into.
struct Sent {
    QString sql;
    QVariantList values;
    qsizetype outputs = 0;
};

/// What the session's connection sends while the recording lives.
class Recording {
public:
    Recording()
    {
        JxcDb::gConn->SetWatch([this](const QString& sql, const QVariantList& values) {
            mSent.push_back({sql, values});
        });
    }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
    ~Recording() { JxcDb::gConn->SetWatch({}); }

    std::vector<Sent> Take()
    {
        // The connection calls a procedure by its call text, with the procedure's own parameters.
        for (Sent& sent : mSent) {
            if (const schema::Procedure* procedure = CalledProcedure(sent.sql))
                sent.outputs = std::ssize(procedure->outputs);
        }
        return std::exchange(mSent, {});
    }

private:
    std::vector<Sent> mSent;
};

/// The statement that makes the server give again the identities that it would give next now.
QString GivingBackIdentities()
{
    return JxcDb::gConn
        ->Execute("SELECT 'SELECT ' || string_agg(format('setval(%L, %s, %s)', schemaname || '.' || sequencename, "
                  "COALESCE(last_value, start_value), (last_value IS NOT NULL)::text), ', ') FROM pg_sequences")
        .Field(0)
        .Text();
}

/// Saving a new note, and the floor under it: sending the statements that the save sent once more with Qt SQL alone,
/// on the same connection, each with values prepared once as the connection prepares it, in one transaction that
/// commits as the save's does. Whatever the save sends, queries too, is sent again as it was. So that it does all that
/// it did, the note is deleted in between and the server gives the same identities again.
class SaveAndFloor {
public:
    /// The milliseconds of saving a new note, as in the window, after which the note is taken back.
    double Save()
    {
        const auto note = EnterNote(NoteNumber(++mNumber), LinesPerNote);
        const QString givingBack = GivingBackIdentities();
        double time = 0;
        {
            Recording recording;
            time = Milliseconds([&] { note->Save(); });
            mSent = recording.Take();
        }
        mNo = note->XsFhdhNo();
        note->Del();
        JxcDb::gConn->Execute(givingBack);
        return time;
    }

    std::size_t Statements() const { return mSent.size(); }

    /// The milliseconds of sending again what the last save sent.
    double Floor()
    {
        const double time = Milliseconds([&] {
            Require(mDatabase.transaction(), "the floor of a save could not begin its transaction");
            for (const Sent& sent : mSent)
                Send(sent);
            Require(mDatabase.commit(), "the floor of a save could not commit");
        });
        const Rows stored = JxcDb::gConn->Execute(
            "SELECT COUNT(*) FROM XSFHDREC,XSFHDHREC WHERE XSFHDHNO=XSFHD_XSFHDHNO AND XSFHDHNO=? AND XSFHDHDOCNO=?",
            {IdentityValue(mNo), NoteNumber(mNumber)});
        Require(stored.Field(0).Integer() == LinesPerNote, "the statements of a save did not store the note again");
        return time;
    }

private:
    void Send(const Sent& sent)
    {
        // A statement without values goes as it is, as the connection sends it: a block cannot be prepared.
        if (sent.values.isEmpty()) {
            QSqlQuery once(mDatabase);
            once.setForwardOnly(true);
            Require(once.exec(sent.sql), "a statement of a save failed when it was sent again");
            if (once.isSelect())
                ReadEveryValue(once);
            return;
        }
        QSqlQuery& statement = mPrepared(sent.sql, "a statement of a save could not be prepared");
        const qsizetype firstOutput = sent.values.size() - sent.outputs;
        for (qsizetype position = 0; position < sent.values.size(); ++position) {
            statement.bindValue(static_cast<int>(position), sent.values[position],
                                position < firstOutput ? QSql::In : QSql::Out);
        }
        Require(statement.exec(), "a statement of a save failed when it was sent again");
        // What comes back is read as the connection reads it: a call's outputs, or every value of a query.
        if (sent.outputs > 0) {
            for (qsizetype position = firstOutput; position < sent.values.size(); ++position)
                statement.boundValue(static_cast<int>(position));
        } else if (statement.isSelect()) {
            ReadEveryValue(statement);
        }
        statement.finish();
    }

    QSqlDatabase mDatabase = OnlyConnection();
    PreparedOnce mPrepared{mDatabase};
    int mNumber = 1'000'000; // above the numbers of the other saves
    std::vector<Sent> mSent;
    double mNo = 0;
};

/// Just reading what a window sent, through the same client library on a connection of its own, each statement prepared
/// once where it has parameters, as the window's connection prepares it, and every row read forward only.
class JustReading {
public:
    explicit JustReading(const ServerAddress& server) : mDatabase(AddServerDatabase(server, Name))
    {
        Require(mDatabase.open(), "the floor of a server's window could not connect");
    }
    JustReading(const JustReading&) = delete;
    JustReading& operator=(const JustReading&) = delete;
    ~JustReading()
    {
        mPrepared.Clear();
        mDatabase = {};
        QSqlDatabase::removeDatabase(Name);
    }

    double Read(const std::vector<Sent>& sent)
    {
        return Milliseconds([&] {
            for (const Sent& statement : sent)
                Read(statement);
        });
    }

private:
    static constexpr const char* Name = "just reading";

    void Read(const Sent& sent)
    {
        QSqlQuery once(mDatabase);
        QSqlQuery* statement = &once;
        if (sent.values.isEmpty()) {
            once.setForwardOnly(true);
            Require(once.exec(sent.sql), "a query of a server's window failed when it was sent again");
        } else {
            statement = &mPrepared(sent.sql, "a query of a server's window could not be prepared");
            for (qsizetype position = 0; position < sent.values.size(); ++position)
                statement->bindValue(static_cast<int>(position), sent.values[position]);
            Require(statement->exec(), "a query of a server's window failed when it was sent again");
        }
        ReadEveryValue(*statement);
        statement->finish();
    }

    QSqlDatabase mDatabase;
    PreparedOnce mPrepared{mDatabase};
};

} // namespace

ServerListFigures MeasureServerList(const Firm& firm, Desk& embedded, const QString& configuration)
{
    const ServerSession session;
    firm.WriteServerDatabase(*JxcDb::gConn);
    Desk server(firm, session.Open());
    std::vector<Sent> sent;
    server.OpenDeliveries(); // warm, as the window is measured
    {
        server.Session().SetWatch([&](const QString& sql, const QVariantList& values) {
            sent.push_back({sql, values});
        });
        server.OpenDeliveries();
        server.Session().SetWatch({});
    }
    JustReading floor(session.Reached().Server());
    const Comparison list = Compare(
        SlowRounds, [&] { return server.OpenDeliveries(); }, [&] { return floor.Read(sent); });
    embedded.OpenDeliveries();
    const Comparison engines = Compare(
        SlowRounds, [&] { return server.OpenDeliveries(); }, [&] { return embedded.OpenDeliveries(); });
    std::fprintf(stderr,
                 "The delivery window on the server %.0f ms, its %zu statements past the program %.0f ms, on "
                 "the embedded file %.0f ms\n",
                 list.measured, sent.size(), list.baseline, engines.baseline);

    const Settings& reached = session.Reached();
    QDir(configuration).mkpath("Tamvo");
    QFile settings(QDir(configuration).filePath("Tamvo/tamvo.ini"));
    const QByteArray text = QString("[database]\ndriver=%1\nserver=%2\ndatabase=%3\nlogin=%4\n")
                                .arg(reached.driver, reached.server, reached.database, reached.login)
                                .toUtf8();
    Require(settings.open(QIODevice::WriteOnly) && settings.write(text) == text.size(),
            "the settings of the server's window could not be written");
    settings.close();
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", configuration);
    const double peak = Median(3, [&] { return MeasurePeak(environment); });
    return {list.ratio, engines.ratio, peak, list.measured};
}

ServerFigures MeasureServer()
{
    const ServerSession session;
    WriteMasters();

    int number = 0;
    // Only the save, as in the window: the lookups while the note is entered are not part of it.
    const auto saveNew = [&] {
        const auto note = EnterNote(NoteNumber(++number), LinesPerNote);
        return Milliseconds([&] { note->Save(); });
    };
    const auto bareCommit = [] {
        return Milliseconds([] {
            Transaction transaction(*JxcDb::gConn);
            JxcDb::gConn->Execute("UPDATE HWCKREC SET HWCKISSTOP=0 WHERE HWCKNO=?", {1});
            transaction.Commit();
        });
    };
    saveNew();
    const Comparison commits = Compare(Rounds, saveNew, bareCommit);
    // What the save costs the server besides the flush of its commit to the disk.
    JxcDb::gConn->Execute("SET synchronous_commit TO off");
    const Comparison unflushedCommits = Compare(Rounds, saveNew, bareCommit);
    JxcDb::gConn->Execute("SET synchronous_commit TO on");

    // A floor sends again what the save before it sent, and Compare measures the floor first: the first floor only
    // prepares its statements.
    SaveAndFloor floor;
    floor.Save();
    floor.Floor();
    floor.Save();
    const Comparison overFloor = Compare(
        Rounds, [&] { return floor.Save(); }, [&] { return floor.Floor(); });
    std::fprintf(stderr, "A new 10-line save on the server %.2f ms, its %zu statements past the program %.2f ms\n",
                 overFloor.measured, floor.Statements(), overFloor.baseline);

    const auto shortNote = StoreNote("SHORT", LinesPerNote);
    const auto longNote = StoreNote("LONG", LinesOfLongNote);
    int round = 0;
    const Comparison growth = Compare(
        Rounds, [&] { return ChangeOneCell(*longNote, round); }, [&] { return ChangeOneCell(*shortNote, round); });

    const double startMs = Median(Rounds, [&] { return Milliseconds([&] { session.Open(); }); });
    return {overFloor.ratio, commits.ratio, unflushedCommits.ratio, growth.ratio, commits.measured, startMs};
}

} // namespace tamvo::bench
