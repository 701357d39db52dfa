// Another workstation for the tests, without windows. It works in the database that the settings name, which holds the
// tests' basic data.
//   save NAME STEPS   enters, changes and deletes delivery and return notes whose numbers begin with NAME. Before each
//                     step it prints the note's number, its count of lines and their total quantity after that step.
//   hold              takes the writers' lock, says so, and keeps it.
//   change NUMBER     begins a transaction, changes the remark of the first line of that delivery note in it, says so,
//                     and commits a second later.
//   outside WHAT KEY [hold]
//                     a writer outside the program, which takes no writers' turn. It changes, as `change` does, the
//                     first line of delivery note KEY, with WHAT "line"; that note's date, with "header"; or the name
//                     of the goods of code KEY, with "goods". With `hold` it commits only when it is sent another line.
// Each waits for a line of input before it starts, and `hold` for another before it ends.

#include "db/connection.h"
#include "db/transaction.h"
#include "sales/xs_fhd.h"
#include "session/session.h"
#include "session/settings.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QThread>

#include <array>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

namespace tamvo {
namespace {

constexpr int LinesInNote = 6;

void Say(const QString& line)
{
    std::cout << (line + '\n').toStdString() << std::flush;
}

void AwaitLine()
{
    std::string line;
    std::getline(std::cin, line);
}

std::shared_ptr<XsFhdh> NewNote(const QString& number, int kind)
{
    auto note = std::make_shared<XsFhdh>();
    note->SetXsFhdhType(kind);
    note->SetXsFhdhDocno(number);
    note->SetXsFhdhDat("2024-05-06");
    note->SetXsFhdh_KhCode("K1");
    for (int count = 0; count < LinesInNote; ++count) {
        auto line = std::make_shared<XsFhd>();
        line->SetXsFhdh(*note);
        note->XsFhds().Add(line);
    }
    return note;
}

/// The lines touch the same few stock rows in ever different orders, which is what makes writers deadlock.
void FillAndSave(XsFhdh& note, QRandomGenerator& random)
{
    int total = 0;
    for (int position = 1; position <= LinesInNote; ++position) {
        XsFhd& line = note.XsFhds()[position];
        const int quantity = random.bounded(1, 1000);
        line.SetXsFhd_HwBmCode(std::array{"A1", "A2", "B1"}.at(random.bounded(3)));
        line.SetXsFhd_HwCkMc(random.bounded(2) ? "原料库" : "成品库");
        line.SetXsFhdQty(quantity);
        total += quantity;
    }
    Say(QString("%1 %2 %3").arg(note.XsFhdhDocno()).arg(LinesInNote).arg(total));
    note.Save();
}

void Save(const QString& name, int steps)
{
    QRandomGenerator random(qChecksum(name.toUtf8()));
    std::shared_ptr<XsFhdh> note;
    for (int step = 0; step < steps; ++step) {
        const int choice = random.bounded(4);
        if (note && choice == 0) {
            Say(note->XsFhdhDocno() + " 0 0");
            std::exchange(note, nullptr)->Del();
            continue;
        }
        if (!note || choice > 1)
            note = NewNote(QString("%1-%2").arg(name).arg(step), random.bounded(1, 3));
        FillAndSave(*note, random);
    }
}

constexpr const char* ChangeFirstLine =
    "UPDATE XSFHDREC SET XSFHDBZ='别处改过' WHERE XSFHDNO=(SELECT MIN(XSFHDNO) FROM "
    "XSFHDREC,XSFHDHREC WHERE XSFHD_XSFHDHNO=XSFHDHNO AND XSFHDHDOCNO=?)";

/// Beginning the transaction is what takes the writers' turn, before anything is read or written.
void ChangeAfterAWhile(const QString& number)
{
    Transaction transaction(*JxcDb::gConn);
    JxcDb::gConn->Execute(ChangeFirstLine, {number});
    Say("changing");
    QThread::msleep(1000);
    transaction.Commit();
}

/// Through a connection of its own, as any other program would write.
void ChangeOutside(const QString& what, const QString& key, bool hold)
{
    const QString statement = what == "line"     ? ChangeFirstLine
                              : what == "header" ? "UPDATE XSFHDHREC SET XSFHDHDAT='2020-01-02' WHERE XSFHDHDOCNO=?"
                              : what == "goods"
                                  ? "UPDATE HWBMREC SET HWBMMC='别处改过' WHERE HWBMCODE=?"
                                  : throw std::invalid_argument("nothing to change: " + what.toStdString());
    // Declared first, so that it runs once the connection is closed.
    const auto forget = qScopeGuard([] {
        QSqlDatabase::removeDatabase("outside");
        RemoveTheDriversLog();
    });
    const Settings settings = Settings::Read();
    QSqlDatabase database = settings.MeansEmbedded() ? QSqlDatabase::addDatabase("QSQLITE", "outside")
                                                     : AddServerDatabase(settings.Server(), "outside");
    if (settings.MeansEmbedded())
        database.setDatabaseName(settings.EmbeddedPath());
    QSqlQuery change(database);
    if (!database.open() || !database.transaction() || !change.prepare(statement))
        throw std::runtime_error(database.lastError().text().toStdString());
    change.addBindValue(key);
    if (!change.exec())
        throw std::runtime_error(change.lastError().text().toStdString());
    Say("changing");
    if (hold)
        AwaitLine();
    else
        QThread::msleep(1000);
    if (!database.commit())
        throw std::runtime_error(database.lastError().text().toStdString());
}

void Hold()
{
    const Transaction transaction(*JxcDb::gConn);
    JxcDb::gCmd->Prepare("{CALL HWCKREC_INSERT(?,?,?)}", {"临时库", 0});
    JxcDb::gCmd->Execute();
    Say("holding");
    AwaitLine();
}

} // namespace
} // namespace tamvo

int main(int argc, char** argv)
{
    using namespace tamvo;
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const auto closeDb = qScopeGuard(JxcDb::CloseDb);
    try {
        JxcDb::OpenDb();
        Say("ready");
        AwaitLine();
        if (arguments.value(1) == "hold")
            Hold();
        else if (arguments.value(1) == "change")
            ChangeAfterAWhile(arguments.value(2));
        else if (arguments.value(1) == "outside")
            ChangeOutside(arguments.value(2), arguments.value(3), arguments.value(4) == "hold");
        else
            Save(arguments.value(2), arguments.value(3).toInt());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
