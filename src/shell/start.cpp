#include "shell/start.h"

#include "base/app_error.h"
#include "session/session.h"
#include "ui/alt_letters.h"
#include "ui/messages.h"
#include "ui/theme.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QRegularExpression>

namespace tamvo::JxcDb {

// The driver's warnings come in its own category, or in Qt's default one and then begin with the name of one of the
// driver's classes, quoted or not. The program's own lines, which may quote the same failure, are in categories of
// their own.
bool IsOdbcWarning(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    static const QRegularExpression driversOwn(R"(^"?QODBC(Driver|Result)\b)");
    const QLatin1StringView category(context.category);
    return type == QtWarningMsg &&
           (category == "qt.sql.odbc" || (category == "default" && driversOwn.match(text).hasMatch()));
}

namespace {

/// The program keeps no log, and the failures that the driver repeats are the program's to report or refuse.
void SilenceOdbcWarnings()
{
    static const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!IsOdbcWarning(type, context, text))
                usual(type, context, text);
        });
}

Q_LOGGING_CATEGORY(startFailures, "tamvo.start")

} // namespace

bool Start(const FunctionWindows& windows, const QString& pictureFolder, std::optional<frmMain>& mainWindow)
{
    try {
        OpenDb();
        mainWindow.emplace(windows, pictureFolder).show();
        return true;
    } catch (const AppError& refusal) {
        // The box says only that the start failed; whoever sets the program up finds the cause on standard error, in
        // one line that a search for the box's words finds too, with the database's own words where it has them.
        const auto* outside = dynamic_cast<const OutsideCause*>(&refusal);
        const QString own = outside ? QString("（%1）").arg(outside->Cause()) : QString();
        qCCritical(startFailures).noquote() << ("启动失败：" + QString::fromUtf8(refusal.what()) + own).simplified();
    } catch (const std::exception& fault) {
        LogFault(fault.what());
    }
    ShowMessage(nullptr, "启动失败！");
    return false;
}

int Main(char* programPath, const FunctionWindows& windows)
{
    int argumentCount = 1; // there is no command line, not even for Qt
    QApplication application(argumentCount, &programPath);
    ApplyTheme(application);
    KeepAltLettersFromTyping(application);
    SilenceOdbcWarnings();

    const auto closeDb = qScopeGuard(CloseDb);
    std::optional<frmMain> mainWindow;
    if (!Start(windows, QApplication::applicationDirPath() + "/PIC", mainWindow))
        return EXIT_FAILURE;
    return QApplication::exec();
}

} // namespace tamvo::JxcDb
