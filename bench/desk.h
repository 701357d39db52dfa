#pragma once

#include "db/command.h"
#include "db/connection.h"
#include "firm.h"
#include "forms/function_form.h"
#include "ui/grid.h"

#include <QString>

#include <functional>
#include <memory>
#include <random>
#include <utility>

namespace tamvo::bench {

/// A session on one firm's database and the window that is open on it. Each action returns the milliseconds from the
/// click to the painted result, and checks that result.
class Desk {
public:
    Desk(const Firm& firm, const QString& path);
    /// On a session of its own, such as a server's.
    Desk(const Firm& firm, std::unique_ptr<Connection> connection);

    /// The desk's session, while no action of the desk has lent it.
    Connection& Session() const { return *mConnection; }

    /// The milliseconds of an action on this desk's session.
    double InSession(const std::function<void()>& action);
    double OpenDeliveries();
    /// Opens a window whose list, the grid `list`, shows `rows` rows.
    double OpenWindow(const char* tag, const char* list, int rows);
    /// In a stock query window that has just been opened.
    double QueryAllStock();
    /// The peak memory, in MiB, of querying all stock once in a new window, and after querying it `more` times again,
    /// both from the memory in use before the first query.
    std::pair<double, double> StockPeaks(int more);

    // In the open delivery window:
    double ShowAnyNote();
    double ShowLongNote();
    double SaveNewNote();

private:
    /// The program has one session, so a desk lends it its own for as long as it acts.
    [[nodiscard]] auto TakeSession();
    void Close();
    void Open(const char* tag);
    /// Opens the stock query window and returns its result grid.
    Grid& OpenStockQuery();
    /// Presses 查询 in that window, with no filter, and checks that every stock row is shown.
    double QueryAllStock(Grid& result);
    double ShowNote(int row, int lines);
    double Press(const char* button, Grid& painted);
    void Enter(int row, const char* key, const QString& text);
    int AnyOf(int count) { return std::uniform_int_distribution(1, count)(mRandom); }

    template <class Widget>
    Widget& Control(const char* name) const;
    Grid& List() const;
    Grid& Lines() const;

    Firm mFirm;
    std::unique_ptr<Connection> mConnection;
    std::unique_ptr<Command> mCommand;
    std::unique_ptr<FunctionForm> mWindow;
    std::mt19937 mRandom;
};

} // namespace tamvo::bench
