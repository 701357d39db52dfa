#pragma once

#include "shell/frm_main.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace tamvo::JxcDb {

/// Whether a message is one of the warnings with which Qt's ODBC driver repeats each failure of the server, which the
/// program drops: the failures are its own to report or refuse.
bool IsOdbcWarning(QtMsgType type, const QMessageLogContext& context, const QString& text);

/// Opens the database session and shows the main window in `mainWindow`. If either fails, the operator is shown only
/// "启动失败！" and the cause goes to standard error, in one line. Returns whether the main window is shown.
bool Start(const FunctionWindows& windows, const QString& pictureFolder, std::optional<frmMain>& mainWindow);

/// The start procedure: opens the database session, shows the main window and runs until the last window has closed.
/// Returns the program's exit status.
int Main(char* programPath, const FunctionWindows& windows);

} // namespace tamvo::JxcDb
