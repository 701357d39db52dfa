#include "shell/start.h"

#include "session/session.h"
#include "shell/frm_main.h"
#include "ui/alt_letters.h"
#include "ui/theme.h"

#include <QApplication>

#include <optional>

namespace tamvo::JxcDb {
namespace {

/// The program keeps no log, but Qt's ODBC driver repeats each refusal of the server on standard error.
void SilenceOdbcWarnings()
{
    static const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.contains("QODBC"))
                usual(type, context, text);
        });
}

} // namespace

int Main(char* programPath, const FunctionWindows& windows)
{
    int argumentCount = 1; // there is no command line, not even for Qt
    QApplication application(argumentCount, &programPath);
    ApplyTheme(application);
    KeepAltLettersFromTyping(application);
    SilenceOdbcWarnings();

    const auto closeDb = qScopeGuard(CloseDb);
    std::optional<frmMain> mainWindow;
    try {
        OpenDb();
        mainWindow.emplace(windows, QApplication::applicationDirPath() + "/PIC").show();
    } catch (const std::exception&) {
        ShowMessage(nullptr, "启动失败！");
        return EXIT_FAILURE;
    }
    return QApplication::exec();
}

} // namespace tamvo::JxcDb
