/*
 * Describes the sales order, delivery and return windows as tables for the DocumentForm base.
 * Deliveries and returns are both XsFhdh documents, so DeliveryWindow builds their common table,
 * and kind and filter tell them apart. Unlike the purchasing and inventory windows, these read
 * figures with the decimal syntax and spell out their tab order.
 */
#include "windows/sales_windows.h"

#include "sales/xs_fhd.h"
#include "windows/figure_cells.h"

namespace tamvo {
namespace {

using enum Typing;

// Makes the customer choice of a document header. Only the top varies between the sales windows,
// 1170 for orders and 1140 for deliveries and returns, so the label's place is fixed here.
template <class Header>
HeaderChoice<Header> Customer(const char* key, void (Header::*feeds)(const QString&), int top)
{
    // KHTYPE=1 keeps suppliers, which lie in the same table, out of the list. The list is sorted
    // by KHCODE, while KHNO is the identity column.
    return {.field = {"客户:", key, &PartnerHeader::PartnerCode, feeds},
            .label = {660, 1185, 525, 195},
            .top = top,
            .query = "SELECT KHCODE,KHNO FROM KHREC WHERE KHTYPE=1 ORDER BY KHCODE",
            .identityColumn = "KHNO"};
}

// clang-format off
DocumentWindow<XsFhdh> DeliveryWindow(const TwinWindow& twin)
{
    // With the decimal syntax a blank ends the figure: "1 2" reads as 1, where the lenient syntax
    // gives 12. "&H1f" counts as no number here but reads as 31 there. Changing the syntax would
    // thus change what the same typing stores. The warehouse is the one column marked OnAnyRow,
    // and the order number, goods name, unit and amount have no setter.
    return {
        .name = twin.name, .caption = twin.caption, .layout = twin.layout,
        .source = KindOf<XsFhdhs>(twin.filter, &XsFhdh::SetXsFhdhType, twin.kind),
        .listFormat = twin.listFormat,
        .number = {twin.numberCaption, "XSFHDHDOCNO", &XsFhdh::XsFhdhDocno, &XsFhdh::SetXsFhdhDocno},
        .date   = {twin.dateCaption,   "XSFHDHDAT",   &XsFhdh::XsFhdhDat,   &XsFhdh::SetXsFhdhDat},
        .choice = Customer("XSFHDH_KHCODE", &XsFhdh::SetXsFhdh_KhCode, 1140),
        .lineFormat = "|<订单编号|<货物编码|<货物名称|<计量单位|<仓库|>数量|>单价|>金额|<备注",
        .numbers = NumberSyntax::Decimal,
        .columns = {
            {"XSFHD_XSSODDOCNO", &XsFhd::OrderDocno},
            {"XSFHD_HWBMCODE",   &XsFhd::GoodsCode,     &XsFhd::SetXsFhd_HwBmCode,                AddsLine,
                                 {"XSFHD_HWBMMC", "XSFHD_HWBMDW"}},
            {"XSFHD_HWBMMC",     &XsFhd::GoodsName},
            {"XSFHD_HWBMDW",     &XsFhd::GoodsUnit},
            {"XSFHD_HWCKMC",     &XsFhd::WarehouseName, &XsFhd::SetXsFhd_HwCkMc,                  OnAnyRow},
            {"XSFHDQTY",         &XsFhd::XsFhdQty,      {&XsFhd::SetXsFhdQty, QtyIsNoNumber},     OnLine, {"XSFHDAMT"}},
            {"XSFHDPRICE",       &XsFhd::XsFhdPrice,    {&XsFhd::SetXsFhdPrice, PriceIsNoNumber}, OnLine, {"XSFHDAMT"}},
            {"XSFHDAMT",         &XsFhd::XsFhdAmt},
            {"XSFHDBZ",          &XsFhd::XsFhdBz,       &XsFhd::SetXsFhdBz,                       OnLine}},
    };
}

} // namespace

// The tab order names each control by kind and index, so a misspelt or renumbered name would no
// longer point at its control. The three sales windows list the same nine names and all end with
// Flex(1) and Flex(0), but each begins differently; here the number comes first, then the date.
frmXsSod::frmXsSod() : DocumentForm(DocumentWindow<XsSodh>{
    .name = "frmXsSod", .caption = "销售订单",
    .layout = {
        .clientArea = {10800, 7695},
        .list = {90, 60, 10605, 1935}, .frame = {60, 2040, 10605, 1845}, .lines = {90, 3930, 10545, 3705},
        .firstButtonTop = 210,
        .tabOrder = {"Text(0)", "Dtp(0)", "Command(3)", "Command(2)", "Command(0)", "Command(1)", "Combo(0)",
                     "Flex(1)", "Flex(0)"}},
    .source = AllOf<XsSodhs>(),
    .listFormat = "|<订单编号|<日期|<客户名",
    .number = {"订单编号:", "XSSODHDOCNO", &XsSodh::XsSodhDocno, &XsSodh::SetXsSodhDocno},
    .date   = {"订单日期:", "XSSODHDAT",   &XsSodh::XsSodhDat,   &XsSodh::SetXsSodhDat},
    .choice = Customer("XSSODH_KHCODE", &XsSodh::SetXsSodh_KhCode, 1170),
    .lineFormat = "|<货物编码|<货物名称|<计量单位|>数量|>单价|>金额|<要求交货日期|<备注",
    .numbers = NumberSyntax::Decimal,
    .columns = {
        {"XSSOD_HWBMCODE", &XsSod::GoodsCode,  &XsSod::SetXsSod_HwBmCode,                AddsLine,
                           {"XSSOD_HWBMMC", "XSSOD_HWBMDW"}},
        {"XSSOD_HWBMMC",   &XsSod::GoodsName},
        {"XSSOD_HWBMDW",   &XsSod::GoodsUnit},
        {"XSSODQTY",       &XsSod::XsSodQty,   {&XsSod::SetXsSodQty, QtyIsNoNumber},     OnLine, {"XSSODAMT"}},
        {"XSSODPRICE",     &XsSod::XsSodPrice, {&XsSod::SetXsSodPrice, PriceIsNoNumber}, OnLine, {"XSSODAMT"}},
        {"XSSODAMT",       &XsSod::XsSodAmt},
        {"XSSODDDAT",      &XsSod::XsSodDDat,  &XsSod::SetXsSodDDat,                     OnLine},
        {"XSSODBZ",        &XsSod::XsSodBz,    &XsSod::SetXsSodBz,                       OnLine}},
}) {}

frmXsFhd::frmXsFhd() : DocumentForm(DeliveryWindow({
    .name = "frmXsFhd", .caption = "销售发货单", .kind = 1, .filter = " XSFHDHTYPE=1 ",
    .listFormat = "|<发货单号|<日期|<客户名", .numberCaption = "发货单号:", .dateCaption = "发货日期:",
    .layout = {
        .clientArea = {10725, 7755},
        .list = {30, 30, 10605, 1935}, .frame = {30, 2040, 10605, 1785}, .lines = {60, 3900, 10575, 3705},
        .firstButtonTop = 180,
        .tabOrder = {"Dtp(0)", "Text(0)", "Command(1)", "Command(0)", "Command(2)", "Command(3)", "Combo(0)",
                     "Flex(1)", "Flex(0)"}},
})) {}

// Returns use the same columns and setters as deliveries, so a column added to DeliveryWindow also
// needs to make sense here. The tab order begins with the customer box and reaches number and date
// only after the four buttons.
frmXsThd::frmXsThd() : DocumentForm(DeliveryWindow({
    .name = "frmXsThd", .caption = "销售退货单", .kind = 2, .filter = " XSFHDHTYPE=2 ",
    .listFormat = "|<退货单号|<日期|<客户名", .numberCaption = "退货单号:", .dateCaption = "退货日期:",
    .layout = {
        .clientArea = {10755, 7680},
        .list = {60, 30, 10605, 1935}, .frame = {60, 2040, 10605, 1785}, .lines = {90, 3900, 10575, 3705},
        .firstButtonTop = 180,
        .tabOrder = {"Combo(0)", "Command(3)", "Command(2)", "Command(0)", "Command(1)", "Text(0)", "Dtp(0)",
                     "Flex(1)", "Flex(0)"}},
})) {}
// clang-format on

} // namespace tamvo
