#pragma once

#include <QSqlDatabase>

#include <functional>

class QWidget;

namespace tamvo::bench {

/// Takes one measurement.
using Sample = std::function<double()>;

struct Comparison {
    double measured;
    double baseline;

    double Ratio() const { return measured / baseline; }
};

double Median(int rounds, const Sample& sample);
/// The medians of two samples that take turns, so that a busy spell of the machine slows both alike.
Comparison Compare(int rounds, const Sample& measured, const Sample& baseline);

double Milliseconds(const std::function<void()>& action);
/// Runs the program until the widget has been painted and the display has received the picture.
void AwaitPaint(QWidget& widget);

/// The peak memory of this process, in MiB, since it started or since the last reset.
double PeakMiB();
void ResetPeak();

/// The one connection that is open, for a floor that works with Qt SQL alone.
QSqlDatabase OnlyConnection();

/// Ends the benchmark, because a figure for work that was not done would be worse than none.
void Require(bool condition, const char* otherwise);

} // namespace tamvo::bench
