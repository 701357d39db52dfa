/*
 * Starts another program and exchanges lines with it through its standard streams. Waits that run
 * out of time raise an AppError where the result is needed, so that a stuck program fails the test
 * instead of hanging it.
 */
#include "system/child.h"

#include "base/app_error.h"

#include <QDeadlineTimer>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

namespace tamvo::test {
namespace {

constexpr int PatienceMs = 60'000;

} // namespace

void Await(const QString& what, const std::function<bool()>& condition)
{
    // The condition is tested before the deadline, so one that already holds passes at once.
    for (const QDeadlineTimer deadline(PatienceMs); !condition(); QThread::msleep(10)) {
        if (deadline.hasExpired())
            throw AppError("Waited in vain for " + what);
    }
}

Child::Child(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
             const QString& workingFolder, Errors errors)
{
    mProcess.setProcessChannelMode(errors == Errors::Read ? QProcess::SeparateChannels
                                                          : QProcess::ForwardedErrorChannel);
    mProcess.setProcessEnvironment(environment);
    mProcess.setWorkingDirectory(workingFolder);
    // Has the kernel kill the child when the thread that started it ends, so that a crashed test
    // leaves none running.
    mProcess.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    mProcess.start(program, arguments);
    if (!mProcess.waitForStarted(PatienceMs))
        throw AppError("Cannot start " + program);
    // Kept because QProcess gives 0 once the process has ended.
    mId = mProcess.processId();
}

Child::~Child()
{
    mProcess.terminate();
    mProcess.waitForFinished();
}

void Child::WriteLine()
{
    mProcess.write("\n");
    mProcess.waitForBytesWritten(PatienceMs);
}

QString Child::ReadLine()
{
    while (!mProcess.canReadLine()) {
        if (!mProcess.waitForReadyRead(PatienceMs))
            throw AppError("No line came from " + mProcess.program());
    }
    return QString::fromUtf8(mProcess.readLine()).trimmed();
}

QStringList Child::ReadRest()
{
    // Does not wait: it returns what has arrived, so call Status first to get all.
    return QString::fromUtf8(mProcess.readAll()).split('\n', Qt::SkipEmptyParts);
}

QStringList Child::ErrorLines()
{
    // Waits for the end, so that the error output is complete. It can be read here only with
    // Errors::Read; otherwise it is forwarded.
    Status();
    return QString::fromUtf8(mProcess.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
}

int Child::Status()
{
    if (mProcess.state() != QProcess::NotRunning && !mProcess.waitForFinished(PatienceMs))
        throw AppError(mProcess.program() + " did not end");
    // The exit code means nothing after a crash or a kill, so Signalled stands for both.
    return mProcess.exitStatus() == QProcess::NormalExit ? mProcess.exitCode() : Signalled;
}

} // namespace tamvo::test
