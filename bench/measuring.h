#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>

#include <functional>
#include <vector>

class QWidget;

namespace tamvo::bench {

/// Takes one measurement.
using Sample = std::function<double()>;

/// The medians of an action and of its baseline, timed in turn in each round, and the median of the rounds' ratios,
/// which a busy spell of the machine that slows both alike leaves as it was.
struct Comparison {
    double measured;
    double baseline;
    double ratio;
};

/// An action and its floor: the least work that the action cannot do without.
struct Pair {
    Sample measured;
    Sample baseline;
};

double Median(int rounds, const Sample& sample);
/// Times the two samples in turn, so that a busy spell of the machine slows both alike.
Comparison Compare(int rounds, const Sample& measured, const Sample& baseline);
/// Compares each pair likewise, in rounds that take every pair once. A busy spell of the machine then meets each pair
/// in one round at most instead of spoiling every round of the few pairs that it happens upon.
std::vector<Comparison> CompareInRounds(int rounds, const std::vector<Pair>& pairs);

double Milliseconds(const std::function<void()>& action);
/// Runs the program until the widget has been painted and the display has received the picture.
void AwaitPaint(QWidget& widget);

/// The peak memory of this process, in MiB, since it started or since the last reset.
double PeakMiB();
void ResetPeak();
/// The memory that this process has taken from the allocator and not given back, in KiB: what it uses, not its peak.
double InUseKiB();

/// The one connection that is open, for a floor that works with Qt SQL alone.
QSqlDatabase OnlyConnection();
/// Reads every value of an executed query, as the program reads its results, and returns the number of rows.
int ReadEveryValue(QSqlQuery& query);

/// Ends the benchmark, because a figure for work that was not done would be worse than none.
void Require(bool condition, const char* otherwise);

} // namespace tamvo::bench
