#include "goals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tamvo::bench {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

TEST(Goals, AFigureMissesWhenItComesToMoreThanItsGoalAsPrinted)
{
    struct Case {
        const char* name;
        double value;
        bool misses;
    };
    const std::vector<Case> cases{
        {"stock_ratio", 1.5, false},    {"stock_ratio", 1.504, false}, // printed as 1.50
        {"stock_ratio", 1.506, true},   {"list_ratio", 1.99, false},   {"list_ratio", 2.01, true},
        {"peak_mib", 200.001, false},   {"peak_mib", 201, true},       {"save_ms", 10, false},
        {"save_ms", 10.01, true},       {"start_ms", 76, false},       {"start_ms", 300.5, true},
        {"list_ms", 1e9, false}, // no goal
        {"server_save_ms", 1e9, false}, {"no_such_figure", 0, true},   {"server_bigsave_growth", 5.2, true},
    };
    for (const auto& [name, value, misses] : cases)
        EXPECT_EQ(Misses(name, value), misses) << name << ' ' << value;
}

/// A run on a slower computer, which missed two aims, and some worse figures, each with the end of its line.
struct Line {
    Figure figure;
    const char* ending;
};
const std::vector<Line> Lines{
    {{"list_ratio", 1.31}, " 1.31  goal <= 2"},
    {{"peak_mib", 154}, " 154.00  goal <= 200"},
    {{"list_ms", 839}, " 839.00"},
    {{"save_ms", 13.6}, " 13.60  aim <= 10  MISSES ITS AIM"},
    {{"show1000_ms", 52}, " 52.00  aim <= 50  MISSES ITS AIM"},
    {{"start_ms", 76}, " 76.00  aim <= 300"},
    {{"stock_repeat_peak", 1}, " 1.00  goal <= 1.2"},
    {{"server_save_floor", 1.06}, " 1.06  goal <= 1.3"},
    {{"server_save_commits", 5.55}, " 5.55"},
    {{"combo_ratio", 1.6}, " 1.60  goal <= 1.5  MISSES ITS GOAL"},
    {{"made_up_ms", 1}, " 1.00  MISSES: NO GOAL STATED FOR IT"},
};

std::vector<std::string> ReportOf(const std::vector<Line>& lines)
{
    std::vector<Figure> figures(lines.size());
    std::ranges::transform(lines, figures.begin(), &Line::figure);
    return Report(figures);
}

std::pair<std::string, double> FirstTwoWords(const std::string& line)
{
    std::istringstream words(line);
    std::pair<std::string, double> first;
    words >> first.first >> first.second;
    return first;
}

TEST(Goals, TheReportSetsEachFigureBesideItsGoalAndMarksEachThatMisses)
{
    const std::vector<std::string> report = ReportOf(Lines);
    ASSERT_EQ(report.size(), Lines.size() + 1);
    for (std::size_t at = 0; at < Lines.size(); ++at) {
        EXPECT_THAT(report[at], EndsWith(Lines[at].ending));
        // The first two words stay the name and the figure.
        const auto& [name, value] = Lines[at].figure;
        EXPECT_EQ(FirstTwoWords(report[at]), std::pair(std::string(name), value));
    }
    EXPECT_EQ(report.back(), "Missed: save_ms, show1000_ms, combo_ratio, made_up_ms");
}

TEST(Goals, TheReportSaysSoWhenEveryGoalIsMet)
{
    const std::vector<Line> met{Lines[0], Lines[2], Lines[5]};
    EXPECT_THAT(ReportOf(met), ElementsAre(EndsWith(met[0].ending), EndsWith(met[1].ending), EndsWith(met[2].ending),
                                           "Every goal and every aim is met."));
}

} // namespace
} // namespace tamvo::bench
