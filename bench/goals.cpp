/*
 * Holds the table of limits and judges measured figures against it. Report prints each figure,
 * looks up its target by name and asks Misses for the verdict, so a line's mark and the closing
 * summary cannot disagree. Both go through Printed, which makes the two decimals on the page the
 * value that is judged. A name without an entry in the table counts as a miss.
 */
#include "goals.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace tamvo::bench {
namespace {

/// A new figure needs its line here, if only to say that it has none.
constexpr std::array AllTargets{
    Target{"list_ratio", Kind::Goal, 2},
    Target{"stock_ratio", Kind::Goal, 1.5},
    Target{"save_growth", Kind::Goal, 1.5},
    Target{"show_growth", Kind::Goal, 1.5},
    Target{"peak_mib", Kind::Goal, 200},
    Target{"list_ms", Kind::None, 0},
    Target{"stock_ms", Kind::None, 0},
    Target{"save_ms", Kind::Aim, 10},
    Target{"show1000_ms", Kind::Aim, 50},
    Target{"start_ms", Kind::Aim, 300},
    Target{"window_ratio_max", Kind::Goal, 1.5},
    Target{"window_kept_kib", Kind::Goal, 2},
    Target{"stock_repeat_peak", Kind::Goal, 1.2},
    Target{"combo_ratio", Kind::Goal, 1.5},
    Target{"server_save_floor", Kind::Goal, 1.3},
    Target{"server_save_commits", Kind::None, 0},
    Target{"server_unflushed_save_commits", Kind::None, 0},
    Target{"server_bigsave_growth", Kind::Goal, 5},
    Target{"server_save_ms", Kind::None, 0},
    Target{"server_start_ms", Kind::Aim, 300},
    Target{"server_list_ratio", Kind::Goal, 2},
    Target{"server_engine_ratio", Kind::Goal, 1.5},
    Target{"server_peak_mib", Kind::None, 0},
    Target{"server_list_ms", Kind::None, 0},
};

/// The figure's target, or none for a name that the table lacks.
const Target* TargetOf(std::string_view name)
{
    const auto* found = std::ranges::find(AllTargets, name, &Target::name);
    return found == AllTargets.end() ? nullptr : found;
}

/// The figure as the report prints it, with two decimals.
std::string Printed(double value)
{
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.2f", value);
    return text.data();
}

/// Drops the zeros after a point, and the point with them: 1.50 is 1.5.
std::string Plain(double value)
{
    // Printed always leaves a point and two decimals, and the trimming relies on that: 200.00
    // loses its last two zeros, then the point, and stays 200. Without a point, 200 would shrink
    // to 2.
    std::string text = Printed(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::string GoalText(const Target& target)
{
    switch (target.kind) {
    case Kind::Goal:
        return "goal <= " + Plain(target.most);
    case Kind::Aim:
        return "aim <= " + Plain(target.most);
    case Kind::None:
        break;
    }
    return "";
}

} // namespace

std::span<const Target> Targets()
{
    return AllTargets;
}

bool Misses(std::string_view name, double value)
{
    const Target* target = TargetOf(name);
    // The null test must come first, as the rest reads the target. The value is rounded by
    // printing and read back: against a limit of 1.5, 1.504 prints as 1.50 and meets it, while
    // 1.506 prints as 1.51 and misses.
    return target == nullptr ||
           (target->kind != Kind::None && std::strtod(Printed(value).c_str(), nullptr) > target->most);
}

std::vector<std::string> Report(std::span<const Figure> figures)
{
    std::vector<std::string> lines;
    std::string missed;
    for (const auto& [name, value] : figures) {
        std::array<char, 128> columns{};
        // A string_view need not end in a zero byte, so its length is passed as the precision.
        // Names are padded to 30 columns and values set right in 10.
        std::snprintf(columns.data(), columns.size(), "%-30.*s %10s", static_cast<int>(name.size()), name.data(),
                      Printed(value).c_str());
        std::string line = columns.data();
        const Target* target = TargetOf(name);
        if (target == nullptr)
            line += "  MISSES: NO GOAL STATED FOR IT";
        else if (target->kind != Kind::None)
            line += "  " + GoalText(*target);
        // An unknown name already has its mark from above and has no kind to read, so it is left
        // out here; the summary below still names it.
        if (target != nullptr && Misses(name, value))
            line += target->kind == Kind::Aim ? "  MISSES ITS AIM" : "  MISSES ITS GOAL";
        if (Misses(name, value))
            missed += (missed.empty() ? "" : ", ") + std::string(name);
        lines.push_back(line);
    }
    // With no figures at all nothing is missed, so the report is this one line.
    lines.push_back(missed.empty() ? "Every goal and every aim is met." : "Missed: " + missed);
    return lines;
}

} // namespace tamvo::bench
