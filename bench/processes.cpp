#include "processes.h"

#include "desk.h"
#include "measuring.h"
#include "session/session.h"
#include "session/settings.h"
#include "shell/frm_main.h"
#include "windows/all_windows.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QString>

#include <cstdio>
#include <iostream>

namespace tamvo::bench {
namespace {

constexpr int RepeatedStockQueries = 6;

/// What the benchmark, started anew with `option`, writes to its standard output.
QByteArray ReportOfNewProcess(const char* option)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QApplication::applicationFilePath(), {option});
    Require(process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            "a new process of the benchmark failed");
    return process.readAll();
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

double MeasurePeak()
{
    const double mebibytes = ReportOfNewProcess(PeakOption).toDouble();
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

} // namespace tamvo::bench
