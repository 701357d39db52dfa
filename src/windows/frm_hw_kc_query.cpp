/*
 * Finds stock by goods code, goods name and warehouse, and lists it in a grid. The button calls
 * RunQuery, which has BuildFilter turn the three boxes into SQL conditions and a matching list of
 * patterns, then runs one joined SELECT and copies each record into a grid row.
 */
#include "windows/frm_hw_kc_query.h"

#include "base/text.h"
#include "forms/fill_combo.h"
#include "inventory/warehouse_list.h"
#include "session/session.h"
#include "ui/placement.h"

namespace tamvo {

frmHwKcQuery::frmHwKcQuery() : FunctionForm("frmHwKcQuery", "货物库存查询", {9660, 5790})
{
    PlaceOnScreen(*this, {ToPixels(1125), ToPixels(2460)});

    auto* frame = Place<Frame>(this, "Frame", 0, {60, 30, 9465, 1665});
    PlaceLabel(frame, 0, {240, 330, 945, 195}, "货物编码:");
    mCode = Place<TextBox>(frame, "Text", 0, {1440, 270, 2925, 330});
    PlaceLabel(frame, 1, {240, 780, 945, 195}, "货物名称:");
    mName = Place<TextBox>(frame, "Text", 1, {1440, 720, 2925, 330});
    PlaceLabel(frame, 2, {660, 1185, 765, 195}, "仓库:");
    mWarehouse = Place<ComboBox>(frame, "Combo", 0, {1440, 1140, 2145, 330});
    PlaceButton(frame, 0, {5490, 270, 1515, 345}, "查询(&R)", [this] { RunQuery(); });

    // The eight captions after the empty first one follow the order of the columns that RunQuery
    // selects, since cells are filled by position.
    mResult =
        Place<Grid>(this, "Flex", 0, {60, 1860, 9435, 3795},
                    "|<仓库名称|<货物编码|<货物名称|<计量单位|>期初数量|>本期收入数量|>本期发出数量|>本期结存数量");
    mResult->WidenCol(3);
    mResult->UseSmallCaptions();
    SetTabOrder({"Text(0)", "Text(1)", "Combo(0)", "Command(0)", "Flex(0)"});
}

void frmHwKcQuery::Form_Load()
{
    Public::FillCombo(*mWarehouse, WarehouseListQuery, WarehouseListIdentity);
}

frmHwKcQuery::Filter frmHwKcQuery::BuildFilter() const
{
    Filter filter;
    // Adds a condition and its pattern together, so the question marks and the patterns stay in
    // step. A blank box adds neither, and three blank boxes list all joined stock.
    const auto match = [&filter](const char* column, const char* before, const QString& typed) {
        QString text = Trim(typed);
        if (text.isEmpty())
            return;
        // Typed wildcards keep their meaning. Naming an escape character keeps PostgreSQL from using the backslash.
        filter.conditions += QString(" AND %1 LIKE ? ESCAPE '!'").arg(column);
        // A single ! at the end of the text would escape the closing %. Doubled, A!1 typed as a
        // name becomes %A!!1%.
        filter.patterns.emplace_back(before + text.replace('!', "!!") + '%');
    };
    match("HWBMCODE", "", mCode->text());
    match("HWBMMC", "%", mName->text());
    match("HWCKMC", "", mWarehouse->currentText());
    return filter;
}

void frmHwKcQuery::RunQuery()
{
    mResult->Fill([this](std::vector<GridRow>& result) {
        const Filter filter = BuildFilter();
        const QString query = "SELECT HWCKMC,HWBMCODE,HWBMMC,HWBMDW,HWKCLQTY,HWKCIQTY,HWKCOQTY,HWKCQTY "
                              "FROM HWKCREC,HWCKREC,HWBMREC WHERE HWCKNO=HWKC_HWCKNO AND HWBMNO=HWKC_HWBMNO" +
                              filter.conditions + " ORDER BY HWCKMC,HWBMCODE";
        JxcDb::gConn->ReadEach(query, filter.patterns, [&](const Row& row) {
            QStringList cells;
            cells.reserve(mResult->LastCol());
            // A NULL still takes an empty cell, or the later values would slide under the wrong
            // captions.
            for (const Value& value : row.Fields())
                cells << (value.IsNull() ? QString() : value.Text());
            result.push_back({std::move(cells)});
        });
    });
}

} // namespace tamvo
