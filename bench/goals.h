#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// What each figure of the benchmark should come to, and the report that sets each figure beside its goal.
namespace tamvo::bench {

/// A figure of the report, by its name, as it was measured.
struct Figure {
    std::string_view name;
    double value;
};

/// A goal is what the program is held to; an aim is what it strives for, and may miss for a while.
enum class Kind { None, Goal, Aim };

/// The most that a figure may come to.
struct Target {
    std::string_view name;
    Kind kind;
    double most;
};

/// Every figure that the benchmark reports, with its goal or aim, or neither.
std::span<const Target> Targets();

/// Whether a figure of this name misses its goal or its aim, judged by the figure as the report prints it. A figure
/// that has neither misses nothing; one whose name the table of goals lacks misses, for nothing says what it should be.
bool Misses(std::string_view name, double value);

/// One line for each figure: its name and value, so that the first two words of a line are "name figure", then its
/// goal or aim, and a mark on each that misses it; and last a line that names every figure that missed.
std::vector<std::string> Report(std::span<const Figure> figures);

} // namespace tamvo::bench
