/*
 * Describes each document family as data: where its records come from, which columns its header
 * and lines have, and how each column is shown, fed and expected to read after entry and after a
 * change. The helpers at the top turn member functions of a concrete class into a Field that works
 * on a plain Record, and the family functions list these Fields. Master records are read through a
 * subselect, other columns directly. Each call builds a new Family by value from text lists that
 * are filled during start-up, so call these functions only once static initialisation is over.
 */
#include "documents/model_families.h"

#include "documents/document_line.h"
#include "documents/partner_header.h"
#include "inventory/kc_bfd.h"
#include "inventory/kc_dbd.h"
#include "inventory/kc_pdd.h"
#include "purchasing/cg_pod.h"
#include "purchasing/cg_shd.h"
#include "sales/xs_fhd.h"
#include "sales/xs_sod.h"

#include <algorithm>
#include <type_traits>

namespace tamvo::test::model {
namespace {

// The second partner is of the other kind, which any document accepts.
const QStringList Customers{"K10", "G2"};
const QStringList Suppliers{"G1", "K10"};
// Transfers gives its destination in the opposite order, so that source and destination differ
// both on entry and after the change.
const QStringList Warehouses{"成品库", "原料库"};
// The quote in D'1 would end an SQL literal if it were pasted into a statement, and 单2 needs a
// column and a connection that keep Chinese text.
const QStringList Numbers{"D'1", "单2"};
// A leap day, then a word that is no date: the date columns are expected to give back the text as
// it was typed.
const QStringList Dates{"2024-02-29", "月底"};
const QStringList DueDates{"下周一", ""};
// Percent sign, quote and question mark can each mean something in SQL, so the text survives only
// where it is passed as a value.
const QStringList Remarks{"", "100% 'ok'?"};
const QStringList Quantities{"7", "0.125"};
const QStringList Prices{"2.5", "1234567.89"};
// Quantity times price, index by index: 7 * 2.5 = 17.5 and 0.125 * 1234567.89 = 154320.98625.
// Change these together with the two lists above. The amount fields have no setter, so the figure
// must come from the record or the database.
const QStringList Amounts{"17.5", "154320.98625"};

// Owner is deduced from the getter alone, because type_identity_t keeps `feeds` out of the
// deduction. A call can therefore pass a bare setter, a setter with its refusal text in braces, or
// {} for a column that is only shown.
template <class Owner, class Result>
Field Property(const QString& column, Result (Owner::*getter)() const, std::type_identity_t<Feeds<Owner>> feeds = {},
               QStringList values = {})
{
    // Both member functions are first bound to Owner and then widened to Record, since a Field has
    // to serve the classes of all families.
    return {column, Shows<Record>(Shows<Owner>(getter)), Feeds<Record>(feeds), values};
}

// A column that holds the number of a master record, shown by that record's label. Owner comes
// from the getter and may be a base class, while the setter belongs to the concrete class; that is
// why `feeds` arrives already widened.
template <class Owner, class Master>
Field Choice(const QString& table, const QString& label, const QString& column, const Master& (Owner::*getter)() const,
             Feeds<Record> feeds, QStringList values)
{
    // For KH, CODE and XSSODH_KHNO this gives (SELECT KHCODE FROM KHREC WHERE KHNO=XSSODH_KHNO).
    // The cast in the getter is unchecked, so the record passed in must really be an Owner.
    return {QString("(SELECT %1%2 FROM %1REC WHERE %1NO=%3)").arg(table, label, column),
            [getter](const Record& record) { return (static_cast<const Owner&>(record).*getter)().Label(); }, feeds,
            values, true};
}

// Deduces the concrete class from the setter, which Choice cannot do because its own Owner is that
// of the getter.
template <class Owner>
Feeds<Record> Setter(void (Owner::*setter)(const QString&))
{
    return Feeds<Record>(Feeds<Owner>(setter));
}

// The getter is the one of PartnerHeader for every family, so only the setter tells the concrete
// header class.
template <class Owner>
Field Partner(const QString& column, void (Owner::*setter)(const QString&), QStringList codes)
{
    return Choice("KH", "CODE", column, &PartnerHeader::Kh, Setter(setter), codes);
}

template <class Owner>
Field Goods(const QString& column, void (Owner::*setter)(const QString&))
{
    return Choice("HWBM", "CODE", column, &DocumentLine::Hwbm, Setter(setter), {"B1", "A2"});
}

/// A count note counts each goods once.
template <class Owner>
Field CountedGoods(const QString& column, void (Owner::*setter)(const QString&))
{
    Field goods = Goods(column, setter);
    goods.oncePerDocument = true;
    return goods;
}

// The getter is `auto` because a warehouse may sit on a header or on a line, and a transfer line
// has two of them.
template <class Owner>
Field Warehouse(const QString& column, auto getter, void (Owner::*setter)(const QString&),
                QStringList names = Warehouses)
{
    return Choice("HWCK", "MC", column, getter, Setter(setter), names);
}

} // namespace

// Finds the first field whose column text is exactly equal. A Choice holds its whole subselect
// there, so "XSSODH_KHNO" finds the plain number, not the partner's code. An unknown column gives
// an index equal to the size, and at() then throws std::out_of_range; "CGPODH_KHNO" does so, as
// purchase orders list only the subselect. The reference points into this Side and must not
// outlive its Family.
const Field& Side::FieldOf(const QString& column) const
{
    return fields.at(std::ranges::find(fields, column, &Field::column) - fields.begin());
}

// clang-format off
Family SalesOrders()
{
    // The source is a function, so a caller can get a new one whenever it needs to. Fields without
    // values are compared with no fixed text. The quantity and amount columns follow from the line
    // prefix: XSSODQTY and XSSODAMT.
    return {"SalesOrders", [] { return Widened<RecordSource<Record>>(AllOf<XsSodhs>()); },
        {"XSSODH", {
            Property("XSSODHDOCNO",    &XsSodh::XsSodhDocno, &XsSodh::SetXsSodhDocno, Numbers),
            Property("XSSODHDAT",      &XsSodh::XsSodhDat,   &XsSodh::SetXsSodhDat,   Dates),
            Partner("XSSODH_KHNO",     &XsSodh::SetXsSodh_KhCode, Customers),
            Property("XSSODH_KHNO",    &XsSodh::XsSodh_Khno),
            Property("XSSODHSYSDAT",   &XsSodh::XsSodhSysDat),
            Property("XSSODHSYSTIME",  &XsSodh::XsSodhSysTime),
            Property("XSSODHNO",       &XsSodh::XsSodhNo)}},
        {"XSSOD", {
            Goods("XSSOD_HWBMNO",      &XsSod::SetXsSod_HwBmCode),
            Property("XSSOD_HWBMNO",   &XsSod::XsSod_HwBmno),
            Property("XSSODQTY",       &XsSod::XsSodQty,   {&XsSod::SetXsSodQty, NoNumber},   Quantities),
            Property("XSSODPRICE",     &XsSod::XsSodPrice, {&XsSod::SetXsSodPrice, NoNumber}, Prices),
            Property("XSSODAMT",       &XsSod::XsSodAmt,   {},                    Amounts),
            Property("XSSODOQTY",      &XsSod::XsSodOQty),
            Property("XSSODDDAT",      &XsSod::XsSodDDat,  &XsSod::SetXsSodDDat,  DueDates),
            Property("XSSODBZ",        &XsSod::XsSodBz,    &XsSod::SetXsSodBz,    Remarks),
            Property("XSSODSYSDAT",    &XsSod::XsSodSysDat),
            Property("XSSODSYSTIME",   &XsSod::XsSodSysTime),
            Property("XSSODNO",        &XsSod::XsSodNo)}},
        "订单日期不能为空！"};
}

Family Deliveries()
{
    // The 1 in the condition and the 1 given with the setter must agree, or a header with the
    // other type would fall outside the condition. XSFHDHTYPE has no feed and must read 1 both
    // after entry and after a change, so the type has to come from the source.
    return {"Deliveries", [] { return Widened<RecordSource<Record>>(KindOf<XsFhdhs>(" XSFHDHTYPE=1 ", &XsFhdh::SetXsFhdhType, 1)); },
        {"XSFHDH", {
            Property("XSFHDHTYPE",     &XsFhdh::XsFhdhType,  {},                      {"1", "1"}),
            Property("XSFHDHDOCNO",    &XsFhdh::XsFhdhDocno, &XsFhdh::SetXsFhdhDocno, Numbers),
            Property("XSFHDHDAT",      &XsFhdh::XsFhdhDat,   &XsFhdh::SetXsFhdhDat,   Dates),
            Partner("XSFHDH_KHNO",     &XsFhdh::SetXsFhdh_KhCode, Customers),
            Property("XSFHDH_KHNO",    &XsFhdh::XsFhdh_Khno),
            Property("XSFHDHSYSDAT",   &XsFhdh::XsFhdhSysDat),
            Property("XSFHDHSYSTIME",  &XsFhdh::XsFhdhSysTime),
            Property("XSFHDHNO",       &XsFhdh::XsFhdhNo)}},
        {"XSFHD", {
            Property("XSFHD_XSSODNO",  &XsFhd::XsFhd_XsSodno, {}, {"0", "0"}),
            Goods("XSFHD_HWBMNO",      &XsFhd::SetXsFhd_HwBmCode),
            Property("XSFHD_HWBMNO",   &XsFhd::XsFhd_HwBmno),
            Warehouse("XSFHD_HWCKNO",  &XsFhd::HwCk,       &XsFhd::SetXsFhd_HwCkMc),
            Property("XSFHD_HWCKNO",   &XsFhd::XsFhd_HwCkno),
            Property("XSFHDQTY",       &XsFhd::XsFhdQty,   {&XsFhd::SetXsFhdQty, NoNumber},   Quantities),
            Property("XSFHDPRICE",     &XsFhd::XsFhdPrice, {&XsFhd::SetXsFhdPrice, NoNumber}, Prices),
            Property("XSFHDAMT",       &XsFhd::XsFhdAmt,   {},                    Amounts),
            Property("XSFHDBZ",        &XsFhd::XsFhdBz,    &XsFhd::SetXsFhdBz,    Remarks),
            Property("XSFHDSYSDAT",    &XsFhd::XsFhdSysDat),
            Property("XSFHDSYSTIME",   &XsFhd::XsFhdSysTime),
            Property("XSFHDNO",        &XsFhd::XsFhdNo)}},
        "发货日期不能为空！"};
}

Family PurchaseOrders()
{
    // Both partner and goods are listed only through their codes here; the plain number columns
    // have no field of their own.
    return {"PurchaseOrders", [] { return Widened<RecordSource<Record>>(AllOf<CgPodhs>()); },
        {"CGPODH", {
            Property("CGPODHDOCNO",    &CgPodh::CgPodhDocno, &CgPodh::SetCgPodhDocno, Numbers),
            Property("CGPODHDAT",      &CgPodh::CgPodhDat,   &CgPodh::SetCgPodhDat,   Dates),
            Partner("CGPODH_KHNO",     &CgPodh::SetCgPodh_KhCode, Suppliers),
            Property("CGPODHSYSDAT",   &CgPodh::CgPodhSysDat),
            Property("CGPODHSYSTIME",  &CgPodh::CgPodhSysTime),
            Property("CGPODHNO",       &CgPodh::CgPodhNo)}},
        {"CGPOD", {
            Goods("CGPOD_HWBMNO",      &CgPod::SetCgPod_HwBmCode),
            Property("CGPODQTY",       &CgPod::CgPodQty,   {&CgPod::SetCgPodQty, NoNumber},   Quantities),
            Property("CGPODPRICE",     &CgPod::CgPodPrice, {&CgPod::SetCgPodPrice, NoNumber}, Prices),
            Property("CGPODAMT",       &CgPod::CgPodAmt,   {},                    Amounts),
            Property("CGPODDDAT",      &CgPod::CgPodDDat,  &CgPod::SetCgPodDDat,  DueDates),
            Property("CGPODBZ",        &CgPod::CgPodBz,    &CgPod::SetCgPodBz,    Remarks),
            Property("CGPODSYSDAT",    &CgPod::CgPodSysDat),
            Property("CGPODSYSTIME",   &CgPod::CgPodSysTime),
            Property("CGPODNO",        &CgPod::CgPodNo)}},
        "订单日期不能为空！"};
}

Family Receipts()
{
    // As with deliveries, the condition and the value for the setter name the same type, but here
    // no field shows it.
    return {"Receipts", [] { return Widened<RecordSource<Record>>(KindOf<CgShdhs>(" CgShdHTYPE=1 ", &CgShdh::SetCgShdhType, 1)); },
        {"CGSHDH", {
            Property("CGSHDHDOCNO",    &CgShdh::CgShdhDocno, &CgShdh::SetCgShdhDocno, Numbers),
            Property("CGSHDHDAT",      &CgShdh::CgShdhDat,   &CgShdh::SetCgShdhDat,   Dates),
            Partner("CGSHDH_KHNO",     &CgShdh::SetCgShdh_KhCode, Suppliers),
            Property("CGSHDHSYSDAT",   &CgShdh::CgShdhSysDat),
            Property("CGSHDHSYSTIME",  &CgShdh::CgShdhSysTime),
            Property("CGSHDHNO",       &CgShdh::CgShdhNo)}},
        {"CGSHD", {
            Goods("CGSHD_HWBMNO",      &CgShd::SetCgShd_HwBmCode),
            Warehouse("CGSHD_HWCKNO",  &CgShd::HwCk,       &CgShd::SetCgShd_HwCkMc),
            Property("CGSHDQTY",       &CgShd::CgShdQty,   {&CgShd::SetCgShdQty, NoNumber},   Quantities),
            Property("CGSHDPRICE",     &CgShd::CgShdPrice, {&CgShd::SetCgShdPrice, NoNumber}, Prices),
            Property("CGSHDAMT",       &CgShd::CgShdAmt,   {},                    Amounts),
            Property("CGSHDBZ",        &CgShd::CgShdBz,    &CgShd::SetCgShdBz,    Remarks),
            Property("CGSHDSYSDAT",    &CgShd::CgShdSysDat),
            Property("CGSHDSYSTIME",   &CgShd::CgShdSysTime)}},
        "收货日期不能为空！"};
}

// Goods move without a price, so no amount is listed. The default name KCDBDAMT is still set in
// `amount`, but FieldOf would throw for it.
Family Transfers()
{
    return {"Transfers", [] { return Widened<RecordSource<Record>>(AllOf<KcDbdhs>("")); },
        {"KCDBDH", {
            Property("KCDBDHDOCNO",    &KcDbdh::KcDbdhDocno, &KcDbdh::SetKcDbdhDocno, Numbers),
            Property("KCDBDHDAT",      &KcDbdh::KcDbdhDat,   &KcDbdh::SetKcDbdhDat,   Dates),
            Property("KCDBDHSYSDAT",   &KcDbdh::KcDbdhSysDat),
            Property("KCDBDHSYSTIME",  &KcDbdh::KcDbdhSysTime),
            Property("KCDBDHNO",       &KcDbdh::KcDbdhNo)}},
        {"KCDBD", {
            Goods("KCDBD_HWBMNO",      &KcDbd::SetKcDbd_HwBmCode),
            Warehouse("KCDBD_FROMHWCKNO", &KcDbd::FromHwCk, &KcDbd::SetKcDbd_FromHwCkMc),
            Warehouse("KCDBD_TOHWCKNO",   &KcDbd::ToHwCk,   &KcDbd::SetKcDbd_ToHwCkMc, {"原料库", "成品库"}),
            Property("KCDBDQTY",       &KcDbd::KcDbdQty, {&KcDbd::SetKcDbdQty, NoNumber}, Quantities),
            Property("KCDBDBZ",        &KcDbd::KcDbdBz,  &KcDbd::SetKcDbdBz,  Remarks),
            Property("KCDBDSYSDAT",    &KcDbd::KcDbdSysDat),
            Property("KCDBDSYSTIME",   &KcDbd::KcDbdSysTime)}},
        "调拨日期不能为空！"};
}

// The warehouse belongs to the header, so it holds for all lines of a note. A line has two
// quantities, of which only KCPDDQTY2 can be fed; KCPDDQTY1 is shown without an expected value.
Family Counts()
{
    // The last two texts replace the defaults, which would be KCPDDQTY and KCPDDAMT and match no
    // quantity field of this family. The reason is read as (SELECT HWPDRCMC FROM HWPDRCREC WHERE
    // HWPDRCNO=KCPDD_HWPDRCNO).
    return {"Counts", [] { return Widened<RecordSource<Record>>(AllOf<KcPddhs>("")); },
        {"KCPDDH", {
            Property("KCPDDHDOCNO",    &KcPddh::KcPddhDocno, &KcPddh::SetKcPddhDocno, Numbers),
            Property("KCPDDHDAT",      &KcPddh::KcPddhDat,   &KcPddh::SetKcPddhDat,   Dates),
            Warehouse("KCPDDH_HWCKNO", &KcPddh::HwCk,        &KcPddh::SetKcPddh_HwCkMc),
            Property("KCPDDH_HWCKNO",  &KcPddh::KcPddh_HwCkno),
            Property("KCPDDHSYSDAT",   &KcPddh::KcPddhSysDat),
            Property("KCPDDHSYSTIME",  &KcPddh::KcPddhSysTime),
            Property("KCPDDHNO",       &KcPddh::KcPddhNo)}},
        {"KCPDD", {
            CountedGoods("KCPDD_HWBMNO", &KcPdd::SetKcPdd_HwBmCode),
            Property("KCPDDQTY1",      &KcPdd::KcPddQty1),
            Property("KCPDDQTY2",      &KcPdd::KcPddQty2, {&KcPdd::SetKcPddQty2, NoNumber}, Quantities),
            Choice("HWPDRC", "MC", "KCPDD_HWPDRCNO", &KcPdd::HwPdRc, Setter(&KcPdd::SetKcPdd_HwPdrcMc), {"盘点误差", "自然损耗"}),
            Property("KCPDDBZ",        &KcPdd::KcPddBz,   &KcPdd::SetKcPddBz,   Remarks),
            Property("KCPDDSYSDAT",    &KcPdd::KcPddSysDat),
            Property("KCPDDSYSTIME",   &KcPdd::KcPddSysTime)}},
        "盘点日期不能为空！", "KCPDDQTY2", "KCPDDAMT2"};
}

// Built like a count, with the warehouse on the header and a reason on each line, but goods may
// repeat and the single quantity has the default name KCBFDQTY.
Family Scrap()
{
    return {"Scrap", [] { return Widened<RecordSource<Record>>(AllOf<KcBfdhs>("")); },
        {"KCBFDH", {
            Property("KCBFDHDOCNO",    &KcBfdh::KcBfdhDocno, &KcBfdh::SetKcBfdhDocno, Numbers),
            Property("KCBFDHDAT",      &KcBfdh::KcBfdhDat,   &KcBfdh::SetKcBfdhDat,   Dates),
            Warehouse("KCBFDH_HWCKNO", &KcBfdh::HwCk,        &KcBfdh::SetKcBfdh_HwCkMc),
            Property("KCBFDH_HWCKNO",  &KcBfdh::KcBfdh_HwCkno),
            Property("KCBFDHSYSDAT",   &KcBfdh::KcBfdhSysDat),
            Property("KCBFDHSYSTIME",  &KcBfdh::KcBfdhSysTime),
            Property("KCBFDHNO",       &KcBfdh::KcBfdhNo)}},
        {"KCBFD", {
            Goods("KCBFD_HWBMNO",      &KcBfd::SetKcBfd_HwBmCode),
            Property("KCBFDQTY",       &KcBfd::KcBfdQty, {&KcBfd::SetKcBfdQty, NoNumber}, Quantities),
            Choice("HWBFRC", "MC", "KCBFD_HWBFRCNO", &KcBfd::HwBfrc, Setter(&KcBfd::SetKcBfd_HwBfrcMc), {"破损", "过期"}),
            Property("KCBFDBZ",        &KcBfd::KcBfdBz,  &KcBfd::SetKcBfdBz,  Remarks),
            Property("KCBFDSYSDAT",    &KcBfd::KcBfdSysDat),
            Property("KCBFDSYSTIME",   &KcBfd::KcBfdSysTime)}},
        "报废日期不能为空！"};
}
// clang-format on

} // namespace tamvo::test::model
