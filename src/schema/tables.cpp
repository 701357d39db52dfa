/*
 * Holds the database description as one constant list, looked up by table name, column role or
 * column name. The small functions at the top fix a column's type, role and target, and the role
 * decides whether the procedures take the column, return it or leave it to the database. `Master`
 * and `Document` add the closing columns, so that the identity stands last, where
 * `Table::Identity` looks for it.
 */
#include "schema/tables.h"

#include <QSet>

#include <algorithm>
#include <stdexcept>

namespace tamvo::schema {
namespace {

// clang-format off
Column Text(const char* name)                         { return {name, Type::Text}; }
// The braces fill `Column` by position, so an empty `refersTo` has to stand between the role and
// the refusal.
Column Key(const char* name, const char* refusal)     { return {name, Type::Key, Role::Value, {}, refusal}; }
Column Flag(const char* name)                         { return {name, Type::Flag}; }
// `IsUpdated` is false for this role, so the kind is settled by the insert.
Column Kind(const char* name)                         { return {name, Type::Flag, Role::Kind}; }
Column Number(const char* name)                       { return {name, Type::Number}; }
// `SignedQuantity` needs this role on lines that move stock without an adjustment; order lines,
// which move none, hold theirs as a plain `Number`.
Column Quantity(const char* name)                     { return {name, Type::Number, Role::Quantity}; }
Column Price(const char* name)                        { return {name, Type::Number, Role::Price}; }
Column Book(const char* name)                         { return {name, Type::Number, Role::Book}; }
Column BookAmount(const char* name)                   { return {name, Type::Number, Role::BookAmount}; }
Column Counted(const char* name)                      { return {name, Type::Number, Role::Counted}; }
// The role lies past `OrderLine`, so neither insert nor update takes it; `FollowOrders` adds to
// it.
Column Fulfilled(const char* name)                    { return {name, Type::Figure, Role::Fulfilled}; }
Column Adjustment(const char* name)                   { return {name, Type::Figure, Role::Adjustment}; }
Column Stock(const char* name)                        { return {name, Type::Figure, Role::Stock}; }
Column Reference(const char* name, const char* table) { return {name, Type::Identity, Role::Reference, table}; }
Column Header(const char* name, const char* table)    { return {name, Type::Identity, Role::Header, table}; }
// 0 stands for no order, which a foreign key would refuse, so `IsForeignKey` leaves this role out.
Column OrderLine(const char* name, const char* table) { return {name, Type::Identity, Role::OrderLine, table}; }
Column Goods(const char* name)                        { return {name, Type::Identity, Role::Goods, "HWBMREC"}; }
// The role stays `Reference`, and a transfer line has two such warehouses; `flow` tells them
// apart, and `CountedWarehouse` searches for the +1.
Column Into(const char* name)                         { return {name, Type::Identity, Role::Reference, "HWCKREC", {}, +1}; }
Column OutOf(const char* name)                        { return {name, Type::Identity, Role::Reference, "HWCKREC", {}, -1}; }
// clang-format on

Column Named(Column column)
{
    // Wraps a `Key` or a `Text` alike, and sets only the mark that `IsNameColumn` collects.
    column.isName = true;
    return column;
}

/// The table <prefix>REC, ending in its identity <prefix>NO.
Table Master(const QString& prefix, std::vector<Column> columns)
{
    // "HWBM" gives the table HWBMREC with the identity HWBMNO. No column may follow this one,
    // because `Identity` returns the last.
    columns.push_back({prefix + "NO", Type::Identity, Role::Identity});
    return {prefix + "REC", std::move(columns)};
}

/// A table of headers or lines: like a master table, with the entry date and time before the identity.
Table Document(const QString& prefix, std::vector<Column> columns)
{
    // Both have to go in before `Master` adds the identity. "XSSOD" ends in XSSODSYSDAT,
    // XSSODSYSTIME and XSSODNO, the three columns that its insert returns.
    columns.push_back({prefix + "SYSDAT", Type::Text, Role::EntryDate});
    columns.push_back({prefix + "SYSTIME", Type::Text, Role::EntryTime});
    return Master(prefix, std::move(columns));
}

} // namespace

const std::vector<Table>& Tables()
{
    // A new table goes after those it refers to, and a new column's place sets its parameter's
    // place. The stock table is written out without `Master`, because warehouse and goods identify
    // its rows; `Identity` must not be asked of it, as it would return HWKCQTY. The list is built
    // at the first call and never changes, so pointers and references into it stay valid.
    static const std::vector<Table> tables{
        // Basic data
        Master("HWBM",
               {Key("HWBMCODE", "货物编码已经存在！"), Named(Text("HWBMMC")), Text("HWBMDW"), Flag("HWBMISSTOP")}),
        Master("HWCK", {Named(Key("HWCKMC", "仓库名称已经存在！")), Flag("HWCKISSTOP")}),
        Master("HWPDRC", {Named(Key("HWPDRCMC", "盘点原因名称已经存在！")), Flag("HWPDRCISSTOP")}),
        Master("HWBFRC", {Named(Key("HWBFRCMC", "报废原因名称已经存在！")), Flag("HWBFRCISSTOP")}),
        Master("KH", {Kind("KHTYPE"), Key("KHCODE", "客户或供应商编码已经存在！"),
                      Named(Key("KHMC", "客户或供应商名称已经存在！")), Text("KHTEL"), Text("KHFAX"), Text("KHEMAIL"),
                      Text("KHWWW"), Text("KHADD"), Text("KHPCODE"), Text("KHLINKMAN"), Flag("KHISSTOP")}),

        // Stock: opening quantity, received, issued and balance for each warehouse and goods
        {"HWKCREC",
         {Reference("HWKC_HWCKNO", "HWCKREC"), Goods("HWKC_HWBMNO"), Stock("HWKCLQTY"), Stock("HWKCIQTY"),
          Stock("HWKCOQTY"), Stock("HWKCQTY")}},

        // Sales orders
        Document("XSSODH",
                 {Key("XSSODHDOCNO", "订单编号已经存在！"), Text("XSSODHDAT"), Reference("XSSODH_KHNO", "KHREC")}),
        Document("XSSOD",
                 {Header("XSSOD_XSSODHNO", "XSSODHREC"), Goods("XSSOD_HWBMNO"), Number("XSSODQTY"), Price("XSSODPRICE"),
                  Number("XSSODAMT"), Fulfilled("XSSODOQTY"), Text("XSSODDDAT"), Text("XSSODBZ")}),

        // Sales deliveries and returns
        Document("XSFHDH", {Kind("XSFHDHTYPE"), Key("XSFHDHDOCNO", "发货单号已经存在！"), Text("XSFHDHDAT"),
                            Reference("XSFHDH_KHNO", "KHREC")}),
        Document("XSFHD", {Header("XSFHD_XSFHDHNO", "XSFHDHREC"), OrderLine("XSFHD_XSSODNO", "XSSODREC"),
                           Goods("XSFHD_HWBMNO"), OutOf("XSFHD_HWCKNO"), Quantity("XSFHDQTY"), Price("XSFHDPRICE"),
                           Number("XSFHDAMT"), Text("XSFHDBZ")}),

        // Purchase orders
        Document("CGPODH",
                 {Key("CGPODHDOCNO", "订单编号已经存在！"), Text("CGPODHDAT"), Reference("CGPODH_KHNO", "KHREC")}),
        Document("CGPOD",
                 {Header("CGPOD_CGPODHNO", "CGPODHREC"), Goods("CGPOD_HWBMNO"), Number("CGPODQTY"), Price("CGPODPRICE"),
                  Number("CGPODAMT"), Fulfilled("CGPODIQTY"), Text("CGPODDDAT"), Text("CGPODBZ")}),

        // Purchase receipts and returns
        Document("CGSHDH", {Kind("CGSHDHTYPE"), Key("CGSHDHDOCNO", "收货单号已经存在！"), Text("CGSHDHDAT"),
                            Reference("CGSHDH_KHNO", "KHREC")}),
        Document("CGSHD", {Header("CGSHD_CGSHDHNO", "CGSHDHREC"), OrderLine("CGSHD_CGPODNO", "CGPODREC"),
                           Goods("CGSHD_HWBMNO"), Into("CGSHD_HWCKNO"), Quantity("CGSHDQTY"), Price("CGSHDPRICE"),
                           Number("CGSHDAMT"), Text("CGSHDBZ")}),

        // Transfers
        Document("KCDBDH", {Key("KCDBDHDOCNO", "调拨单号已经存在！"), Text("KCDBDHDAT")}),
        Document("KCDBD", {Header("KCDBD_KCDBDHNO", "KCDBDHREC"), Goods("KCDBD_HWBMNO"), OutOf("KCDBD_FROMHWCKNO"),
                           Into("KCDBD_TOHWCKNO"), Quantity("KCDBDQTY"), Price("KCDBDPRICE"), Number("KCDBDAMT"),
                           Text("KCDBDBZ")}),

        // Counts. A line keeps its own copy of the warehouse, so that it knows where to undo its adjustment.
        Document("KCPDDH",
                 {Key("KCPDDHDOCNO", "盘点单号已经存在！"), Text("KCPDDHDAT"), Reference("KCPDDH_HWCKNO", "HWCKREC")}),
        Document("KCPDD",
                 {Header("KCPDD_KCPDDHNO", "KCPDDHREC"), Into("KCPDD_HWCKNO"), Goods("KCPDD_HWBMNO"), Book("KCPDDQTY1"),
                  Counted("KCPDDQTY2"), Price("KCPDDPRICE"), BookAmount("KCPDDAMT1"), Number("KCPDDAMT2"),
                  Reference("KCPDD_HWPDRCNO", "HWPDRCREC"), Text("KCPDDBZ"), Adjustment("KCPDDADJQTY")}),

        // Scrap
        Document("KCBFDH",
                 {Key("KCBFDHDOCNO", "报废单号已经存在！"), Text("KCBFDHDAT"), Reference("KCBFDH_HWCKNO", "HWCKREC")}),
        Document("KCBFD", {Header("KCBFD_KCBFDHNO", "KCBFDHREC"), OutOf("KCBFD_HWCKNO"), Goods("KCBFD_HWBMNO"),
                           Quantity("KCBFDQTY"), Price("KCBFDPRICE"), Number("KCBFDAMT"),
                           Reference("KCBFD_HWBFRCNO", "HWBFRCREC"), Text("KCBFDBZ")}),
    };
    return tables;
}

const Table& TableNamed(const QString& name)
{
    // The comparison minds letter case, unlike `IsNameColumn`, so a name has to be given as the
    // list spells it.
    const auto found = std::ranges::find(Tables(), name, &Table::name);
    if (found == Tables().end())
        throw std::logic_error("no table is named " + name.toStdString());
    return *found;
}

bool IsNameColumn(QStringView column)
{
    static const QSet<QString> names = [] {
        QSet<QString> found;
        for (const Table& table : Tables()) {
            for (const Column& each : table.columns) {
                if (each.isName)
                    found.insert(each.name);
            }
        }
        return found;
    }();
    // The list spells its names in capitals, so raising the given name is enough: "hwbmmc" finds
    // HWBMMC. A column described in small letters would never be found.
    return names.contains(column.toString().toUpper());
}

const Column* Table::Find(Role role) const
{
    // Where a role occurs twice the earlier column wins: for a transfer line `Reference` gives
    // KCDBD_FROMHWCKNO, not the receiving warehouse.
    const auto found = std::ranges::find(columns, role, &Column::role);
    return found == columns.end() ? nullptr : &*found;
}

const Column& Table::Need(Role role) const
{
    if (const Column* found = Find(role))
        return *found;
    // The role appears as its number in the enumeration, counted from 0: asking KCPDDREC for a
    // `Quantity` reports role 3.
    throw std::logic_error(QString("%1 has no column of role %2").arg(name).arg(static_cast<int>(role)).toStdString());
}

} // namespace tamvo::schema
