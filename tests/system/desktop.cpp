/*
 * Runs an X server and a window manager as child processes and works the program through
 * command-line tools, each started afresh in the environment that the constructor builds. Ask
 * gives nothing when a tool fails, so the waiting methods simply poll again, while Run turns a
 * failure into an AppError. A title is resolved to a window identity before a tool acts on that
 * window. Keys, text and clicks go to whatever has the focus, so a caller turns to a window first.
 */
#include "system/desktop.h"

#include "base/app_error.h"
#include "support/test_database.h"

#include <QtGlobal>

#include <algorithm>

namespace tamvo::test {
namespace {

/// wmctrl lists a window as its identity, desktop, host and title.
QString Title(const QString& listed)
{
    // Runs of padding spaces count as one separator, so the title starts at the fourth field
    // whatever the column widths: "0x01  0 host Main" gives "Main".
    return listed.section(' ', 3, -1, QString::SectionSkipEmpty);
}

} // namespace

Desktop::Desktop() : mServer("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x900x24", "-nolisten", "tcp", "-noreset"})
{
    // Nothing of the user's own desktop, such as its scale or its input method, may reach the program; the tests' own
    // list of ODBC drivers, where they have one, does.
    ServerDriver();
    for (const char* name : {"PATH", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "ASAN_OPTIONS", "LSAN_OPTIONS"})
        mEnvironment.insert(name, qEnvironmentVariable(name));
    // Copying an unset variable would insert it with an empty value, so this one is copied only
    // where it exists.
    if (qEnvironmentVariableIsSet("ODBCSYSINI"))
        mEnvironment.insert("ODBCSYSINI", qEnvironmentVariable("ODBCSYSINI"));
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR"})
        mEnvironment.insert(name, mFolder.path());
    mEnvironment.insert("LC_ALL", "C.UTF-8");
    mEnvironment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // The server picks a free display itself and prints its number, so this read also waits until
    // it is up: "5" becomes ":5".
    mEnvironment.insert("DISPLAY", ':' + mServer.ReadLine());

    // Started here rather than as a plain member because it needs DISPLAY; as the last member it
    // also ends before the server does.
    mWindowManager.emplace(
        "openbox",
        QStringList{"--config-file", TAMVO_SOURCE_DIR "/tests/system/openbox.xml", "--startup", "echo ready"},
        mEnvironment);
    Await("the window manager", [this] { return mWindowManager->ReadLine() == "ready"; });
}

Child Desktop::StartProgram(Child::Errors errors) const
{
    return Child(TAMVO_PROGRAM, {}, mEnvironment, mFolder.path(), errors);
}

void Desktop::AwaitWindows(QStringList titles) const
{
    titles.sort();
    Await("the windows " + titles.join(", "), [&] {
        auto windows = Ask("wmctrl", {"-l"});
        if (windows) {
            std::ranges::transform(*windows, windows->begin(), Title);
            windows->sort();
        }
        // A failed listing equals no list, not even an empty one, so polling goes on.
        return windows == titles;
    });
}

void Desktop::AwaitFocus(const QString& title) const
{
    Await("the focus in " + title, [&] {
        return Ask("xdotool", {"getwindowfocus", "getwindowname"}) == QStringList{title};
    });
}

void Desktop::TurnTo(const QString& title) const
{
    Run("wmctrl", {"-i", "-a", WindowId(title)});
    AwaitFocus(title);
}

void Desktop::Close(const QString& title) const
{
    const QString id = WindowId(title);
    Run("wmctrl", {"-i", "-c", id});
    Await(title + " to close", [&] {
        const auto windows = Ask("wmctrl", {"-l"});
        // The identity is watched, not the title, which another window may share.
        return windows && windows->filter(id).isEmpty();
    });
}

void Desktop::Minimise(const QString& title) const
{
    Run("xdotool", {"windowminimize", WindowId(title)});
    Await(title + " to be minimised", [&] { return IsMinimised(title); });
}

bool Desktop::IsMinimised(const QString& title) const
{
    return Run("xprop", {"-id", WindowId(title), "WM_STATE"}).join(' ').contains("Iconic");
}

void Desktop::Keys(const QStringList& keys) const
{
    Run("xdotool", QStringList{"key", "--delay", "0"} + keys);
}

void Desktop::Type(const QString& text) const
{
    Run("xdotool", {"type", "--delay", "0", "--", text});
}

void Desktop::Click(QPoint at, int times) const
{
    // Here "%1" is xdotool's own name for the window that getwindowfocus found; the coordinates
    // count from that window's corner.
    Run("xdotool", {"getwindowfocus", "mousemove", "--window", "%1", QString::number(at.x()), QString::number(at.y())});
    Run("xdotool", {"click", "--repeat", QString::number(times), "--delay", "0", "1"});
}

QString Desktop::Copy() const
{
    // Without clearing, an earlier copy could pass for the new one. An empty selection therefore
    // never satisfies the wait below.
    Run("xsel", {"--clipboard", "--clear"});
    Keys({"ctrl+c"});
    QString text;
    Await("a copied text", [&] { return !(text = Run("xsel", {"--clipboard", "--output"}).join('\n')).isEmpty(); });
    return text;
}

std::optional<QStringList> Desktop::Ask(const QString& tool, const QStringList& arguments) const
{
    Child child(tool, arguments, mEnvironment);
    // Status waits for the end first, so ReadRest sees the whole output.
    return child.Status() == 0 ? std::optional(child.ReadRest()) : std::nullopt;
}

QStringList Desktop::Run(const QString& tool, const QStringList& arguments) const
{
    if (const auto lines = Ask(tool, arguments))
        return *lines;
    throw AppError("Failed: " + tool + ' ' + arguments.join(' '));
}

QString Desktop::WindowId(const QString& title) const
{
    QString id;
    Await("the window " + title, [&] {
        for (const QString& listed : Ask("wmctrl", {"-l"}).value_or(QStringList())) {
            if (Title(listed) == title)
                id = listed.section(' ', 0, 0);
        }
        return !id.isEmpty();
    });
    return id;
}

} // namespace tamvo::test
