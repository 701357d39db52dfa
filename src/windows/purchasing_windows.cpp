/*
 * Describes the purchase order, receipt and return windows as tables for the DocumentForm base.
 * Orders have a header type of their own, while receipts and returns are both CgShdh documents
 * told apart by a type number. ReceiptWindow therefore builds the table for both from a TwinWindow
 * that holds just what differs. All three choose their supplier through one helper.
 */
#include "windows/purchasing_windows.h"

#include "purchasing/cg_shd.h"
#include "windows/figure_cells.h"

namespace tamvo {
namespace {

using enum Typing;

// Makes the supplier choice of a document header. Label and top are parameters because the order
// window sets them a little differently: its label is 735 wide and its top is 1170, against 765
// and 1140 for receipts and returns.
template <class Header>
HeaderChoice<Header> Supplier(const char* key, void (Header::*feeds)(const QString&), Box label, int top)
{
    // Customers and suppliers share the table KHREC, and KHTYPE=2 keeps this list to suppliers.
    // The sales windows ask for KHTYPE=1.
    return {.field = {"供应商:", key, &PartnerHeader::PartnerCode, feeds},
            .label = label,
            .top = top,
            .query = "SELECT KHCODE,KHNO FROM KHREC WHERE KHTYPE=2 ORDER BY KHCODE",
            .identityColumn = "KHNO"};
}

// clang-format off
DocumentLayout ReceiptLayout(Extent clientArea)
{
    // Receipt and return differ only in their client area, so moving the list, the frame or the
    // lines here moves them in both windows.
    return {.clientArea = clientArea,
            .list = {30, 30, 10605, 1935}, .frame = {30, 2040, 10605, 1785}, .lines = {60, 3900, 10575, 3705},
            .firstButtonTop = 180};
}

DocumentWindow<CgShdh> ReceiptWindow(const TwinWindow& twin)
{
    // The kind and the filter must name the same type, as kind 2 does with CgShdHTYPE=2, because
    // the filter selects by the field that SetCgShdhType sets. Order number and amount have no
    // setter. Quantity and price both name CGSHDAMT, the amount, as a further column.
    return {
        .name = twin.name, .caption = twin.caption, .layout = twin.layout,
        .source = KindOf<CgShdhs>(twin.filter, &CgShdh::SetCgShdhType, twin.kind),
        .listFormat = twin.listFormat,
        .number = {twin.numberCaption, "CGSHDHDOCNO", &CgShdh::CgShdhDocno, &CgShdh::SetCgShdhDocno},
        .date   = {twin.dateCaption,   "CGSHDHDAT",   &CgShdh::CgShdhDat,   &CgShdh::SetCgShdhDat},
        .choice = Supplier("CGSHDH_KHCODE", &CgShdh::SetCgShdh_KhCode, {450, 1185, 765, 195}, 1140),
        .lineFormat = "|<采购单号|<货物编码|<货物名称|<计量单位|<仓库|>数量|>单价|>金额|<备注",
        .numbers = NumberSyntax::Lenient,
        .columns = {
            {"CGSHD_CGPODDOCNO", &CgShd::OrderDocno},
            {"CGSHD_HWBMCODE",   &CgShd::GoodsCode,     &CgShd::SetCgShd_HwBmCode,                AddsLine,
                                 {"CGSHD_HWBMMC", "CGSHD_HWBMDW"}},
            {"CGSHD_HWBMMC",     &CgShd::GoodsName},
            {"CGSHD_HWBMDW",     &CgShd::GoodsUnit},
            {"CGSHD_HWCKMC",     &CgShd::WarehouseName, &CgShd::SetCgShd_HwCkMc,                  OnAnyRow},
            {"CGSHDQTY",         &CgShd::CgShdQty,      {&CgShd::SetCgShdQty, QtyIsNoNumber},     OnLine, {"CGSHDAMT"}},
            {"CGSHDPRICE",       &CgShd::CgShdPrice,    {&CgShd::SetCgShdPrice, PriceIsNoNumber}, OnLine, {"CGSHDAMT"}},
            {"CGSHDAMT",         &CgShd::CgShdAmt},
            {"CGSHDBZ",          &CgShd::CgShdBz,       &CgShd::SetCgShdBz,                       OnLine}},
    };
}

} // namespace

// An order line carries a required delivery date and no warehouse; the warehouse first appears on
// the receipt line. Frame and buttons sit differently from the receipt layout, so the layout is
// written out here.
frmCgPod::frmCgPod() : DocumentForm(DocumentWindow<CgPodh>{
    .name = "frmCgPod", .caption = "采购订单",
    .layout = {
        .clientArea = {10680, 7695},
        .list = {60, 30, 10605, 1935}, .frame = {30, 2010, 10605, 1845}, .lines = {60, 3900, 10545, 3705},
        .firstButtonTop = 210},
    .source = AllOf<CgPodhs>(),
    .listFormat = "|<采购单号|<日期|<供应商",
    .number = {"采购单号:", "CgPodHDOCNO", &CgPodh::CgPodhDocno, &CgPodh::SetCgPodhDocno},
    .date   = {"下单日期:", "CgPodHDAT",   &CgPodh::CgPodhDat,   &CgPodh::SetCgPodhDat},
    .choice = Supplier("CgPodH_KHCODE", &CgPodh::SetCgPodh_KhCode, {450, 1185, 735, 195}, 1170),
    .lineFormat = "|<货物编码|<货物名称|<计量单位|>数量|>单价|>金额|<要求交货日期|<备注",
    .numbers = NumberSyntax::Lenient,
    .columns = {
        {"CgPod_HWBMCODE", &CgPod::GoodsCode,  &CgPod::SetCgPod_HwBmCode,                AddsLine,
                           {"CgPod_HWBMMC", "CgPod_HWBMDW"}},
        {"CgPod_HWBMMC",   &CgPod::GoodsName},
        {"CgPod_HWBMDW",   &CgPod::GoodsUnit},
        {"CgPodQTY",       &CgPod::CgPodQty,   {&CgPod::SetCgPodQty, QtyIsNoNumber},     OnLine, {"CgPodAMT"}},
        {"CgPodPRICE",     &CgPod::CgPodPrice, {&CgPod::SetCgPodPrice, PriceIsNoNumber}, OnLine, {"CgPodAMT"}},
        {"CgPodAMT",       &CgPod::CgPodAmt},
        {"CgPodDDAT",      &CgPod::CgPodDDat,  &CgPod::SetCgPodDDat,                     OnLine},
        {"CgPodBZ",        &CgPod::CgPodBz,    &CgPod::SetCgPodBz,                       OnLine}},
}) {}

frmCgShd::frmCgShd() : DocumentForm(ReceiptWindow({
    .name = "frmCgShd", .caption = "采购收货单", .kind = 1, .filter = " CgShdHTYPE=1 ",
    .listFormat = "|<收货单号|<日期|<供应商", .numberCaption = "收货单号:", .dateCaption = "收货日期:",
    .layout = ReceiptLayout({10710, 7725}),
})) {}

// Columns, setters and number syntax come from ReceiptWindow, so a change made there for receipts
// reaches returns too.
frmCgThd::frmCgThd() : DocumentForm(ReceiptWindow({
    .name = "frmCgThd", .caption = "采购退货单", .kind = 2, .filter = " CgShdHTYPE=2 ",
    .listFormat = "|<退货单号|<日期|<供应商", .numberCaption = "退货单号:", .dateCaption = "退货日期:",
    .layout = ReceiptLayout({10680, 7650}),
})) {}
// clang-format on

} // namespace tamvo
