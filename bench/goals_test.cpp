#include "goals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace tamvo::bench {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

TEST(Goals, AFigureMissesWhenItComesToMoreThanItsGoalAsPrinted)
{
    const struct {
        const char* name;
        double value;
        bool misses;
    } cases[] = {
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

TEST(Goals, TheReportSetsEachFigureBesideItsGoalAndMarksThoseThatMiss)
{
    // A run on a slower computer, which missed two aims.
    const Figure run[] = {
        {"list_ratio", 1.31},     {"peak_mib", 154},           {"list_ms", 839},
        {"save_ms", 13.6},        {"show1000_ms", 52},         {"start_ms", 76},
        {"stock_repeat_peak", 1}, {"server_save_floor", 1.06}, {"server_save_commits", 5.55},
    };
    const std::vector<std::string> lines = Report(run);
    ASSERT_EQ(lines.size(), std::size(run) + 1);
    for (std::size_t at = 0; at < std::size(run); ++at) {
        std::istringstream words(lines[at]);
        std::string name;
        double value = 0;
        words >> name >> value;
        EXPECT_EQ(name, run[at].name);
        EXPECT_DOUBLE_EQ(value, run[at].value);
    }
    EXPECT_THAT(lines[0], EndsWith(" 1.31  goal <= 2"));
    EXPECT_THAT(lines[1], EndsWith(" 154.00  goal <= 200"));
    EXPECT_THAT(lines[2], EndsWith(" 839.00"));
    EXPECT_THAT(lines[3], EndsWith(" 13.60  aim <= 10  MISSES ITS AIM"));
    EXPECT_THAT(lines[4], EndsWith(" 52.00  aim <= 50  MISSES ITS AIM"));
    EXPECT_THAT(lines[5], EndsWith(" 76.00  aim <= 300"));
    EXPECT_THAT(lines[6], EndsWith(" 1.00  goal <= 1.2"));
    EXPECT_THAT(lines[7], EndsWith(" 1.06  goal <= 1.3"));
    EXPECT_THAT(lines[8], EndsWith(" 5.55"));
    EXPECT_EQ(lines.back(), "Missed: save_ms, show1000_ms");

    const Figure worse[] = {{"combo_ratio", 1.6}, {"server_save_ms", 9}, {"made_up_ms", 1}};
    EXPECT_THAT(Report(worse),
                ElementsAre(EndsWith(" 1.60  goal <= 1.5  MISSES ITS GOAL"), EndsWith(" 9.00"),
                            EndsWith(" 1.00  MISSES: NO GOAL STATED FOR IT"), "Missed: combo_ratio, made_up_ms"));
    const Figure met[] = {{"combo_ratio", 1.22}, {"server_save_commits", 99}};
    EXPECT_THAT(Report(met),
                ElementsAre(Not(HasSubstr("MISSES")), Not(HasSubstr("MISSES")), "Every goal and every aim is met."));
}

} // namespace
} // namespace tamvo::bench
