/*
 * Takes the benchmark's measurements: medians of repeated samples, times, memory figures and the
 * wait for a window's picture. A comparison runs its samples round by round, keeps the figures by
 * pair and reduces them to medians only at the end. Failed checks go through Require, whose
 * exception ends the measurement before a figure is returned.
 */
#include "measuring.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QIODevice>
#include <QObject>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QWidget>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace tamvo::bench {
namespace {

double MedianOf(std::vector<double> figures)
{
    // Sorting changes only this function's own copy, so callers keep their figures in round order.
    // An even count yields the upper middle figure: of four, the one at index 2. With no figures,
    // at() throws.
    std::ranges::sort(figures);
    return figures.at(figures.size() / 2);
}

class PaintWatch : public QObject {
    Q_OBJECT

public:
    bool painted = false;

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // Once set, the flag stays set whatever events follow. Returning false lets the widget
        // still handle the event.
        painted |= event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

double Median(int rounds, const Sample& sample)
{
    std::vector<double> figures(rounds);
    std::ranges::generate(figures, sample);
    return MedianOf(figures);
}

Comparison Compare(int rounds, const Sample& measured, const Sample& baseline)
{
    return CompareInRounds(rounds, {{measured, baseline}}).front();
}

std::vector<Comparison> CompareInRounds(int rounds, const std::vector<Pair>& pairs)
{
    std::vector<std::vector<double>> measured(pairs.size());
    std::vector<std::vector<double>> baselines(pairs.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
            // The baseline goes first in each round; SaveAndFloor relies on this, as its floor
            // sends again what the save before it sent.
            baselines[pair].push_back(pairs[pair].baseline());
            measured[pair].push_back(pairs[pair].measured());
        }
    }
    std::vector<Comparison> comparisons;
    for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
        std::vector<double> ratios;
        // Ratios are taken within a round, before any sorting. Measured 10, 30, 12 over baselines
        // 5, 10, 4 gives 2, 3, 3 and so a median of 3, while the medians alone would give 12 / 5 =
        // 2.4.
        std::ranges::transform(measured[pair], baselines[pair], std::back_inserter(ratios), std::divides());
        comparisons.push_back({MedianOf(measured[pair]), MedianOf(baselines[pair]), MedianOf(ratios)});
    }
    return comparisons;
}

double Milliseconds(const std::function<void()>& action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void AwaitPaint(QWidget& widget)
{
    PaintWatch watch;
    widget.installEventFilter(&watch);
    for (const QDeadlineTimer patience(std::chrono::seconds(30)); !watch.painted;) {
        Require(!patience.hasExpired(), "a window was not painted");
        QGuiApplication::sync();
    }
    // The filter sees the paint event before the widget does, so this further sync lets the drawn
    // picture reach the display.
    QGuiApplication::sync();
}

double PeakMiB()
{
    // getrusage would also count the memory of processes that this one started.
    QFile status("/proc/self/status");
    Require(status.open(QIODevice::ReadOnly), "the peak memory cannot be read on this system");
    static const QRegularExpression peak(R"(VmHWM:\s*(\d+) kB)");
    // Without a match the captured text is empty and the result is 0, which MeasurePeak rejects.
    return peak.match(status.readAll()).captured(1).toDouble() / 1024;
}

void ResetPeak()
{
    QFile clear("/proc/self/clear_refs");
    Require(clear.open(QIODevice::WriteOnly) && clear.write("5") == 1,
            "the peak memory cannot be reset on this system");
}

double InUseKiB()
{
    // What lies in the allocator's arenas and what it has mapped on its own for large blocks.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

QSqlDatabase OnlyConnection()
{
    const QStringList names = QSqlDatabase::connectionNames();
    Require(names.size() == 1, "a floor would not know which connection to use");
    return QSqlDatabase::database(names.front());
}

int ReadEveryValue(QSqlQuery& query)
{
    const int columns = query.record().count();
    int rows = 0;
    for (; query.next(); ++rows) {
        for (int column = 0; column < columns; ++column)
            query.value(column);
    }
    return rows;
}

void Require(bool condition, const char* otherwise)
{
    if (!condition)
        throw std::runtime_error(otherwise);
}

} // namespace tamvo::bench

#include "measuring.moc"
