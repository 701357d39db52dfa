/*
 * Checks the tables from which windows are built: that a wrong name or count in one is caught at
 * construction, how such a fault reaches operator and test, and that a table typed on a derived
 * record works through the base type. ScrapTable() and GoodsTable() return correct tables, and the
 * cases spoil a fresh copy and build a window from it. The constructors report a slip by throwing
 * std::logic_error. The last test builds no window: it converts a typed table with Widened and
 * calls the resulting functions on real records.
 */
#include "base/number_text.h"
#include "basicdata/hwbm.h"
#include "documents/document_header.h"
#include "documents/partner_header.h"
#include "forms/document_form.h"
#include "forms/document_window.h"
#include "forms/function_form.h"
#include "forms/master_form.h"
#include "inventory/kc_bfd.h"
#include "records/binding.h"
#include "records/widened.h"
#include "sales/xs_fhd.h"
#include "shell/frm_main.h"
#include "support/clerk.h"
#include "ui/messages.h"
#include "windows/figure_cells.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QRect>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace tamvo::test {
namespace {

using enum Typing;

// Q_OBJECT in a source file needs the .moc include at the end of this file. Form_Load is
// overridden to do nothing, so the cases test the constructor alone.
class ScrapWindow : public DocumentForm {
    Q_OBJECT

public:
    explicit ScrapWindow(const DocumentWindow<KcBfdh>& table) : DocumentForm(table) {}
    void Form_Load() override {}
};

class GoodsWindow : public MasterForm {
    Q_OBJECT

public:
    explicit GoodsWindow(const MasterWindow<Hwbm>& table) : MasterForm(table) {}
};

// clang-format off
DocumentWindow<KcBfdh> ScrapTable()
{
    // The parts of this table depend on each other: three captions after the empty first one in
    // lineFormat match three columns, the follower KCBFD_HWBMMC is the key of the second column,
    // and the first column adds lines. The cases below break one of these at a time.
    return {
        .name = "frmScrapTable", .caption = "库存报废单",
        .layout = {
            .clientArea = {10695, 7680},
            .list = {30, 30, 10605, 1935}, .frame = {30, 2040, 10605, 1785}, .lines = {60, 3900, 10575, 3705},
            .firstButtonTop = 180},
        .source = AllOf<KcBfdhs>(),
        .listFormat = "|<报废单号|<日期",
        .number = {"报废单号:", "KCBFDHDOCNO", &KcBfdh::KcBfdhDocno, &KcBfdh::SetKcBfdhDocno},
        .date   = {"报废日期:", "KCBFDHDAT",   &KcBfdh::KcBfdhDat,   &KcBfdh::SetKcBfdhDat},
        .lineFormat = "|<货物编码|<货物名称|>报废数量",
        .numbers = NumberSyntax::Lenient,
        .columns = {
            {"KCBFD_HWBMCODE", &KcBfd::GoodsCode, &KcBfd::SetKcBfd_HwBmCode, AddsLine, {"KCBFD_HWBMMC"}},
            {"KCBFD_HWBMMC",   &KcBfd::GoodsName},
            {"KCBFDQTY",       &KcBfd::KcBfdQty,  {&KcBfd::SetKcBfdQty, ScrappedQtyIsNoNumber}, OnLine}},
    };
}

// A correct master table: the two captions of the list match the two fields, and the tab order
// names only controls that the window has. Its third entry is Text(1), which one of the cases
// replaces.
MasterWindow<Hwbm> GoodsTable()
{
    return {
        .name = "frmGoodsTable", .caption = "货物资料", .clientArea = {8445, 4905},
        .source = AllOf<Hwbms>(),
        .listFormat = "|<货物编码|<货物名称", .list = {60, 60, 2775, 4695},
        .frame = {2970, 30, 5355, 3195},
        .fields = {
            {0, "货物编码:", {270, 330, 945, 195}, {1320, 270, 3255, 330}, &Hwbm::HwBmCode, &Hwbm::SetHwBmCode},
            {1, "货物名称:", {270, 765, 975, 195}, {1320, 700, 3255, 330}, &Hwbm::HwBmMc,   &Hwbm::SetHwBmMc}},
        .disabledCheck = {1290, 1530, 1965, 285},
        .buttons = {{{300, 2400, 1125, 375}, {1620, 2400, 1125, 375}, {2940, 2400, 1125, 375}}},
        .tabOrder = {"Text(0)", "Check(0)", "Text(1)", "Command(3)", "Command(0)", "Command(2)", "Flex(0)"},
    };
}
// clang-format on

/// What building the window raised; empty if it was built.
std::string FaultOf(const std::function<void()>& build)
{
    // Only std::logic_error is turned into a text. An exception of another type leaves the
    // function and fails the test under its own name.
    try {
        build();
        return {};
    } catch (const std::logic_error& fault) {
        // The text is copied into the returned string, so it outlives the exception.
        return fault.what();
    }
}

// Every case changes one thing in a correct table and expects the exact message, which names the
// window and the wrong key, control or count.
TEST(WindowTable, EachNameThatATableLooksUpIsCheckedWhenTheWindowIsBuilt)
{
    const auto scrap = [](const std::function<void(DocumentWindow<KcBfdh>&)>& slip) {
        // The slip is captured by value: the build runs later, when the argument that the outer
        // lambda refers to is gone.
        return [slip] {
            // Each build starts from a new table, so no slip carries over into the next case.
            auto table = ScrapTable();
            slip(table);
            // The window is a temporary that is destroyed at once; only whether its constructor
            // throws matters.
            ScrapWindow{table};
        };
    };
    const auto goods = [](const std::function<void(MasterWindow<Hwbm>&)>& slip) {
        return [slip] {
            auto table = GoodsTable();
            slip(table);
            GoodsWindow{table};
        };
    };
    const struct {
        const char* slip;
        std::function<void()> build;
        // The first two cases expect no fault, which shows that the messages of the others come
        // from their slips and not from the tables themselves.
        std::string fault; ///< empty where the table has no slip
    } cases[]{
        {"no slip in the document table", scrap([](auto&) {}), ""},
        {"no slip in the master table", goods([](auto&) {}), ""},
        {"a follower that no column has", scrap([](auto& table) { table.columns[0].followers = {"KCBFD_HWBMMX"}; }),
         "frmScrapTable.Flex(0) has no column KCBFD_HWBMMX"},
        {"a key given twice", scrap([](auto& table) { table.columns[2].key = "KCBFD_HWBMMC"; }),
         "frmScrapTable.Flex(0) has two columns KCBFD_HWBMMC"},
        {"fewer columns than captions", scrap([](auto& table) { table.columns.pop_back(); }),
         "2 keys for the 3 columns of frmScrapTable.Flex(0)"},
        {"more columns than captions", scrap([](auto& table) { table.lineFormat = "|<货物编码|<货物名称"; }),
         "3 keys for the 2 columns of frmScrapTable.Flex(0)"},
        {"no column that adds a line", scrap([](auto& table) { table.columns[0].typing = OnLine; }),
         "frmScrapTable has no column in which a line is added"},
        {"a document control that the window lacks", scrap([](auto& table) { table.layout.tabOrder << "Text(1)"; }),
         "frmScrapTable has no control Text(1)"},
        {"a master control that the window lacks", goods([](auto& table) { table.tabOrder[2] = "Text(2)"; }),
         "frmGoodsTable has no control Text(2)"},
        {"more list columns than fields", goods([](auto& table) { table.fields.pop_back(); }),
         "frmGoodsTable lists 2 columns of its 1 fields"},
    };
    for (const auto& [slip, build, fault] : cases)
        EXPECT_EQ(FaultOf(build), fault) << slip;
}

TEST(WindowTable, ASlipReachesTheOperatorAsOneSentenceAndFailsTheTest)
{
    // The return type is spelled out because make_unique gives a pointer to GoodsWindow, while the
    // main window takes one to the base form.
    const auto slip = []() -> std::unique_ptr<FunctionForm> {
        auto table = GoodsTable();
        // GoodsTable() has fields 0 and 1 only, so Text(2) names no control, and the form throws
        // when the main window builds it.
        table.tabOrder << "Text(2)";
        return std::make_unique<GoodsWindow>(table);
    };
    frmMain window({{"FRMHWBM", slip}}, TAMVO_SOURCE_DIR "/PIC");
    Clerk clerk;
    window.show();
    clerk.TurnTo(window);
    // Declared outside the block, because the reporter writes into it and the checks read it after
    // the reporter is gone.
    testing::TestPartResultArray failures;
    {
        // While this object lives, failures on this thread are collected instead of failing the
        // test. The block ends before the checks below, so that those count as usual.
        const testing::ScopedFakeTestPartResultReporter intercept(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        clerk.DoubleClick(clerk.Control("fPic(0)"));
    }
    // The operator sees only the general sentence; the detail about table and control goes into
    // the test failure.
    EXPECT_EQ(clerk.Messages(), InternalFault);
    // An assertion that stops the test, because the next line reads the first failure.
    ASSERT_EQ(failures.size(), 1);
    EXPECT_THAT(failures.GetTestPartResult(0).message(), testing::HasSubstr("frmGoodsTable has no control Text(2)"));
}

/// A member of each kind that a window's table has, as a table would have them after gaining one.
template <class Header>
struct ProbeTable {
    const char* name;
    RecordSource<Header> source;
    HeaderField<Header> date;
    std::optional<HeaderChoice<Header>> choice;
    std::optional<HeaderChoice<Header>> noChoice;
    std::vector<LineColumn<typename Header::Line>> columns;
};

// The typed table is built on XsFhdh and read through DocumentHeader. Plain members have to arrive
// unchanged, and the getters and setters of the derived record have to work when they are called
// through the widened table.
TEST(WindowTable, EachMemberReachesTheTableOfTheFormThatKnowsTheRecordsByTheirBase)
{
    // clang-format off
    const ProbeTable<XsFhdh> typed{
        .name = "frmProbe",
        .source = KindOf<XsFhdhs>(" XSFHDHTYPE=2 ", &XsFhdh::SetXsFhdhType, 2),
        .date = {"退货日期:", "XSFHDHDAT", &XsFhdh::XsFhdhDat, &XsFhdh::SetXsFhdhDat},
        .choice = HeaderChoice<XsFhdh>{
            .field = {"客户:", "XSFHDH_KHCODE", &PartnerHeader::PartnerCode, &XsFhdh::SetXsFhdh_KhCode},
            .label = {660, 1185, 525, 195}, .top = 1140, .query = "SELECT KHCODE,KHNO FROM KHREC",
            .identityColumn = "KHNO", .appliedOnLeaving = true},
        .columns = {
            {"XSFHDPRICE", &XsFhd::XsFhdPrice, {&XsFhd::SetXsFhdPrice, PriceIsNoNumber}, OnLine, {"XSFHDAMT"}},
            {"XSFHDAMT",   &XsFhd::XsFhdAmt}},
    };
    // clang-format on
    const auto widened = Widened<ProbeTable<DocumentHeader>>(typed);

    EXPECT_STREQ(widened.name, "frmProbe");
    EXPECT_EQ(widened.source.records, typed.source.records);
    EXPECT_TRUE(widened.source.fill);
    XsFhdh note;
    // The kind's setter and its value 2 travel together, so the call takes only the note.
    widened.source.setKind(note);
    EXPECT_EQ(note.XsFhdhType(), 2);
    EXPECT_STREQ(widened.date.caption, "退货日期:");
    EXPECT_STREQ(widened.date.key, "XSFHDHDAT");
    // The spaces around the date test the path through the real setter: the getter gives back the
    // trimmed day.
    widened.date.feeds(note, " 2024-02-29 ");
    EXPECT_EQ(widened.date.shows(note), "2024-02-29");

    // The choice is dereferenced next, so an empty one has to stop the test here.
    ASSERT_TRUE(widened.choice);
    const auto& choice = *widened.choice;
    EXPECT_STREQ(choice.field.key, "XSFHDH_KHCODE");
    EXPECT_TRUE(choice.field.feeds);
    // Fifteen units make a pixel: 660, 1185, 525 and 195 become 44, 79, 35 and 13.
    EXPECT_EQ(choice.label.Pixels(), QRect(44, 79, 35, 13));
    EXPECT_EQ(choice.top, 1140);
    EXPECT_STREQ(choice.query, "SELECT KHCODE,KHNO FROM KHREC");
    EXPECT_STREQ(choice.identityColumn, "KHNO");
    EXPECT_TRUE(choice.appliedOnLeaving);
    // An optional member that the typed table leaves empty must stay empty and not turn into a
    // default choice.
    EXPECT_FALSE(widened.noChoice);

    ASSERT_EQ(widened.columns.size(), 2);
    // std::tie holds references, so both names refer to the columns inside widened and nothing is
    // copied.
    const auto& [price, amount] = std::tie(widened.columns[0], widened.columns[1]);
    XsFhd line;
    price.feeds(line, "12.5", NumberSyntax::Decimal);
    EXPECT_EQ(price.shows(line), "12.5");
    EXPECT_EQ(price.typing, OnLine);
    EXPECT_EQ(price.followers, QStringList{"XSFHDAMT"});
    EXPECT_STREQ(amount.key, "XSFHDAMT");
    // The amount column is given no setter, so its function must be empty after widening too, and
    // its typing stays at the default, Never.
    EXPECT_FALSE(amount.feeds);
    EXPECT_EQ(amount.typing, Never);
}

} // namespace
} // namespace tamvo::test

#include "window_table_test.moc"
