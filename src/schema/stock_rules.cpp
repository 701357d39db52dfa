/*
 * Builds the SQL that carries document lines into the stock table and the order lines. `Post` and
 * `Unpost` differ only in the sign they give to `Book`, which lists the lines' movements with
 * `Moves`, sums them with `Totals` and adds them to the stock rows. These statements read the
 * stored lines, so an update has to unpost while the old values stand and post once the new ones
 * are stored. `CountFigure` works out what a count line stores; its adjustment is the quantity
 * that posting moves.
 */
#include "schema/stock_rules.h"

#include <algorithm>
#include <stdexcept>

namespace tamvo::schema {
namespace {

/// A stock row's balance: opening, plus received, less issued. `row` names the row where a statement has two.
QString Balance(const QString& row = {})
{
    // A null figure counts as zero: opening 10, received 5 and a null issue give 15. The sum has
    // no parentheses, so callers may only add to it or subtract from it.
    return QString("COALESCE(%1HWKCLQTY, 0) + COALESCE(%1HWKCIQTY, 0) - COALESCE(%1HWKCOQTY, 0)").arg(row);
}

/// The quantity that a line moves, negative on a return.
QString SignedQuantity(const Dialect& sql, const Table& lines)
{
    // An adjustment already has its sign: counting 8 where the book has 10 gives -2, which
    // `Totals` counts as 2 issued.
    if (const Column* adjustment = lines.Find(Role::Adjustment))
        return adjustment->name;

    QString quantity = sql.Exact(lines.Need(Role::Quantity).name);
    const Column& header = lines.Need(Role::Header);
    const Table& headers = TableNamed(header.refersTo);
    if (const Column* kind = headers.Find(Role::Kind)) {
        // The header's kind turns a return round: 5 returned is -5 here, and the minus that
        // `Moves` puts before an outgoing warehouse makes it 5 received.
        quantity += QString(" * (SELECT CASE %1 WHEN 1 THEN 1 ELSE -1 END FROM %2 WHERE %3 = %4)")
                        .arg(kind->name, headers.name, headers.Identity().name, header.name);
    }
    return quantity;
}

/// A query with one row for each line and warehouse: a positive QTY is received, a negative one issued.
QString Moves(const Dialect& sql, const Table& lines, const QString& condition)
{
    QStringList moves;
    for (const Column& warehouse : lines.columns) {
        if (warehouse.flow == 0)
            continue;
        moves << QString("SELECT %1 AS CK, %2 AS BM, %3%4 AS QTY FROM %5 WHERE %6")
                     .arg(warehouse.name, lines.Need(Role::Goods).name, warehouse.flow < 0 ? "-" : "",
                          SignedQuantity(sql, lines), lines.name, condition);
    }
    // UNION ALL keeps equal rows, where a plain UNION would count two identical lines once. A
    // table without a warehouse flow gives an empty text, at which `Book` stops.
    return moves.join("\n    UNION ALL ");
}

// Has to run before `MoveStock`, whose UPDATE passes over rows that do not exist. DISTINCT keeps
// two lines of the same goods from opening one row twice.
QString OpenStockRows(const QString& moves)
{
    return QString("INSERT INTO HWKCREC (HWKC_HWCKNO, HWKC_HWBMNO)\n"
                   "SELECT DISTINCT CK, BM FROM (\n"
                   "    %1) MOVES\n"
                   "WHERE NOT EXISTS (SELECT 1 FROM HWKCREC WHERE HWKC_HWCKNO = CK AND HWKC_HWBMNO = BM)")
        .arg(moves);
}

/// The received and issued quantities of each warehouse and goods that `moves` touches.
QString Totals(const QString& moves)
{
    // Grouping leaves one row for each stock row, since an UPDATE that finds several matches
    // applies just one of them. Received and issued stay apart: 4 and -4 give 4 and 4, not 0.
    return QString("SELECT CK, BM, SUM(CASE WHEN QTY > 0 THEN QTY ELSE 0 END) AS RECEIVED,\n"
                   "    SUM(CASE WHEN QTY < 0 THEN -QTY ELSE 0 END) AS ISSUED FROM (\n"
                   "    %1) MOVES GROUP BY CK, BM")
        .arg(moves);
}

QString MoveStock(const Dialect& sql, const QString& moves, const QString& sign)
{
    // The right-hand sides read the row as it was before the update, so the balance does not count
    // the new receipts twice.
    return QString("UPDATE HWKCREC SET\n"
                   "    HWKCIQTY = %1,\n"
                   "    HWKCOQTY = %2,\n"
                   "    HWKCQTY = %3\n"
                   "FROM (%4) TOTALS\n"
                   "WHERE HWKC_HWCKNO = CK AND HWKC_HWBMNO = BM")
        .arg(sql.Exact("COALESCE(HWKCIQTY, 0)" + sign + "RECEIVED"),
             sql.Exact("COALESCE(HWKCOQTY, 0)" + sign + "ISSUED"), sql.Exact(Balance() + sign + "(RECEIVED - ISSUED)"),
             Totals(moves));
}

/// Opens the stock rows that are missing and moves the figures in one statement instead of the two above: on a server
/// each statement of a procedure pays for setting up its own execution, which outweighs the work of a line. A new row
/// starts from zero, so it ends with the same figures as an opened row that is then moved.
QString OpenAndMoveStock(const Dialect& sql, const QString& moves, const QString& sign)
{
    // EXCLUDED already carries the sign: unposting 4 received proposes -4, so the conflict branch
    // adds in both directions.
    return QString("INSERT INTO HWKCREC AS STOCK (HWKC_HWCKNO, HWKC_HWBMNO, HWKCIQTY, HWKCOQTY, HWKCQTY)\n"
                   "SELECT CK, BM, %1, %2, %3 FROM (%4) TOTALS\n"
                   "ON CONFLICT (HWKC_HWCKNO, HWKC_HWBMNO) DO UPDATE SET\n"
                   "    HWKCIQTY = %5,\n"
                   "    HWKCOQTY = %6,\n"
                   "    HWKCQTY = %7")
        .arg(sql.Exact("0" + sign + "RECEIVED"), sql.Exact("0" + sign + "ISSUED"),
             sql.Exact("0" + sign + "(RECEIVED - ISSUED)"), Totals(moves),
             sql.Exact("COALESCE(STOCK.HWKCIQTY, 0) + EXCLUDED.HWKCIQTY"),
             sql.Exact("COALESCE(STOCK.HWKCOQTY, 0) + EXCLUDED.HWKCOQTY"),
             sql.Exact(Balance("STOCK.") + " + EXCLUDED.HWKCQTY"));
}

QString FollowOrders(const Dialect& sql, const Table& lines, const QString& condition, const QString& sign)
{
    const Column& link = lines.Need(Role::OrderLine);
    const Table& orders = TableNamed(link.refersTo);
    const QString fulfilled = orders.Need(Role::Fulfilled).name;
    // The warehouse's direction plays no part here: a delivery of 5 raises the order line by 5,
    // and a return of 5 lowers it. A link of 0 matches no order line, because identities are
    // positive.
    const QString follow = QString("UPDATE %1 SET %2 = %3\n"
                                   "FROM (SELECT LINK, SUM(QTY) AS TOTAL FROM (\n"
                                   "    SELECT %4 AS LINK, %5 AS QTY FROM %6 WHERE %7) MOVES GROUP BY LINK) TOTALS\n"
                                   "WHERE %8 = LINK")
                               .arg(orders.name, fulfilled, sql.Exact(fulfilled + sign + "TOTAL"), link.name,
                                    SignedQuantity(sql, lines), lines.name, condition, orders.Identity().name);
    // Most lines follow no order, and the check costs less than the update.
    return sql.OnlyIf(QString("EXISTS (SELECT 1 FROM %1 WHERE %2 AND %3 <> 0)").arg(lines.name, condition, link.name),
                      follow);
}

QStringList Book(const Dialect& sql, const Table& lines, const QString& condition, const QString& sign)
{
    const QString moves = Moves(sql, lines, condition);
    if (moves.isEmpty())
        return {};
    QStringList statements = sql.MergesRows() ? QStringList{OpenAndMoveStock(sql, moves, sign)}
                                              : QStringList{OpenStockRows(moves), MoveStock(sql, moves, sign)};
    if (lines.Find(Role::OrderLine))
        statements << FollowOrders(sql, lines, condition, sign);
    return statements;
}

const Column& CountedWarehouse(const Table& lines)
{
    const auto found = std::ranges::find(lines.columns, +1, &Column::flow);
    if (found == lines.columns.end())
        throw std::logic_error(lines.name.toStdString() + " has no warehouse into which its lines count");
    return *found;
}

} // namespace

QStringList Post(const Dialect& sql, const Table& lines, const QString& condition)
{
    return Book(sql, lines, condition, " + ");
}

QStringList Unpost(const Dialect& sql, const Table& lines, const QString& condition)
{
    return Book(sql, lines, condition, " - ");
}

QString CountFigure(const Dialect& sql, const Table& lines, Role role, Procedure::Action action)
{
    const Column& warehouse = CountedWarehouse(lines);
    const Column& goods = lines.Need(Role::Goods);
    const Column& counted = lines.Need(Role::Counted);
    const Column& book = lines.Need(Role::Book);
    const QString samePlace = sql.Matches(warehouse) + " AND " + sql.Matches(goods);
    // Without a stock row the balance is 0. It has to be read before the line's own adjustment is
    // posted, or it would include that.
    const QString replaced =
        sql.Exact(QString("COALESCE((SELECT %1 FROM HWKCREC WHERE HWKC_HWCKNO = %2 AND HWKC_HWBMNO = %3), 0)")
                      .arg(Balance(), sql.Parameter(warehouse), sql.Parameter(goods)));
    const QString firstAdjustment = sql.Exact(sql.Value(counted) + " - " + replaced);
    const bool inserting = action == Procedure::Insert;

    // Bare column names mean the stored values, so this form needs an existing row and serves
    // updates alone.
    const auto either = [&](const QString& inSamePlace, const QString& elsewhere) {
        return QString("CASE WHEN %1\n        THEN %2\n        ELSE %3 END").arg(samePlace, inSamePlace, elsewhere);
    };
    QString booked = inserting ? replaced : either(book.name, replaced);
    switch (role) {
    case Role::Book:
        return booked;
    case Role::BookAmount:
        return sql.Rounded(booked + " * " + sql.Value(lines.Need(Role::Price)));
    default:
        // Book 10 and counted 8 stored -2; a recount of 9 in the same place gives -2 + 9 - 8 = -1,
        // still counted minus book.
        return inserting ? firstAdjustment
                         : either(sql.Exact(lines.Need(Role::Adjustment).name + " + " + sql.Value(counted) + " - " +
                                            sql.Exact(counted.name)),
                                  firstAdjustment);
    }
}

} // namespace tamvo::schema
