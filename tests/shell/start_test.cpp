/*
 * Checks the program's start on both databases, first as it should succeed and then after Spoil()
 * has made the database unusable. The fixture repeats the start in one process, so StartAgain()
 * must first undo the previous one. A separate table of messages checks which log lines count as
 * the ODBC driver's own warnings.
 */
#include "schema/version.h"
#include "session/session.h"
#include "shell/frm_main.h"
#include "shell/start.h"
#include "support/clerk.h"
#include "support/test_database.h"
#include "windows/all_windows.h"

#include <QFile>
#include <QIODevice>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tamvo::test {
namespace {

class Start : public OnBothDatabases {
protected:
    bool StartAgain()
    {
        // The old window goes before its database is closed, and the empty optional ensures that a
        // window found afterwards comes from this start.
        mainWindow.reset();
        JxcDb::CloseDb();
        return JxcDb::Start(AllWindows(), TAMVO_BUILD_DIR "/bin/PIC", mainWindow);
    }

    /// Makes the next start fail: the embedded file is one of a later release, or the server refuses the password.
    void Spoil() const
    {
        if (GetParam() == Engine::Embedded) {
            // One above the version that this program knows, so the file looks newer than the
            // program.
            Sql(QString("PRAGMA user_version = %1").arg(schema::Version + 1));
            return;
        }
        QFile file(database.SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Puts "wrong" in front of the configured password and leaves the other settings as they
        // were.
        database.WriteSettings(file.readAll().replace("password=", "password=wrong"));
    }

    // Members are destroyed in reverse order, so the main window goes before the clerk.
    Clerk clerk;
    std::optional<frmMain> mainWindow;
};
ON_BOTH_DATABASES(Start);

TEST_P(Start, ShowsTheMainWindowOrElseOnlyThatItFailed)
{
    EXPECT_TRUE(StartAgain());
    EXPECT_TRUE(mainWindow && mainWindow->isVisible());
    EXPECT_EQ(clerk.Messages(), "");

    Spoil();
    EXPECT_FALSE(StartAgain());
    EXPECT_EQ(clerk.Messages(), "启动失败！");
    // A failed start must leave no window behind, not even a hidden one.
    EXPECT_FALSE(mainWindow);
}

TEST(OdbcWarnings, OnlyTheDriversOwnAreDroppedAndNeverALineOfTheProgramsThatQuotesThem)
{
    // A driver's name at the start of the text, even behind a quotation mark, marks a warning to
    // drop. The same name further inside the text does not, and lines in the program's own
    // categories are kept whatever they begin with.
    const struct {
        QtMsgType type;
        const char* category;
        const char* text;
        bool dropped;
    } cases[]{
        {QtWarningMsg, "qt.sql.odbc", "QODBCResult::exec: Unable to execute statement", true},
        {QtWarningMsg, "default", R"(QODBCResult::exec: Unable to execute statement: "ERROR: deadlock detected")",
         true},
        {QtWarningMsg, "default", R"("QODBCDriver::commit: Unable to commit transaction" "server closed")", true},
        {QtWarningMsg, "default", "not the driver's: QODBCResult::exec", false},
        {QtWarningMsg, "tamvo.fault", "QODBCResult::exec: Unable to execute statement", false},
        {QtWarningMsg, "tamvo.fault",
         "the session's settings were not set back after a rollback: [unixODBC][PostgreSQL Unicode driver]", false},
        {QtCriticalMsg, "tamvo.start", "启动失败：QODBCDriver::open: [unixODBC][Driver Manager]", false},
    };
    for (const auto& [type, category, text, dropped] : cases) {
        SCOPED_TRACE(std::string(category) + ": " + text);
        // Only type, category and text matter here, so the context has no file, line or function.
        EXPECT_EQ(JxcDb::IsOdbcWarning(type, QMessageLogContext(nullptr, 0, nullptr, category), text), dropped);
    }
}

} // namespace
} // namespace tamvo::test
