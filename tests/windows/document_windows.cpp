/*
 * Keeps what the document windows should show, accept and refuse as one table of data, and works a
 * window by that table. Small builders make the columns, the table is put together from them, and
 * Case() finds the entry for the current window by its object name. Typing a document and reading
 * its fields or stored numbers go through that entry, so a test need not know which window it
 * drives. The window must therefore be open and current before these methods are called.
 */
#include "windows/document_windows.h"

#include <QWidget>

#include <algorithm>
#include <iterator>
#include <utility>

namespace tamvo::test {
namespace {

using enum ColumnCase::Typed;

// X9 has to stay out of the seeded basic data, or the second refusal would not come.
std::vector<BadInput> Lookup(const QString& what)
{
    return {{"", what + "不能为空！"}, {"X9", "录入的" + what + "不存在！"}};
}

/// A figure's column. Words that an input method gives with pinyin left on are no number, and are refused rather than
/// read as 0.
ColumnCase Number(const QString& caption, std::array<QString, 3> samples, const BadInput& outOfRange)
{
    // 1e999 has the form of a number but exceeds a double, so it gets the range message; the words
    // are quoted back after the caption.
    return {caption,
            OnLines,
            std::move(samples),
            {outOfRange, {"1e999", "数值超出范围！"}, {"以前", caption + "不是数字：以前"}}};
}

ColumnCase Quantity(const QString& caption, const BadInput& outOfRange)
{
    // The stock figures in the table below rest on these samples: 3 and 4 are saved first, then
    // 0.5 replaces the 3.
    return Number(caption, {"3", "4", "0.5"}, outOfRange);
}

ColumnCase Price(const QString& whenNegative)
{
    return Number("单价", {"2.5", "0", "12"}, {"-1", whenNegative});
}

} // namespace

// clang-format off
const std::vector<WindowCase>& WindowCases()
{
    const ComboCase customers{{"K1", "K10"}, Lookup("客户编码")};
    const ComboCase suppliers{{"G1", "G2"}, Lookup("供应商编码")};
    const ComboCase warehouses{{"成品库", "原料库"}, Lookup("仓库")}; // by pinyin

    const ColumnCase goods {"货物编码", OnEveryRow, {"A1", "B1", "A2"}, Lookup("货物编码")};
    const ColumnCase name  {"货物名称", Nowhere,    {"螺栓", "钢板", "螺母"}};
    const ColumnCase unit  {"计量单位", Nowhere,    {"个", "张", "个"}};
    // Quantity times price, sample by sample: 3 × 2.5 = 7.5, 4 × 0 = 0 and 0.5 × 12 = 6.
    const ColumnCase amount{"金额",     Nowhere,    {"7.5", "0", "6"}};
    const ColumnCase remark{"备注",     OnLines,    {"急\t'件'", "", "改"}};

    const std::vector<ColumnCase> order{
        goods, name, unit, Quantity("数量", {"0", "订单数量必须大于零！"}), Price("订单单价不能小于零！"), amount,
        {"要求交货日期", OnLines, {"月底", "", "2024-04-01"}}, remark};
    const auto shipment = [&](const QString& orderCaption) {
        return std::vector<ColumnCase>{
            {orderCaption, Nowhere, {}}, goods, name, unit,
            {"仓库", OnEveryRow, {"原料库", "成品库", "成品库"}, Lookup("仓库")},
            Quantity("数量", {"0", "数量必须大于零！"}), Price("单价不能小于零！"), amount, remark};
    };

    // Static, so that references to an entry outlive the call. The stock rows follow from the
    // samples: a transfer's first line moves 3 of A1 from 原料库 to 成品库, giving "成品库 A1 3 0 3" and
    // "原料库 A1 0 3 -3", while its second stays within 原料库 and gives "4 4 0".
    static const std::vector<WindowCase> windows{
        {"FRMXSSOD", "XSSOD", "订单编号", "订单日期", {"订单编号", "日期", "客户名"}, customers, order, {}, {},
         {"Text(0)", "Dtp(0)", "保存", "删除行", "新增", "整单删除", "Combo(0)", "Flex(1)", "Flex(0)"}},
        {"FRMXSFHD", "XSFHD", "发货单号", "发货日期", {"发货单号", "日期", "客户名"}, customers, shipment("订单编号"),
         {"成品库 B1 0 4 -4", "原料库 A1 0 3 -3"}, {"成品库 A2 0 0.5 -0.5", "成品库 B1 0 4 -4"},
         {"Dtp(0)", "Text(0)", "整单删除", "新增", "删除行", "保存", "Combo(0)", "Flex(1)", "Flex(0)"}},
        {"FRMXSTHD", "XSFHD", "发货单号", "发货日期", {"退货单号", "日期", "客户名"}, customers, shipment("订单编号"),
         {"成品库 B1 4 0 4", "原料库 A1 3 0 3"}, {"成品库 A2 0.5 0 0.5", "成品库 B1 4 0 4"},
         {"Combo(0)", "保存", "删除行", "新增", "整单删除", "Text(0)", "Dtp(0)", "Flex(1)", "Flex(0)"}},

        {"FRMCGPOD", "CGPOD", "订单编号", "订单日期", {"采购单号", "日期", "供应商"}, suppliers, order},
        {"FRMCGSHD", "CGSHD", "收货单号", "收货日期", {"收货单号", "日期", "供应商"}, suppliers, shipment("采购单号"),
         {"成品库 B1 4 0 4", "原料库 A1 3 0 3"}, {"成品库 A2 0.5 0 0.5", "成品库 B1 4 0 4"}},
        {"FRMCGTHD", "CGSHD", "收货单号", "收货日期", {"退货单号", "日期", "供应商"}, suppliers, shipment("采购单号"),
         {"成品库 B1 0 4 -4", "原料库 A1 0 3 -3"}, {"成品库 A2 0 0.5 -0.5", "成品库 B1 0 4 -4"}},

        {"FRMKCDBD", "KCDBD", "调拨单号", "调拨日期", {"调拨单号", "日期"}, {},
         {goods, name, unit,
          {"来源仓库", OnLines, {"原料库", "原料库", "成品库"}, Lookup("来源仓库")},
          {"目的仓库", OnLines, {"成品库", "原料库", "原料库"}, Lookup("目的仓库")},
          Quantity("数量", {"0", "数量必须大于零！"}), remark},
         {"成品库 A1 3 0 3", "原料库 A1 0 3 -3", "原料库 B1 4 4 0"},
         {"成品库 A2 0 0.5 -0.5", "原料库 A2 0.5 0 0.5", "原料库 B1 4 4 0"},
         {"Text(0)", "Dtp(0)", "Flex(0)", "新增", "删除行", "整单删除", "保存", "Flex(1)"}},
        {"FRMKCPDD", "KCPDD", "盘点单号", "盘点日期", {"盘点单号", "日期", "仓库"}, warehouses,
         {goods, name, unit, {"账面数量", Nowhere, {"0", "0", "0"}}, Quantity("实盘数量", {"-1", "实盘数量不能小于零！"}),
          {"盘点差异原因", OnLines, {"盘点误差", "盘点误差", "自然损耗"}, Lookup("盘点差异原因")}, remark},
         {"成品库 A1 3 0 3", "成品库 B1 4 0 4"}, {"原料库 A2 0.5 0 0.5", "原料库 B1 4 0 4"}},
        {"FRMKCBFD", "KCBFD", "报废单号", "报废日期", {"报废单号", "日期", "仓库"}, warehouses,
         {goods, name, unit, Quantity("报废数量", {"-1", "报废数量不能小于零！"}),
          {"报废原因", OnLines, {"破损", "破损", "过期"}, Lookup("报废原因")}, remark},
         {"成品库 A1 0 3 -3", "成品库 B1 0 4 -4"}, {"原料库 A2 0 0.5 -0.5", "原料库 B1 0 4 -4"}},
    };
    return windows;
}
// clang-format on

Table WindowCase::LineGrid(std::initializer_list<Sample> lines) const
{
    Table rows;
    for (const Sample line : lines) {
        QStringList& cells = rows.emplace_back();
        for (const ColumnCase& column : columns)
            cells << column.samples.at(line);
    }
    // A list built from a size holds that many empty strings, which makes the blank entry row; two
    // lines thus give three rows.
    rows.emplace_back(std::ssize(columns));
    return rows;
}

void DocumentClerk::TypeDocument(const QString& number, std::initializer_list<Sample> lines)
{
    // Type names no control, so the number goes wherever 新增 leaves the focus.
    Press("新增");
    Type(number);
    if (Case().HasCombo())
        Fill("Combo(0)", Case().combo.items.first());
    // The last row is asked for anew each time, because typing into the entry row turns it into a
    // line and adds another below.
    for (const Sample line : lines)
        TypeLine(Lines().LastRow(), line);
}

void DocumentClerk::TypeLine(int row, Sample sample)
{
    for (const ColumnCase& column : Case().columns) {
        // Cells that the window fills in itself are skipped; the two other kinds are typed alike
        // here.
        if (column.typed != Nowhere)
            Enter(row, column.caption, column.samples.at(sample));
    }
}

void DocumentClerk::StoreDocument(const QString& number, std::initializer_list<Sample> lines)
{
    TypeDocument(number, lines);
    EXPECT_EQ(Save(), "");
}

QString DocumentClerk::Save()
{
    Press("保存");
    return Messages();
}

QString DocumentClerk::DeleteLine(int row)
{
    ClickCell(Lines(), row);
    return Confirm("删除行", "您真的要删除单据当前行吗？");
}

QString DocumentClerk::DeleteDocument()
{
    return Confirm("整单删除", "您真的要删除当前整张单据吗？");
}

QString DocumentClerk::Confirm(const QString& button, const QString& question)
{
    // The question is the first of the messages, one to a line. It is checked and cut off, so a
    // deletion without complaint returns an empty string.
    Press(button, true);
    const QString messages = Messages();
    EXPECT_EQ(messages.section('\n', 0, 0), question);
    return messages.section('\n', 1);
}

void DocumentClerk::Reopen()
{
    // The tag is taken before closing, since Case() needs the window to be there.
    const QString tag = Case().tag;
    Close();
    Open(tag);
}

const WindowCase& DocumentClerk::Case() const
{
    const auto& windows = WindowCases();
    // For a window that is not in the table the index equals the size, and at() throws instead of
    // reading past the end.
    return windows.at(std::ranges::find(windows, Window().objectName().toUpper(), &WindowCase::tag) - windows.begin());
}

QStringList DocumentClerk::Fields() const
{
    QStringList fields{Text("Text(0)"), Text("Dtp(0)")};
    if (Case().HasCombo())
        fields << Text("Combo(0)");
    return fields;
}

QStringList DocumentClerk::StoredNumbers() const
{
    QStringList numbers;
    // Both %1 take the prefix, as in "SELECT XSFHDHDOCNO FROM XSFHDHREC". Windows that share a
    // table, such as FRMXSFHD and FRMXSTHD, share these numbers too.
    for (const QStringList& row : Sql(QString("SELECT %1HDOCNO FROM %1HREC ORDER BY 1").arg(Case().table)))
        numbers << row;
    return numbers;
}

QStringList DocumentClerk::QueryStock()
{
    // Remembered so that the clerk can turn back to it; the caller's next step expects the
    // document window, not the query.
    QWidget& window = Window();
    Open("FRMHWKCQUERY");
    Press("查询");
    QStringList stock;
    for (const QStringList& row : Rows(List())) {
        // The last three cells are received, issued and balance. The opening quantity before them
        // is left out, so goods with an opening of 10 and no movement still appear, as "0 0 10".
        if (row.last(3) != QStringList{"0", "0", "0"})
            stock << (row.first(2) + row.last(3)).join(' ');
    }
    TurnTo(window);
    return stock;
}

QStringList DocumentClerk::Column(const Grid& grid, int col)
{
    QStringList cells;
    // Data rows count from 1. In a line grid the last of them is the entry row, hence the empty
    // string that ends such a column.
    for (int row = 1; row <= grid.LastRow(); ++row)
        cells << grid.Text(row, col);
    return cells;
}

} // namespace tamvo::test
