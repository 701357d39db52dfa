// Prints the speed figures of the real windows on a large embedded database. Run it through scripts/bench.

#include "desk.h"
#include "measuring.h"
#include "processes.h"
#include "session/settings.h"
#include "support/query_log.h"
#include "ui/theme.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>

namespace tamvo::bench {
namespace {

constexpr Firm LargeFirm{
    .goods = 20'000, .warehouses = 5, .customers = 1000, .notes = 100'000, .linesOfLastNote = LinesOfLongNote};
constexpr Firm SmallFirm{.goods = 20, .warehouses = 5, .customers = 5, .notes = 10};

constexpr int SlowRounds = 15;
constexpr int QuickRounds = 201;

/// A message box would wait for an answer for ever.
struct FailOnMessage : QObject {
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (const auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr) {
            std::fprintf(stderr, "The benchmark met a message: %s\n", qUtf8Printable(box->text()));
            std::_Exit(EXIT_FAILURE);
        }
        return false;
    }
};

void Print(const char* name, double figure)
{
    std::printf("%s %.2f\n", name, figure);
}

/// Reads every value of a query with Qt SQL alone, on the one connection that is open.
double JustRead(const QString& sql, int rows)
{
    return Milliseconds([&] {
        QSqlQuery query(QSqlDatabase::database(QSqlDatabase::connectionNames().at(0)));
        query.setForwardOnly(true);
        query.exec(sql);
        const int columns = query.record().count();
        for (; query.next(); --rows) {
            for (int column = 0; column < columns; ++column)
                query.value(column);
        }
        Require(rows == 0, "the baseline read other rows than the window");
    });
}

/// Compares a window's action with just reading the query that the action itself runs on `table`. Both are
/// measured warm: the first run, which also loads fonts and takes new memory from the system, only yields the query.
Comparison CompareWithReading(const Sample& action, const char* table, int rows)
{
    const QStringList queries = [&] {
        test::QueryLog log;
        action();
        return log.Take().filter(table, Qt::CaseInsensitive);
    }();
    Require(queries.size() == 1, "a window did not run exactly one list query");
    return Compare(SlowRounds, action, [&] { return JustRead(queries.front(), rows); });
}

void Run(const QDir& home)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.absoluteFilePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.absoluteFilePath("data")));
    const QString largePath = Settings().EmbeddedPath();
    const QString smallPath = Settings{.database = "small"}.EmbeddedPath();
    LargeFirm.WriteDatabase(largePath);
    SmallFirm.WriteDatabase(smallPath);

    const double start = Median(SlowRounds, TimeStart);
    const double peak = Median(3, MeasurePeak);

    Desk large(LargeFirm, largePath);
    const auto stock = CompareWithReading([&] { return large.QueryAllStock(); }, "HWKCREC", LargeFirm.StockRows());
    const auto list = CompareWithReading([&] { return large.OpenDeliveries(); }, "XSFHDHREC", LargeFirm.notes);
    const double showLong = Median(SlowRounds, [&] { return large.ShowLongNote(); });

    Desk small(SmallFirm, smallPath);
    small.OpenDeliveries();
    const auto inBoth = [&](double (Desk::*action)()) {
        return Compare(QuickRounds, std::bind_front(action, &large), std::bind_front(action, &small));
    };
    const auto show = inBoth(&Desk::ShowAnyNote);
    const auto save = inBoth(&Desk::SaveNewNote);

    Print("list_ratio", list.Ratio());
    Print("stock_ratio", stock.Ratio());
    Print("save_growth", save.Ratio());
    Print("show_growth", show.Ratio());
    Print("peak_mib", peak);
    Print("list_ms", list.measured);
    Print("stock_ms", stock.measured);
    Print("save_ms", save.measured);
    Print("show1000_ms", showLong);
    Print("start_ms", start);
}

} // namespace
} // namespace tamvo::bench

int main(int argc, char** argv)
try {
    using namespace tamvo::bench;
    QApplication application(argc, argv);
    tamvo::ApplyTheme(application);
    FailOnMessage failOnMessage;
    application.installEventFilter(&failOnMessage);

    const QString argument = QApplication::arguments().value(1);
    if (argument == PeakOption) {
        ReportPeak();
    } else {
        Require(QFileInfo(argument).isDir() && QDir(argument).isEmpty(), "it needs an empty folder for its data");
        Run(argument);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "The benchmark failed: %s\n", error.what());
    return EXIT_FAILURE;
}
