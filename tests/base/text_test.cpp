#include "base/date_text.h"
#include "base/number_text.h"
#include "base/text.h"
#include "support/checks.h"

#include <QString>
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace tamvo::test {

namespace {

/// What a text reads as with either syntax.
struct Reading {
    QString text;
    std::optional<double> decimal;
    std::optional<double> lenient;
};

void ExpectReadings(std::initializer_list<Reading> readings)
{
    for (const auto& [text, decimal, lenient] : readings) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(ReadNumber(text, NumberSyntax::Decimal), decimal);
        EXPECT_EQ(ReadNumber(text, NumberSyntax::Lenient), lenient);
    }
}

} // namespace

TEST(NumberText, ACellReadsAsTheNumberThatItBeginsWith)
{
    // From １２箱 on, what an input method types in its full-width mode.
    constexpr std::nullopt_t none = std::nullopt; // begins with no number
    ExpectReadings({
        {"", 0, 0},
        {" \t\n ", 0, 0},
        {"abc", none, none},
        {"以前", none, none},
        {"-", none, none},
        {".", none, none},
        {"inf", none, none},
        {"nan", none, none},
        {"0x10", 0, 0},
        {"１２", 12, 12},
        {"12箱", 12, 12},
        {"1,000", 1000, 1000},
        {"  12.5", 12.5, 12.5},
        {"+7", 7, 7},
        {"-.5", -0.5, -0.5},
        {"5.", 5, 5},
        {"1.2.3", 1.2, 1.2},
        {"007", 7, 7},
        {"1e3", 1e3, 1e3},
        {"5.E-1x", 0.5, 0.5},
        {"2e+", 2, 2},
        {"1e-999", 0, 0},
        {"1 2\t3\n4", 1, 1234},
        {"- 3", none, -3},
        {"\n5", 5, 5},
        {"1 e 2", 1, 100},
        {"&H1f", none, 31},
        {" & h 10G", none, 16},
        {"&O178", none, 15},
        {"&H", none, none},
        {"&HG", none, none},
        {"1&H1", 1, 1},
        {"箱12", none, none},
        {"１２箱", 12, 12},
        {"－．５", -0.5, -0.5},
        {"＋７", 7, 7},
        {"１２．５．３", 12.5, 12.5},
        {" １ ２", 1, 12},
        {"１，０００", 1000, 1000},
        {"１２。５", 12, 12},
        {"&H１f", none, 31},
        {"－", none, none},
        {"．", none, none},
        {"\u3000", 0, 0},
        {"\u200B12\u2060", 12, 12},
        {"\u200E", 0, 0},
        {"\u3000１２\u3000", 12, 12},
    });
}

TEST(NumberText, CommasGroupTheWholePartInThreesOrEndTheNumber)
{
    constexpr std::nullopt_t none = std::nullopt; // refused: it is unsure which figure was meant
    ExpectReadings({
        {"1,000", 1000, 1000},
        {"12,345.5", 12345.5, 12345.5},
        {"1,000,000", 1e6, 1e6},
        {"１，０００，０００", 1e6, 1e6},
        {"1，000,000", 1e6, 1e6},
        {"-1,000", -1000, -1000},
        {"＋12,345", 12345, 12345},
        {"1,000.", 1000, 1000},
        {"1,000e3", 1e6, 1e6},
        {"1,000箱", 1000, 1000},
        // A comma that no digit follows ends the number.
        {"12,箱", 12, 12},
        {"12，", 12, 12},
        {"1,000,", 1000, 1000},
        {"1,000.5,", 1000.5, 1000.5},
        {"12箱", 12, 12},
        // Any other comma between digits.
        {"1,5", none, none},
        {"１，５", none, none},
        {"12,34", none, none},
        {"1,0000", none, none},
        {"1234,567", none, none},
        {"1,000,00", none, none},
        {"1,000,0000", none, none},
        {"1.000,5", none, none},
        {"0.5,000", none, none},
        {"1e3,5", none, none},
        {"-1,5箱", none, none},
        {"1,,000", none, none},
        {"1,000,,5", none, none},
        {",100", none, none},
        {",", none, none},
        // Blanks beside a comma: ignored where blanks are, and otherwise the comma still comes before a digit.
        {"1, 000", none, 1000},
        {"1 ,000", none, 1000},
        {"1 ,5", none, none},
        {"12 ,箱", 12, 12},
        {"&H1F,,5", none, none},
        {"&H1F,", none, 31},
        {"&H1,F", none, none},
        {"&O17,5", none, none},
    });
}

TEST(NumberText, TypedDigitsAreRoundedOnceAtTheFifteenthDigitOrTheSixthDecimalBeforeTheyBecomeANumber)
{
    const struct {
        QString text;
        double number;
    } cases[] = {
        {"123456789.1234565", 123456789.123457}, // its double lies below the half that was typed
        {"-123456789.1234565", -123456789.123457},
        {"123456789.1234564999", 123456789.123456},
        {"0.0000005", 0.000001},
        {".0000005箱", 0.000001},
        {"0.00000049", 0},
        {"-0.0000004", 0},
        {"999999999.9999995", 1e9},
        {"0.9999999", 1},
        {"5e-7", 0.000001},
        {"4.9E-7", 0},
        {"5e-8", 0},
        {"1.2345674951e2", 123.45675},
        {"12345.6789e-3", 12.345679},
        {"0.1234565e3", 123.4565},
        {"2.5", 2.5},
        {"1e20", 1e20},
        {"1e-99999999999", 0},
        // From ten integer digits up the fifteenth digit comes before the sixth decimal.
        {"1234567890.1234549", 1234567890.12345},
        {"-1234567890.1234549", -1234567890.12345},
        {"1,234,567,890.1234549", 1234567890.12345},
        {"1234567890.1234567", 1234567890.12346},
        {"9999999999.999995", 1e10},
        {"-9999999999.999995", -1e10},
        {"9999999999.999994999", 9999999999.99999},
        {"00001234567890.1234549", 1234567890.12345},
        {"123456789012345.5", 123456789012346},
        {"-123456789012345.49", -123456789012345},
        {"999999999999999.5", 1e15},
        {"1234567890123456789", 1234567890123460000.0},
        {"1.2345678901234549e9", 1234567890.12345},
        {"0.12345678901234549e10", 1234567890.12345},
    };
    for (const auto& [text, number] : cases) {
        SCOPED_TRACE(text.toStdString());
        const std::optional<double> read = ReadNumber(text, NumberSyntax::Decimal);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, number);
        EXPECT_FALSE(std::signbit(*read) && number == 0);
        EXPECT_EQ(RoundToSixDecimals(*read), *read) << "what is stored is rounded no more";
    }
    EXPECT_EQ(ReadNumber("1 . 000 000 5", NumberSyntax::Lenient), 1.000001);
}

TEST(NumberText, ANumberThatOverflowsIsRefused)
{
    EXPECT_EQ(Refusal([] { ReadNumber("-1e999", NumberSyntax::Decimal); }), "数值超出范围！");
    EXPECT_EQ(Refusal([] { ReadNumber("&H" + QString(300, 'F'), NumberSyntax::Lenient); }), "数值超出范围！");
}

TEST(NumberText, NumbersAreWrittenAsPlainDecimalsOfFifteenDigits)
{
    const std::pair<double, QString> cases[] = {
        {-0.0, "0"},
        {100, "100"},
        {-12.5, "-12.5"},
        {0.1 + 0.2, "0.3"},
        {2.0 / 3, "0.666666666666667"},
        {999999999.999999, "999999999.999999"},
        {0.000001, "0.000001"},
        {-1.5e-9, "-0.0000000015"},
        {123456789012345678.0, "123456789012346000"},
        {1e23, "100000000000000000000000"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(NumberToText(number), text);
}

TEST(NumberText, AFigureIsRoundedOnceHalfAwayFromZeroToSixDecimalsAsItsDigitsRead)
{
    const std::pair<double, double> cases[] = {
        {123456789.1234565, 123456789.123456}, // fifteen digits end in 6, below the half
        {0.0078125, 0.007813},                 // a half exactly
        {-0.0078125, -0.007813},
        {0.0000005, 0.000001}, // a half as the digits read, a little less in binary
        {1.0000005, 1.000001},
        {2.49999949999, 2.499999},
        {0.0000004999, 0},
        {-0.0000001, 0},
        {999999999.9999995, 1e9},
        {0.1 + 0.2, 0.3},
        {12.5, 12.5},
        {1e20, 1e20},
        {5e-324, 0},
    };
    for (const auto& [number, rounded] : cases) {
        EXPECT_EQ(RoundToSixDecimals(number), rounded) << number;
        EXPECT_FALSE(std::signbit(RoundToSixDecimals(number)) && rounded == 0) << number;
    }
    EXPECT_TRUE(std::isinf(RoundToSixDecimals(HUGE_VAL)));
}

TEST(DateText, StoredDatesAreReadLenientlyAndWrittenInOneForm)
{
    for (const char* text : {"2024-02-09", "2024-2-9", "2024/2/9", "20240209", " 2024-02-09 13:05:00"})
        EXPECT_EQ(DateToText(ReadDate(text)), "2024-02-09") << text;
    for (const char* text : {"", "明天", "2023-02-29", "2024-13-01", "24-02-09", "2024-02-091", "202402091"})
        EXPECT_FALSE(ReadDate(text).isValid()) << text;
}

TEST(DateText, ATypedDateIsReadWithoutTheInvisibleCharactersThatAPasteMayBring)
{
    // A byte order mark, a soft hyphen and a tag character from beyond the basic plane are format characters too.
    for (const char* text :
         {"\uFEFF2024-02-09", "2024-\u00AD2-9", "\U000E00012024/2/9\U000E007F", " \u200B20240209\u200C "})
        EXPECT_EQ(DateToText(ReadTypedDate(text)), "2024-02-09") << text;
    EXPECT_EQ(TypedDateText("\u200B\u3000\uFEFF \u2060"), "");
    EXPECT_EQ(TypedDateText("\u200F2024-2-9\u200Bx "), "2024-2-9x");
    EXPECT_FALSE(ReadTypedDate("2024-02-09\u200Bx").isValid());
}

TEST(DateText, ATypedDateIsReadInEachFormThatAChineseClerkWritesItIn)
{
    // With and without leading zeros, and as an input method types them in its full-width mode.
    for (const char* text : {"2024-2-9", "2024/02/09", "2024.2.9", "2024.02.09", "2024年2月9日", "2024年02月09日",
                             "2024年2月9", "２０２４－０２－０９", "２０２４／２／９", "２０２４．２．９",
                             "２０２４年２月９日", "２０２４０２０９", "2024-２-09", "\u200B2024年2月9日\u3000"})
        EXPECT_EQ(DateToText(ReadTypedDate(text)), "2024-02-09") << text;
    // A day that the calendar lacks is refused, never taken for a neighbouring one.
    for (const char* text : {"2025年2月29日", "２０２５－０２－２９", "2025.2.29", "2024年13月1日", "2024年4月31日",
                             "2024年2月", "2024年2月9日日", "2024年2-9", "2024年2月9日x", "24年2月9日", "2024.2.9.",
                             "2024年 2月9日", "2024。2。9", "2024年2月009日", "２０２４年２月９号"})
        EXPECT_FALSE(ReadTypedDate(text).isValid()) << text;
}

/// Every blank that a pasted or typed text may begin or end with: the spaces of every width, tabs and line breaks, and
/// the invisible format characters, one from beyond the basic plane among them.
const QString Spaces[] = {" ",      "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005",
                          "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u202F", "\u205F", "\u3000", "\t",
                          "\n",     "\r\n",   "\v",     "\f",     "\u0085", "\u2028", "\u2029"};
// A literal that begins with the byte order mark would lose it on its way from UTF-8.
const QString Invisibles[] = {"\u200B", "\u200E", "\u2060", QString(QChar(0xFEFF)), "\u00AD", "\U000E0001"};

TEST(Blanks, FiguresAndDatesTakeTheSameBlanksOnEitherEnd)
{
    std::vector<QString> blanks(std::begin(Spaces), std::end(Spaces));
    blanks.insert(blanks.end(), std::begin(Invisibles), std::end(Invisibles));
    blanks.push_back("\u00A0\u200B\u3000");
    for (const QString& blank : blanks) {
        SCOPED_TRACE(QString::number(blank.front().unicode(), 16).toStdString());
        for (const NumberSyntax syntax : {NumberSyntax::Decimal, NumberSyntax::Lenient}) {
            EXPECT_EQ(ReadNumber(blank + "15", syntax), 15);
            EXPECT_EQ(ReadNumber("15" + blank, syntax), 15);
            EXPECT_EQ(ReadNumber(blank + "－１２．５箱" + blank, syntax), -12.5);
            EXPECT_EQ(ReadNumber(blank, syntax), 0);
            EXPECT_EQ(ReadNumber(blank + blank, syntax), 0);
            EXPECT_EQ(ReadNumber(blank + "以前" + blank, syntax), std::nullopt);
            EXPECT_EQ(ReadNumber(blank + "1,000", syntax), 1000);
        }
        EXPECT_EQ(DateToText(ReadTypedDate(blank + "2024-2-9")), "2024-02-09");
        EXPECT_EQ(DateToText(ReadTypedDate("20240209" + blank)), "2024-02-09");
        EXPECT_EQ(TypedDateText(blank), "");
        EXPECT_EQ(TrimBlanks(blank + "螺 栓" + blank), "螺 栓");
        EXPECT_EQ(TrimBlanks(blank), "");
    }
}

TEST(Blanks, ASpaceInsideAFigureEndsItUnlessItIsReadLeniently)
{
    for (const QString& space : Spaces) {
        SCOPED_TRACE(QString::number(space.front().unicode(), 16).toStdString());
        EXPECT_EQ(ReadNumber("1" + space + "5", NumberSyntax::Decimal), 1);
        EXPECT_EQ(ReadNumber("1" + space + "5", NumberSyntax::Lenient), 15);
        // Beside a comma before a digit, as anywhere, it is no digit that would make the figure sure.
        EXPECT_EQ(ReadNumber("1" + space + ",5", NumberSyntax::Decimal), std::nullopt);
        EXPECT_EQ(ReadNumber("１，" + space + "０００", NumberSyntax::Decimal), std::nullopt);
        EXPECT_EQ(ReadNumber("1," + space + "000", NumberSyntax::Lenient), 1000);
        EXPECT_EQ(ReadNumber("12" + space + "，箱", NumberSyntax::Decimal), 12);
        EXPECT_FALSE(ReadTypedDate("2024-2" + space + "-9").isValid());
    }
    for (const QString& invisible : Invisibles) {
        SCOPED_TRACE(QString::number(invisible.front().unicode(), 16).toStdString());
        EXPECT_EQ(ReadNumber("1" + invisible + "5", NumberSyntax::Decimal), 15);
    }
}

TEST(Text, TrimmingBlanksKeepsWhatIsInsideAndEveryCharacterThatShows)
{
    EXPECT_EQ(TrimBlanks("  螺 栓\t "), "螺 栓");
    EXPECT_EQ(TrimBlanks("\u00A0A\u00A01\u3000"), "A\u00A01");
    for (const QString shown : {"_A1_", "·A1·", "\U00020BB7A1\U0001F600", "\u3001A1\u3002", "\u0301A1"})
        EXPECT_EQ(TrimBlanks(shown), shown);
    EXPECT_EQ(TrimBlanks(QString(QChar(0xD800)) + "A1" + QChar(0xDC00)), QString(QChar(0xD800)) + "A1" + QChar(0xDC00));
}

// A code or a name is stored as it is, so a stored one that ends in another blank must still read as itself.
TEST(Text, OnlySpacesCountAsBlankInACodeOrAName)
{
    EXPECT_EQ(Trim("  螺 栓\t "), "螺 栓\t");
    EXPECT_EQ(Trim("A1\u3000"), "A1\u3000");
    EXPECT_EQ(Trim("\u00A0A1 "), "\u00A0A1");
    EXPECT_EQ(Required(" A1 ", "空"), " A1 ");
    EXPECT_EQ(Refusal([] { Required("   ", "空"); }), "空");
}

} // namespace tamvo::test
