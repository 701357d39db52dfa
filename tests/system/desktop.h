#pragma once

#include "system/child.h"

#include <QPoint>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace tamvo::test {

/// An X server with a window manager, on which the real program is worked from outside. Keys and clicks reach the
/// program in the order in which they are sent, so only a change of window has to be waited for.
class Desktop {
public:
    Desktop();

    /// Starts the program in a working folder that holds nothing of its own.
    Child StartProgram(Child::Errors errors = Child::Errors::Shown) const;

    /// Waits until these are the titles of all the windows, in any order.
    void AwaitWindows(QStringList titles) const;
    void AwaitFocus(const QString& title) const;
    void TurnTo(const QString& title) const;
    /// Closes the window as its close button would.
    void Close(const QString& title) const;
    void Minimise(const QString& title) const;
    bool IsMinimised(const QString& title) const;

    /// Presses keys by their X names, such as "alt+s" and "Return".
    void Keys(const QStringList& keys) const;
    /// ASCII only: for any other character xdotool changes the keyboard map under the program's feet.
    void Type(const QString& text) const;
    /// Clicks at a point of the window that has the focus.
    void Click(QPoint at, int times = 1) const;
    /// The selected text or the current cell, by way of the clipboard.
    QString Copy() const;

private:
    /// The lines that a tool prints; nothing if it fails, as it may while a window comes or goes.
    std::optional<QStringList> Ask(const QString& tool, const QStringList& arguments) const;
    QStringList Run(const QString& tool, const QStringList& arguments) const;
    QString WindowId(const QString& title) const;

    QTemporaryDir mFolder;
    QProcessEnvironment mEnvironment;
    Child mServer;
    std::optional<Child> mWindowManager;
};

} // namespace tamvo::test
