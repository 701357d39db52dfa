/*
 * Writes documents for the tests by calling procedures whose names join a prefix for the kind with
 * a suffix for the action. The constructor inserts the header and keeps its identity, which Add
 * puts in front of each line and Delete uses; Change and Remove go by the line's own identity
 * instead.
 */
#include "database/notes.h"

#include "schema/tables.h"

#include <QStringList>
#include <QUuid>

#include <algorithm>
#include <array>

namespace tamvo::test::notes {
namespace {

QString Prefix(Kind kind)
{
    // Indexed by Kind, so both must keep the same order; a delivery and a sales return share
    // XSFHD.
    constexpr std::array prefixes{"CGSHD", "CGSHD", "XSFHD", "XSFHD", "KCDBD", "KCPDD", "KCBFD", "XSSOD", "CGPOD"};
    return prefixes[kind];
}

bool IsShipment(Kind kind)
{
    // Holds only while the four shipment kinds come first in the enumeration.
    return kind <= SalesReturn;
}

} // namespace

Note::Note(Kind kind, Connection& connection, QString number) : mKind(kind), mConnection(&connection)
{
    if (number.isEmpty())
        number = QUuid::createUuid().toString();
    Values inputs{number, "2024-03-01"};
    // The leading 1 or 2 tells the two kinds of one prefix apart: a purchase return sends 2, then
    // its number and date.
    if (IsShipment(kind))
        inputs.insert(inputs.begin(), kind == Receipt || kind == Delivery ? 1 : 2);
    if (kind != Transfer)
        inputs.emplace_back(1); // the partner or the warehouse
    mNo = Call(Prefix(kind) + "HREC_INSERT", inputs, connection);
}

double Note::Add(const Line& line) const
{
    const Values first = IsShipment(mKind) ? Values{mNo, line.orderLine} : Values{mNo};
    return Call(Prefix(mKind) + "REC_INSERT", Inputs(first, line), *mConnection);
}

void Note::Change(double lineNo, const Line& line) const
{
    Call(Prefix(mKind) + "REC_UPDATE", Inputs({lineNo}, line), *mConnection);
}

void Note::Remove(double lineNo) const
{
    Call(Prefix(mKind) + "REC_DELETE", {lineNo}, *mConnection);
}

void Note::Delete() const
{
    Call(Prefix(mKind) + "HREC_DELETE", {mNo}, *mConnection);
}

Values Note::Inputs(Values first, const Line& line) const
{
    constexpr int reason = 1;
    if (IsShipment(mKind))
        first.insert(first.end(), {line.goods, line.warehouse, line.quantity, 0, 0});
    else if (mKind == Transfer)
        first.insert(first.end(), {line.goods, line.warehouse, line.target, line.quantity, 0, 0});
    else if (mKind == Count)
        first.insert(first.end(), {line.warehouse, line.goods, line.bookQuantity, line.quantity, 0, 0, 0, reason});
    else if (mKind == Scrap)
        first.insert(first.end(), {line.warehouse, line.goods, line.quantity, 0, 0, reason});
    else
        first.insert(first.end(), {line.goods, line.quantity, 0, 0, "2024-04-01"});
    first.emplace_back("备注");
    return first;
}

Table Everything()
{
    Table all;
    for (const schema::Table& table : schema::Tables()) {
        for (QStringList& row : Sql("SELECT * FROM " + table.name))
            all.push_back(row << table.name);
    }
    // The queries give no order, so sorting is what makes two dumps comparable; the table's name
    // at the end of each row keeps equal rows of different tables apart.
    std::ranges::sort(all);
    return all;
}

} // namespace tamvo::test::notes
