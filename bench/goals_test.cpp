#include "goals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tamvo::bench {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::ResultOf;
using testing::StartsWith;
using testing::Truly;

constexpr const char* Met = "Every goal and every aim is met.";

std::vector<std::string> ReportOf(std::string_view name, double value)
{
    const std::array figures{Figure{name, value}};
    return Report(figures);
}

std::vector<std::string> Words(const std::string& line)
{
    std::istringstream text(line);
    std::vector<std::string> words;
    for (std::string word; text >> word;)
        words.push_back(word);
    return words;
}

/// The figure as the report prints it.
std::string Printed(double value)
{
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(2);
    text << value;
    return text.str();
}

/// A figure that prints as the most that its goal or aim allows meets it, and its line shows the figure, the word
/// "goal" or "aim" and that most; a figure that prints as more misses it, and is marked and named as a miss.
void ExpectJudgedByItsLimit(const Target& target)
{
    const std::string name(target.name);
    const std::string kind = target.kind == Kind::Goal ? "goal" : "aim";
    const auto most = Truly([&](const std::string& word) { return std::strtod(word.c_str(), nullptr) == target.most; });
    EXPECT_THAT(ReportOf(target.name, target.most + 0.004),
                ElementsAre(ResultOf(Words, ElementsAre(name, Printed(target.most), kind, "<=", most)), Met));
    EXPECT_FALSE(Misses(target.name, target.most + 0.004));

    const std::string mark = target.kind == Kind::Goal ? "  MISSES ITS GOAL" : "  MISSES ITS AIM";
    EXPECT_THAT(ReportOf(target.name, target.most + 0.006),
                ElementsAre(AllOf(StartsWith(name + ' '), HasSubstr(' ' + Printed(target.most + 0.01) + "  " + kind),
                                  EndsWith(mark)),
                            "Missed: " + name));
    EXPECT_TRUE(Misses(target.name, target.most + 0.006));
}

/// A figure that has neither a goal nor an aim is shown alone and never misses.
void ExpectShownAlone(const Target& target)
{
    EXPECT_THAT(ReportOf(target.name, 1e9),
                ElementsAre(ResultOf(Words, ElementsAre(std::string(target.name), Printed(1e9))), Met));
    EXPECT_FALSE(Misses(target.name, 1e9));
}

TEST(Goals, EveryFigureShowsItsGoalOrAimAndIsMarkedWhereItPrintsAsMore)
{
    std::set<std::string_view> names;
    for (const Target& target : Targets()) {
        SCOPED_TRACE(std::string(target.name));
        names.insert(target.name);
        if (target.kind == Kind::None)
            ExpectShownAlone(target);
        else
            ExpectJudgedByItsLimit(target);
    }
    EXPECT_EQ(names.size(), Targets().size()) << "the table names a figure twice";
}

/// A report of every figure of the table, every other one that has a goal or an aim missing it, after one that the
/// table does not state; and the last line that the report should end with.
std::pair<std::vector<Figure>, std::string> EveryFigure()
{
    std::vector<Figure> figures{{"made_up_ms", 1}};
    std::string missed = "Missed: made_up_ms";
    for (const Target& target : Targets()) {
        const bool misses = target.kind != Kind::None && figures.size() % 2 == 1;
        figures.push_back({target.name, misses ? target.most * 2 + 1 : target.most});
        if (misses)
            missed += ", " + std::string(target.name);
    }
    return {figures, missed};
}

// A report keeps the figures in their order, each line beginning with its name and its figure, and ends by naming
// every figure that missed, one that no line of the table states among them.
TEST(Goals, TheReportKeepsTheFiguresInOrderAndNamesEveryMissLast)
{
    const auto [figures, missed] = EveryFigure();
    const std::vector<std::string> report = Report(figures);
    ASSERT_EQ(report.size(), figures.size() + 1);
    EXPECT_THAT(report.front(), EndsWith(" 1.00  MISSES: NO GOAL STATED FOR IT"));
    EXPECT_TRUE(Misses("made_up_ms", 0));
    for (std::size_t at = 0; at < figures.size(); ++at) {
        const std::vector<std::string> words = Words(report[at]);
        EXPECT_THAT(std::vector(words.begin(), words.begin() + std::min<std::size_t>(2, words.size())),
                    ElementsAre(std::string(figures[at].name), Printed(figures[at].value)));
    }
    EXPECT_EQ(report.back(), missed);
}

} // namespace
} // namespace tamvo::bench
