#include "server.h"

#include "db/command.h"
#include "db/connection.h"
#include "db/transaction.h"
#include "firm.h"
#include "measuring.h"
#include "sales/xs_fhd.h"
#include "session/session.h"
#include "session/settings.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QtGlobal>

#include <memory>

namespace tamvo::bench {
namespace {

constexpr int Rounds = 41;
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
        const Settings settings{
            .driver = "PostgreSQL Unicode", .server = "127.0.0.1", .database = mName, .login = "postgres"};
        JxcDb::gConn = std::make_unique<Connection>(Connection::Kind::Odbc, settings.ConnectionString());
        JxcDb::gCmd = std::make_unique<Command>(*JxcDb::gConn);
    }
    ServerSession(const ServerSession&) = delete;
    ServerSession& operator=(const ServerSession&) = delete;
    ~ServerSession()
    {
        JxcDb::gCmd.reset();
        JxcDb::gConn.reset();
    }

private:
    QString mName;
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
        note->XsFhds().Add(line, 0);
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

} // namespace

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

    const auto shortNote = StoreNote("SHORT", LinesPerNote);
    const auto longNote = StoreNote("LONG", LinesOfLongNote);
    int round = 0;
    const Comparison growth = Compare(
        Rounds, [&] { return ChangeOneCell(*longNote, round); }, [&] { return ChangeOneCell(*shortNote, round); });
    return {commits.Ratio(), unflushedCommits.Ratio(), growth.Ratio(), commits.measured};
}

} // namespace tamvo::bench
