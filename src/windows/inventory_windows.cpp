/*
 * Describes the transfer, count and scrap windows as tables of captions, keys, getters and
 * setters, and hands each table to the DocumentForm base. The header type given to DocumentWindow
 * ties a table to its documents, and the columns work on the lines of such a document. Count and
 * scrap choose one warehouse for the whole document through a shared helper, while a transfer
 * names a source and a target warehouse on each line. In each table the entries of columns stand
 * in the order of the captions in lineFormat, so a new column needs both, at the same place.
 */
#include "windows/inventory_windows.h"

#include "inventory/kc_bfd.h"
#include "inventory/kc_dbd.h"
#include "inventory/kc_pdd.h"
#include "inventory/warehouse_list.h"
#include "windows/figure_cells.h"

namespace tamvo {
namespace {

using enum Typing;

// Makes the warehouse choice for a header that takes one warehouse. The getter comes from
// WarehouseHeader for each such header, while the key and the setter are the document's own and
// are passed in. Place and caption are fixed here, so a change moves the box in both the count and
// the scrap window.
template <class Header>
HeaderChoice<Header> Warehouse(const char* key, void (Header::*feeds)(const QString&))
{
    // The query and the identity column are the ones that fill the warehouse box of the stock
    // query window, so the two lists stay alike.
    return {.field = {"仓库:", key, &WarehouseHeader::WarehouseName, feeds},
            .label = {660, 1185, 765, 195},
            .top = 1140,
            .query = WarehouseListQuery,
            .identityColumn = WarehouseListIdentity,
            .appliedOnLeaving = true};
}

} // namespace

// clang-format off
frmKcDbd::frmKcDbd() : DocumentForm(DocumentWindow<KcDbdh>{
    .name = "frmKcDbd", .caption = "库存调拨单",
    .layout = {
        .clientArea = {10680, 7755},
        .list = {30, 60, 10605, 1935}, .frame = {30, 2070, 10605, 1785}, .lines = {60, 3930, 10575, 3705},
        .firstButtonTop = 180},
    .source = AllOf<KcDbdhs>(),
    .listFormat = "|<调拨单号|<日期",
    .number = {"调拨单号:", "KCDBDHDOCNO", &KcDbdh::KcDbdhDocno, &KcDbdh::SetKcDbdhDocno},
    .date   = {"调拨日期:", "KCDBDHDAT",   &KcDbdh::KcDbdhDat,   &KcDbdh::SetKcDbdhDat},
    .lineFormat = "|<货物编码|<货物名称|<计量单位|<来源仓库|<目的仓库|>数量|<备注",
    .numbers = NumberSyntax::Lenient,
    .columns = {
        {"KCDBD_HWBMCODE",   &KcDbd::GoodsCode,  &KcDbd::SetKcDbd_HwBmCode,            AddsLine,
                             {"KCDBD_HWBMMC", "KCDBD_HWBMDW"}},
        {"KCDBD_HWBMMC",     &KcDbd::GoodsName},
        {"KCDBD_HWBMDW",     &KcDbd::GoodsUnit},
        {"KCDBD_FROMHWCKMC", &KcDbd::SourceName, &KcDbd::SetKcDbd_FromHwCkMc,          OnLine},
        {"KCDBD_TOHWCKMC",   &KcDbd::TargetName, &KcDbd::SetKcDbd_ToHwCkMc,            OnLine},
        {"KCDBDQTY",         &KcDbd::KcDbdQty,   {&KcDbd::SetKcDbdQty, QtyIsNoNumber}, OnLine},
        {"KCDBDBZ",          &KcDbd::KcDbdBz,    &KcDbd::SetKcDbdBz,                   OnLine}},
}) {}

// The book quantity KCPDDQTY1 has a getter but no setter, as have the goods name and unit, and the
// goods code names all three beside its own setter. Only the counted quantity KCPDDQTY2 takes a
// figure, and its refusal text carries that column's caption, 实盘数量.
frmKcPdd::frmKcPdd() : DocumentForm(DocumentWindow<KcPddh>{
    .name = "frmKcPdd", .caption = "库存盘点单",
    .layout = {
        .clientArea = {10710, 7680},
        .list = {60, 30, 10605, 1935}, .frame = {60, 2040, 10605, 1785}, .lines = {90, 3900, 10575, 3705},
        .firstButtonTop = 180},
    .source = AllOf<KcPddhs>(),
    .listFormat = "|<盘点单号|<日期|<仓库",
    .number = {"盘点单号:", "KCPDDHDOCNO", &KcPddh::KcPddhDocno, &KcPddh::SetKcPddhDocno},
    .date   = {"盘点日期:", "KCPDDHDAT",   &KcPddh::KcPddhDat,   &KcPddh::SetKcPddhDat},
    .choice = Warehouse("KCPDDH_HWCKMC", &KcPddh::SetKcPddh_HwCkMc),
    .lineFormat = "|<货物编码|<货物名称|<计量单位|>账面数量|>实盘数量|<盘点差异原因|<备注",
    .numbers = NumberSyntax::Lenient,
    .columns = {
        {"KCPDD_HWBMCODE", &KcPdd::GoodsCode,  &KcPdd::SetKcPdd_HwBmCode,                    AddsLine,
                           {"KCPDD_HWBMMC", "KCPDD_HWBMDW", "KCPDDQTY1"}},
        {"KCPDD_HWBMMC",   &KcPdd::GoodsName},
        {"KCPDD_HWBMDW",   &KcPdd::GoodsUnit},
        {"KCPDDQTY1",      &KcPdd::KcPddQty1},
        {"KCPDDQTY2",      &KcPdd::KcPddQty2,  {&KcPdd::SetKcPddQty2, CountedQtyIsNoNumber}, OnLine},
        {"KCPDD_HWPDRCMC", &KcPdd::ReasonName, &KcPdd::SetKcPdd_HwPdrcMc,                    OnLine},
        {"KCPDDBZ",        &KcPdd::KcPddBz,    &KcPdd::SetKcPddBz,                           OnLine}},
}) {}

// One warehouse in the header serves all lines, so the columns hold none. The lenient number
// syntax ignores blanks inside a figure: "1 2" reads as 12, and "1, 000" as 1000.
frmKcbfd::frmKcbfd() : DocumentForm(DocumentWindow<KcBfdh>{
    .name = "frmKcbfd", .caption = "库存报废单",
    .layout = {
        .clientArea = {10695, 7680},
        .list = {30, 30, 10605, 1935}, .frame = {30, 2040, 10605, 1785}, .lines = {60, 3900, 10575, 3705},
        .firstButtonTop = 180},
    .source = AllOf<KcBfdhs>(),
    .listFormat = "|<报废单号|<日期|<仓库",
    .number = {"报废单号:", "KCBFDHDOCNO", &KcBfdh::KcBfdhDocno, &KcBfdh::SetKcBfdhDocno},
    .date   = {"报废日期:", "KCBFDHDAT",   &KcBfdh::KcBfdhDat,   &KcBfdh::SetKcBfdhDat},
    .choice = Warehouse("KCBFDH_HWCKMC", &KcBfdh::SetKcBfdh_HwCkMc),
    .lineFormat = "|<货物编码|<货物名称|<计量单位|>报废数量|<报废原因|<备注",
    .numbers = NumberSyntax::Lenient,
    .columns = {
        {"KCBFD_HWBMCODE", &KcBfd::GoodsCode,  &KcBfd::SetKcBfd_HwBmCode,                    AddsLine,
                           {"KCBFD_HWBMMC", "KCBFD_HWBMDW"}},
        {"KCBFD_HWBMMC",   &KcBfd::GoodsName},
        {"KCBFD_HWBMDW",   &KcBfd::GoodsUnit},
        {"KCBFDQTY",       &KcBfd::KcBfdQty,   {&KcBfd::SetKcBfdQty, ScrappedQtyIsNoNumber}, OnLine},
        {"KCBFD_HWBFRCMC", &KcBfd::ReasonName, &KcBfd::SetKcBfd_HwBfrcMc,                    OnLine},
        {"KCBFDBZ",        &KcBfd::KcBfdBz,    &KcBfd::SetKcBfdBz,                           OnLine}},
}) {}
// clang-format on

} // namespace tamvo
