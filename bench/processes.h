#pragma once

/// The figures that need a fresh process. It finds the database through the environment that it inherits.
namespace tamvo::bench {

/// The milliseconds from starting the real program to the first picture of its main window.
double TimeStart();

/// The peak memory, in MiB, of a new process that has the main window and the delivery window open.
double MeasurePeak();

/// That process is the benchmark itself, called with this option; it then runs `ReportPeak`.
constexpr const char* PeakOption = "--report-peak";
void ReportPeak();

} // namespace tamvo::bench
