// Prints the speed figures of the real windows on a large embedded database. Run it through scripts/bench.

#include "desk.h"
#include "firm.h"
#include "forms/fill_combo.h"
#include "goals.h"
#include "measuring.h"
#include "processes.h"
#include "server.h"
#include "session/settings.h"
#include "support/query_log.h"
#include "ui/controls.h"
#include "ui/theme.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace tamvo::bench {
namespace {

constexpr Firm LargeFirm{
    .goods = 100'000, .warehouses = 5, .customers = 100'000, .notes = 100'000, .linesOfLastNote = LinesOfLongNote};
constexpr int MasterRecords = 100'000;
constexpr Firm SmallFirm{.goods = 20, .warehouses = 5, .customers = 5, .notes = 10};

/// Each master window lists MasterRecords records, the kinds of a table that two windows share as many each, and each
/// document window lists as many documents as the delivery window.
constexpr std::array MasterWindows{"FRMHWBM", "FRMHWCK", "FRMHWPDRC", "FRMHWBFRC", "FRMXSKH", "FRMCGGYS"};
/// The delivery window comes first: its figures are also those of opening the delivery window.
constexpr std::array DocumentWindows{"FRMXSFHD", "FRMXSSOD", "FRMXSTHD", "FRMCGPOD", "FRMCGSHD",
                                     "FRMCGTHD", "FRMKCDBD", "FRMKCPDD", "FRMKCBFD"};

constexpr int SlowRounds = 15;
constexpr int QuickRounds = 201;

/// A message box would wait for an answer for ever.
class FailOnMessage : public QObject {
    Q_OBJECT

public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (const auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr) {
            std::fprintf(stderr, "The benchmark met a message: %s\n", qUtf8Printable(box->text()));
            std::_Exit(EXIT_FAILURE);
        }
        return false;
    }
};

/// Reads every value of a query with Qt SQL alone, on the one connection that is open, and returns the rows.
int JustRead(const QString& sql)
{
    QSqlQuery query(OnlyConnection());
    query.setForwardOnly(true);
    Require(query.exec(sql), "a query of the baseline failed");
    return ReadEveryValue(query);
}

/// The queries that an action runs, which it runs once for that.
QStringList QueriesOf(const Sample& action)
{
    test::QueryLog log;
    action();
    return log.Take();
}

/// A window's action and just reading every query that the action itself runs, the floor under it. Both are measured
/// warm: the first run, which also loads fonts and takes new memory from the system, only yields the queries.
Pair WithReading(const Sample& action)
{
    return {action, [queries = QueriesOf(action)] {
                return Milliseconds([&] {
                    for (const QString& query : queries)
                        JustRead(query);
                });
            }};
}

Comparison CompareWithReading(int rounds, const Sample& action)
{
    const Pair pair = WithReading(action);
    return Compare(rounds, pair.measured, pair.baseline);
}

/// The worst ratio of the windows, which the program has only one session for, so each desk is alone when it is used.
struct Worst {
    double ratio = 0;

    /// Compares opening each of the windows on a desk, whose list, the grid `list`, shows `rows` rows, with just
    /// reading its queries, and returns the comparisons in the order of the tags.
    std::vector<Comparison> TakeWindows(Desk& desk, std::span<const char* const> tags, const char* list, int rows)
    {
        std::vector<Pair> pairs;
        for (const char* tag : tags)
            pairs.push_back(WithReading([&desk, tag, list, rows] { return desk.OpenWindow(tag, list, rows); }));
        std::vector<Comparison> comparisons = CompareInRounds(SlowRounds, pairs);
        for (std::size_t window = 0; window < tags.size(); ++window) {
            const Comparison& comparison = comparisons[window];
            // Each window is held to the goal of the worst.
            std::fprintf(stderr, "%s %.2f (%.0f ms)%s\n", tags[window], comparison.ratio, comparison.measured,
                         Misses("window_ratio_max", comparison.ratio) ? "  MISSES THE GOAL OF window_ratio_max" : "");
            ratio = std::max(ratio, comparison.ratio);
        }
        return comparisons;
    }
};

void Run(const QDir& home)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.absoluteFilePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.absoluteFilePath("data")));
    const QString largePath = Settings().EmbeddedPath();
    const QString smallPath = Settings{.database = "small"}.EmbeddedPath();
    const QString mastersPath = Settings{.database = "masters"}.EmbeddedPath();
    LargeFirm.WriteDatabase(largePath);
    SmallFirm.WriteDatabase(smallPath);
    WriteMasterDatabase(mastersPath, MasterRecords);

    const ServerFigures server = MeasureServer();
    const ServerListFigures serverList = [&] {
        Desk embedded(LargeFirm, largePath);
        return MeasureServerList(LargeFirm, embedded, home.absoluteFilePath("server-config"));
    }();
    const double start = Median(SlowRounds, TimeStart);
    const double peak = Median(3, [] { return MeasurePeak(); });
    const StockPeaks stockPeaks = MeasureStockPeaks();
    const double kept = MeasureKeptMemory(smallPath, DocumentWindows);

    Worst windows;
    {
        Desk masters(LargeFirm, mastersPath);
        windows.TakeWindows(masters, MasterWindows, "Flex(0)", MasterRecords);
    }

    Desk large(LargeFirm, largePath);
    const auto stock = CompareWithReading(SlowRounds, [&] { return large.QueryAllStock(); });
    const Comparison list = windows.TakeWindows(large, DocumentWindows, "Flex(1)", LargeFirm.notes).front();

    // The customer combo box of the delivery window, alone.
    const QStringList customerQueries = QueriesOf([&] { return large.OpenDeliveries(); }).filter("FROM KHREC");
    Require(customerQueries.size() == 1, "the delivery window did not list its customers once");
    ComboBox combo(nullptr);
    const auto filling = Compare(
        SlowRounds, [&] { return large.InSession([&] { Public::FillCombo(combo, customerQueries.front(), "KHNO"); }); },
        [&] {
            return Milliseconds([&] {
                Require(JustRead(customerQueries.front()) == LargeFirm.customers, "the customers are missing");
            });
        });
    const double showLong = Median(SlowRounds, [&] { return large.ShowLongNote(); });

    Desk small(SmallFirm, smallPath);
    small.OpenDeliveries();
    const auto inBoth = [&](double (Desk::*action)()) {
        return Compare(QuickRounds, std::bind_front(action, &large), std::bind_front(action, &small));
    };
    const auto show = inBoth(&Desk::ShowAnyNote);
    const auto save = inBoth(&Desk::SaveNewNote);

    const std::vector<Figure> figures{
        {"list_ratio", list.ratio},
        {"stock_ratio", stock.ratio},
        {"save_growth", save.ratio},
        {"show_growth", show.ratio},
        {"peak_mib", peak},
        {"list_ms", list.measured},
        {"stock_ms", stock.measured},
        {"save_ms", save.measured},
        {"show1000_ms", showLong},
        {"start_ms", start},
        {"window_ratio_max", windows.ratio},
        {"window_kept_kib", kept},
        {"stock_repeat_peak", stockPeaks.repeated / stockPeaks.first},
        {"combo_ratio", filling.ratio},
        {"server_save_floor", server.saveFloor},
        {"server_save_commits", server.saveCommits},
        {"server_unflushed_save_commits", server.unflushedSaveCommits},
        {"server_bigsave_growth", server.bigSaveGrowth},
        {"server_save_ms", server.saveMs},
        {"server_start_ms", server.startMs},
        {"server_list_ratio", serverList.listRatio},
        {"server_engine_ratio", serverList.engineRatio},
        {"server_peak_mib", serverList.peakMib},
        {"server_list_ms", serverList.listMs},
    };
    for (const std::string& line : Report(figures))
        std::printf("%s\n", line.c_str());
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
    } else if (argument == StockPeaksOption) {
        ReportStockPeaks(LargeFirm);
    } else if (argument == KeptMemoryOption) {
        ReportKeptMemory(QApplication::arguments().mid(2));
    } else {
        Require(QFileInfo(argument).isDir() && QDir(argument).isEmpty(), "it needs an empty folder for its data");
        Run(argument);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "The benchmark failed: %s\n", error.what());
    return EXIT_FAILURE;
}

#include "main.moc"
