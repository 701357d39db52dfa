#include "processes.h"

#include "measuring.h"
#include "session/session.h"
#include "shell/frm_main.h"
#include "windows/all_windows.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QString>

#include <iostream>

namespace tamvo::bench {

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
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QApplication::applicationFilePath(), {PeakOption});
    process.waitForFinished();
    const double mebibytes = process.readAll().toDouble();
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

} // namespace tamvo::bench
