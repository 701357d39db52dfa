#include "processes.h"

#include "db/embedded_database.h"
#include "desk.h"
#include "goals.h"
#include "measuring.h"
#include "session/session.h"
#include "session/settings.h"
#include "shell/frm_main.h"
#include "windows/all_windows.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace tamvo::bench {
namespace {

constexpr int RepeatedStockQueries = 6;
/// How often each window is opened and closed before its memory is read, and then until it is read again.
constexpr int KeptWarmUp = 20;
constexpr int KeptCycles = 80;

/// What the benchmark, started anew with `option` and `arguments`, writes to its standard output.
QByteArray ReportOfNewProcess(const char* option, const QStringList& arguments = {},
                              const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QApplication::applicationFilePath(), QStringList{option} + arguments);
    Require(process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            "a new process of the benchmark failed");
    return process.readAll();
}

/// Opens a window from the main window, as its menu item does, waits for its picture, closes it as the operator does,
/// and waits until it is gone.
void OpenAndClose(frmMain& mainWindow, const QString& tag)
{
    mainWindow.ShowForm(tag);
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto opened = std::ranges::find_if(
        windows, [&](const QWidget* window) { return window->isVisible() && window->objectName().toUpper() == tag; });
    Require(opened != windows.end(), "a window did not open");
    const QPointer<QWidget> window = *opened;
    AwaitPaint(*window);
    window->close();
    QGuiApplication::sync();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Require(window.isNull(), "a closed window was not deleted");
}

} // namespace

double TimeStart()
{
    // The program knows nothing of the benchmark, but Qt can be asked to log each picture that it sends to the screen.
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "qt.widgets.painting.info=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    static const QRegularExpression flushed("Flushing .*frmMain");

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    const double time = Milliseconds([&] {
        program.start(TAMVO_PROGRAM, {});
        while (!program.canReadLine() || !QString(program.readLine()).contains(flushed))
            Require(program.canReadLine() || program.waitForReadyRead(), "the program showed no main window");
    });
    program.kill();
    program.waitForFinished();
    return time;
}

double MeasurePeak(const QProcessEnvironment& environment)
{
    const double mebibytes = ReportOfNewProcess(PeakOption, {}, environment).toDouble();
    Require(mebibytes > 0, "the peak memory was not reported");
    return mebibytes;
}

void ReportPeak()
{
    JxcDb::OpenDb();
    const auto closeDb = qScopeGuard(JxcDb::CloseDb);
    frmMain mainWindow(AllWindows(), TAMVO_PICTURES);
    mainWindow.show();
    AwaitPaint(mainWindow);
    const auto deliveries = AllWindows().at("FRMXSFHD")();
    deliveries->Open();
    AwaitPaint(*deliveries);
    std::cout << PeakMiB();
}

StockPeaks MeasureStockPeaks()
{
    const QList<QByteArray> figures = ReportOfNewProcess(StockPeaksOption).split(' ');
    Require(figures.size() == 2, "the peak memory of the stock query was not reported");
    const StockPeaks peaks{figures[0].toDouble(), figures[1].toDouble()};
    Require(peaks.first > 0 && peaks.repeated >= peaks.first, "the peak memory of the stock query makes no sense");
    std::fprintf(stderr, "FRMHWKCQUERY peak %.0f MiB after the first query, %.0f MiB after %d more\n", peaks.first,
                 peaks.repeated, RepeatedStockQueries);
    return peaks;
}

void ReportStockPeaks(const Firm& firm)
{
    Desk desk(firm, Settings().EmbeddedPath());
    const auto [first, repeated] = desk.StockPeaks(RepeatedStockQueries);
    std::cout << first << ' ' << repeated;
}

double MeasureKeptMemory(const QString& path, std::span<const char* const> tags)
{
    // The allocator keeps a few blocks of each size that the program has given back, for the next request of that size,
    // and counts them as in use. It fills that store slowly, over dozens of windows, so it is turned off.
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("GLIBC_TUNABLES", "glibc.malloc.tcache_count=0");
    QStringList arguments{path};
    for (const char* tag : tags)
        arguments << tag;
    const QList<QByteArray> figures = ReportOfNewProcess(KeptMemoryOption, arguments, environment).split(' ');
    Require(figures.size() == std::ssize(tags), "the memory kept by the windows was not reported");
    double worst = 0;
    for (std::size_t window = 0; window < tags.size(); ++window) {
        const double kept = figures[qsizetype(window)].toDouble();
        std::fprintf(stderr, "%s keeps %.2f KiB a cycle%s\n", tags[window], kept,
                     Misses("window_kept_kib", kept) ? "  MISSES THE GOAL OF window_kept_kib" : "");
        worst = std::max(worst, kept);
    }
    return worst;
}

void ReportKeptMemory(const QStringList& arguments)
{
    Require(arguments.size() >= 2, "the memory kept by the windows needs a database and a window");
    JxcDb::gConn = OpenEmbeddedDatabase(arguments.front());
    JxcDb::gCmd = std::make_unique<Command>(*JxcDb::gConn);
    const auto closeDb = qScopeGuard(JxcDb::CloseDb);
    frmMain mainWindow(AllWindows(), TAMVO_PICTURES);
    mainWindow.show();
    AwaitPaint(mainWindow);
    QStringList figures;
    for (const QString& tag : arguments.mid(1)) {
        for (int cycle = 0; cycle < KeptWarmUp; ++cycle)
            OpenAndClose(mainWindow, tag);
        const double before = InUseKiB();
        for (int cycle = 0; cycle < KeptCycles; ++cycle)
            OpenAndClose(mainWindow, tag);
        figures << QString::number((InUseKiB() - before) / KeptCycles, 'f', 3);
    }
    std::cout << qPrintable(figures.join(' '));
}

} // namespace tamvo::bench
