#pragma once

#include "firm.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <span>

/// The figures that need a fresh process. It finds the database through the environment that it inherits.
namespace tamvo::bench {

/// The milliseconds from starting the real program to the first picture of its main window.
double TimeStart();

/// The peak memory, in MiB, of a new process that has the main window and the delivery window open, on the database
/// that the settings in the `environment`'s configuration folder name.
double MeasurePeak(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

/// That process is the benchmark itself, called with this option; it then runs `ReportPeak`.
constexpr const char* PeakOption = "--report-peak";
void ReportPeak();

/// The peak memory, in MiB, of a new process that opens the stock query window and queries all stock: after its first
/// query, and after it has queried as much again several times more. Both count from the memory in use before the
/// first query, so whatever each query leaks adds up in the second.
struct StockPeaks {
    double first;
    double repeated;
};
StockPeaks MeasureStockPeaks();

/// Likewise for `ReportStockPeaks`, on the large firm's database.
constexpr const char* StockPeaksOption = "--report-stock-peaks";
void ReportStockPeaks(const Firm& firm);

/// The memory in use, in KiB, that opening a window from the main window and closing it leaves behind each time, in a
/// new process on the embedded database at `path`: for each window that `tags` name, counted over many openings after
/// a few that warm it up. It prints each window's figure to standard error and returns the worst.
double MeasureKeptMemory(const QString& path, std::span<const char* const> tags);

/// Likewise for `ReportKeptMemory`, which takes the path and then the tags.
constexpr const char* KeptMemoryOption = "--report-kept-memory";
void ReportKeptMemory(const QStringList& arguments);

} // namespace tamvo::bench
