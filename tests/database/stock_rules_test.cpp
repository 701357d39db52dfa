/*
 * Checks how document lines move the stock and the fulfilled quantities of order lines, with
 * figures exact to six decimals. Small cases with worked figures come first; then a long random
 * run compares the database after each step with Ledger, a model in memory, and with sums over the
 * stored lines. Further tests let two connections write the same goods at once and ask the schema
 * code for things that its description lacks. Stock is compared as text in the order received,
 * issued, balance.
 */
#include "base/number_text.h"
#include "database/notes.h"
#include "db/transaction.h"
#include "schema/dialect.h"
#include "schema/procedures.h"
#include "schema/stock_rules.h"
#include "schema/tables.h"
#include "support/checks.h"
#include "support/test_database.h"

#include <QScopeGuard>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <future>
#include <iterator>
#include <latch>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tamvo::test::notes {

class StockRules : public OnBothDatabases {
protected:
    StockRules() { SeedBasicData(); }
};
ON_BOTH_DATABASES(StockRules);

TEST_P(StockRules, EachKindOfLineMovesItsWayUntilItsDocumentIsDeleted)
{
    // The stock expected at the line's warehouse and at the second one, which only a transfer
    // touches.
    const struct {
        Kind kind;
        QString warehouse;
        QString target = "0 0 0";
    } cases[] = {
        {Receipt, "5 0 5"},
        {SalesReturn, "5 0 5"},
        {Count, "5 0 5"},
        {Delivery, "0 5 -5"},
        {Scrap, "0 5 -5"},
        {PurchaseReturn, "0 5 -5"},
        {Transfer, "0 5 -5", "5 0 5"},
        {SalesOrder, "0 0 0"},
        {PurchaseOrder, "0 0 0"},
    };
    for (const auto& [kind, warehouse, target] : cases) {
        SCOPED_TRACE(kind);
        const Note note(kind);
        const double line = note.Add({5});
        EXPECT_EQ(Stock("原料库", "A1"), warehouse);
        EXPECT_EQ(Stock("成品库", "A1"), target);

        const Table before = Everything();
        // Saving a line with the values that it already has must not book it twice or alter any
        // row.
        note.Change(line, {5});
        EXPECT_EQ(Everything(), before);

        // A second line with other goods, so that deleting the document has more than one stock
        // row to put right.
        note.Add({.quantity = 2, .goods = 2});
        note.Delete();
        // Received and issued both return to zero. Undoing a receipt of 5 by issuing 5 would read
        // "5 5 0".
        EXPECT_EQ(Stock("原料库", "A1"), "0 0 0");
        EXPECT_EQ(Stock("成品库", "A1"), "0 0 0");
        EXPECT_EQ(Refusal([&] { note.Change(line, {5}); }), "该记录已被删除，不能存盘！");
    }
}

TEST_P(StockRules, FiguresAreExactToSixDecimals)
{
    const Note receipt(Receipt);
    // In binary floating point 0.1 + 0.2 is slightly more than 0.3, which would leave a remainder
    // in the balance.
    receipt.Add({0.1});
    receipt.Add({0.2});
    Note(Delivery).Add({0.3});
    EXPECT_EQ(Stock("原料库", "A1"), "0.3 0.3 0");

    // Near a billion, neighbouring doubles lie about 0.0000001 apart, so adding and removing this
    // line in plain floating point could disturb the small digits that the check below reads.
    const double huge = receipt.Add({999999999.5});
    receipt.Add({0.0000014});
    receipt.Remove(huge);
    EXPECT_EQ(Stock("原料库", "A1"), "0.300001 0.3 0.000001");
}

TEST_P(StockRules, AFigureWithMoreThanSixDecimalsIsRoundedOnceAndTheLineAndTheStockAgree)
{
    // Several cases catch rounding in two stages. 2.49999949999 taken to seven decimals first is
    // 2.4999995, which would then become 2.5 instead of 2.499999.
    const struct {
        double typed;
        const char* stored;
    } cases[] = {
        {123456789.1234565, "123456789.123456"}, // its fifteen digits end in 6, and it is below the half
        {123456789.123457, "123456789.123457"},  // what the program reads from the typed 123456789.1234565
        {0.0078125, "0.007813"},                 // a half exactly, away from zero
        {0.0000005, "0.000001"},
        {1.0000005, "1.000001"},
        {2.49999949999, "2.499999"},
        {7.1234564999999, "7.123456"},
        {0.0000004999, "0"},
    };
    const Note receipt(Receipt);
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(stored);
        const double line = receipt.Add({typed});
        EXPECT_EQ(Sql("SELECT CGSHDQTY FROM CGSHDREC WHERE CGSHDNO=?", {line}), Table{{stored}});
        EXPECT_EQ(Stock("原料库", "A1"), QString("%1 0 %1").arg(stored));
        // Empties the stock again, so that each case is read on its own.
        receipt.Remove(line);
    }

    const double header = Sql("SELECT MAX(CGSHDHNO) FROM CGSHDHREC").front().front().toDouble();
    // Calls the procedure directly to give a price and an amount: goods 2, warehouse 1, quantity
    // 3. Both follow the rounding of quantities, and the amount is rounded from the value given,
    // since 3 times the stored price would be 6.000003.
    Call("CGSHDREC_INSERT", {header, 0, 2, 1, 3, 2.0000005, 6.0000015, ""});
    EXPECT_EQ(Sql("SELECT CGSHDPRICE,CGSHDAMT FROM CGSHDREC"), (Table{{"2.000001", "6.000002"}}));
}

TEST_P(StockRules, ACountSetsTheBalanceAndLaterMovesStayMoved)
{
    Note(Receipt).Add({10});
    Note(Receipt).Add({.quantity = 1, .warehouse = 2});
    // Adds an opening quantity of 100 to the 10 received, which the counts below must include in
    // the balance but leave alone.
    Sql("UPDATE HWKCREC SET HWKCLQTY=100,HWKCQTY=110 WHERE HWKC_HWCKNO=1");

    const Note count(Count);
    // The given book quantity of 55 has no effect. The balance is 110, so counting 107 books a
    // loss of 3 as issued.
    const double line = count.Add({.quantity = 107, .bookQuantity = 55});
    EXPECT_EQ(Stock("原料库", "A1"), "10 3 107");

    Note(Delivery).Add({4});
    // The count is saved again unchanged after 4 were delivered. Setting the balance to 107 once
    // more would wipe out that delivery.
    count.Change(line, {107});
    EXPECT_EQ(Stock("原料库", "A1"), "10 7 103");
    // The adjustment moves by 112 - 107 = 5, from -3 to +2. The loss leaves issued, 7 - 3 = 4, and
    // the gain enters received, 10 + 2 = 12, for a balance of 100 + 12 - 4 = 108.
    count.Change(line, {112});
    EXPECT_EQ(Stock("原料库", "A1"), "12 4 108") << "the loss of 3 has become a gain of 2";

    // In another warehouse the count starts afresh: the first one loses the gain of 2, and the
    // second goes from 1 to 9 with a gain of 8.
    count.Change(line, {.quantity = 9, .warehouse = 2});
    EXPECT_EQ(Stock("原料库", "A1"), "10 4 106");
    EXPECT_EQ(Stock("成品库", "A1"), "9 0 9");

    count.Remove(line);
    EXPECT_EQ(Stock("成品库", "A1"), "1 0 1");
    EXPECT_EQ(Sql("SELECT HWKCLQTY FROM HWKCREC ORDER BY HWKC_HWCKNO"), (Table{{"100"}, {"0"}}));
}

TEST_P(StockRules, OrderLinesFollowTheLinesThatReferToThem)
{
    // The query lists the fulfilled quantity of each order line, first line first.
    const struct {
        Kind order, forth, back;
        const char* query;
    } families[] = {{SalesOrder, Delivery, SalesReturn, "SELECT XSSODOQTY FROM XSSODREC ORDER BY XSSODNO"},
                    {PurchaseOrder, Receipt, PurchaseReturn, "SELECT CgPodIQty FROM CgPodREC ORDER BY CgPodNO"}};
    for (const auto& family : families) {
        const Note order(family.order);
        const Note forth(family.forth);
        const Note back(family.back);
        const double ordered = order.Add({20});
        order.Add({30});

        const double line = forth.Add({.quantity = 8, .orderLine = ordered});
        // Refers to no order line, so neither figure may move.
        forth.Add({100});
        back.Add({.quantity = 1, .orderLine = ordered});
        back.Add({.quantity = 2, .orderLine = ordered});
        // 8 forth less 1 and 2 back leaves 5, and the second order line stays at 0.
        EXPECT_EQ(Sql(family.query), (Table{{"5"}, {"0"}}));

        // Raises the figure by 1.5 to 6.5. Changing the ordered quantity afterwards must not touch
        // it.
        forth.Change(line, {9.5});
        order.Change(ordered, {25});
        EXPECT_EQ(Sql(family.query), (Table{{"6.5"}, {"0"}}));
        // Deleting the document gives back both of its lines, 1 + 2, at once.
        back.Delete();
        EXPECT_EQ(Sql(family.query), (Table{{"9.5"}, {"0"}}));

        order.Delete();
        EXPECT_EQ(Refusal([&] { forth.Change(line, {9}); }), "") << "a line outlives its order";
    }
}

namespace {

constexpr const char* SecondCount = "同一货物在一张盘点单中只能有一行！";

// Whole numbers add up without error. Rounding matters because a product such as 0.3 * 1e6 need
// not be exactly whole.
qint64 Millionths(double quantity)
{
    return std::llround(quantity * 1e6);
}

// Formats the figures as Stock() returns them, so that the two texts can be compared directly.
QString Figures(qint64 received, qint64 issued)
{
    QStringList texts;
    for (const qint64 figure : {received, issued, received - issued})
        texts << NumberToText(static_cast<double>(figure) / 1e6);
    return texts.join(' ');
}

bool IsOrder(Kind kind)
{
    return kind == SalesOrder || kind == PurchaseOrder;
}

/// The stock as an accountant would work it out: from the lines that exist, in whole millionths.
class Ledger {
public:
    // The note is an index into the test's vector of notes and no is the line's number in the
    // database. The adjustment has a meaning for count lines only.
    struct Entry {
        Kind kind;
        std::size_t note;
        double no;
        Line line;
        qint64 adjustment = 0;
    };

    std::vector<Entry> entries;

    void Enter(Entry entry)
    {
        // Must come before the entry is stored, or the line would count towards the balance that
        // it is measured against.
        entry.adjustment = Millionths(entry.line.quantity) - Figures(entry.line.warehouse, entry.line.goods).Balance();
        entries.push_back(entry);
    }

    void Change(std::size_t index, const Line& line)
    {
        Entry& entry = entries[index];
        // In the same place the adjustment shifts by the difference between the two counts, which
        // keeps later moves: -3 for a count of 107 becomes +2 for 112. In a new place it is
        // measured against the balance there.
        const bool samePlace = entry.line.goods == line.goods && entry.line.warehouse == line.warehouse;
        if (samePlace)
            entry.adjustment += Millionths(line.quantity) - Millionths(entry.line.quantity);
        else
            entry.adjustment = Millionths(line.quantity) - Figures(line.warehouse, line.goods).Balance();
        // Replaced last, since both branches above still need the old line.
        entry.line = line;
    }

    /// Whether another count line of the note already holds the goods.
    bool Counts(std::size_t note, int goods, const Entry* besides = nullptr) const
    {
        // The exempted line is recognised by its address, so the pointer must point into entries
        // and not to a copy.
        return std::ranges::any_of(entries, [&](const Entry& each) {
            return &each != besides && each.kind == Count && each.note == note && each.line.goods == goods;
        });
    }

    qint64 Balance(int warehouse, int goods) const { return Figures(warehouse, goods).Balance(); }

    QString Stock(int warehouse, int goods) const
    {
        const Totals totals = Figures(warehouse, goods);
        // The qualification is needed because the member Figures() hides the function of that
        // name.
        return notes::Figures(totals.received, totals.issued);
    }

private:
    struct Totals {
        qint64 received = 0;
        qint64 issued = 0;
        qint64 Balance() const { return received - issued; }
    };

    Totals Figures(int warehouse, int goods) const
    {
        Totals totals;
        for (const auto& [kind, note, no, line, adjustment] : entries) {
            if (line.goods != goods || IsOrder(kind))
                continue;
            // A transfer appears on two sides: received by its target here, and issued by its own
            // warehouse further down. If both are the same warehouse, the two figures grow and the
            // balance stays.
            if (kind == Transfer && line.target == warehouse)
                totals.received += Millionths(line.quantity);
            if (line.warehouse != warehouse)
                continue;
            if (kind == Count)
                (adjustment > 0 ? totals.received : totals.issued) += std::abs(adjustment);
            else
                (kind == Receipt || kind == SalesReturn ? totals.received : totals.issued) += Millionths(line.quantity);
        }
        return totals;
    }
};

/// Received, issued and balance of each warehouse and goods as the stored lines explain them, a count line by its
/// counted minus its book quantity.
QString Explained(int warehouse, int goods)
{
    // Turns each stored line into a signed quantity. Headers of type 1 are receipts and deliveries
    // and other types are returns, so the sign flips with the type. The count's own adjustment
    // column is not read: counted minus book must explain the stock by itself.
    const Table moves =
        Sql("SELECT Q FROM ("
            " SELECT CGSHD_HWCKNO AS W,CGSHD_HWBMNO AS G,CASE CGSHDHTYPE WHEN 1 THEN CGSHDQTY ELSE -CGSHDQTY END AS Q"
            "  FROM CGSHDREC,CGSHDHREC WHERE CGSHDHNO=CGSHD_CGSHDHNO"
            " UNION ALL SELECT XSFHD_HWCKNO,XSFHD_HWBMNO,CASE XSFHDHTYPE WHEN 1 THEN -XSFHDQTY ELSE XSFHDQTY END"
            "  FROM XSFHDREC,XSFHDHREC WHERE XSFHDHNO=XSFHD_XSFHDHNO"
            " UNION ALL SELECT KCDBD_FROMHWCKNO,KCDBD_HWBMNO,-KCDBDQTY FROM KCDBDREC"
            " UNION ALL SELECT KCDBD_TOHWCKNO,KCDBD_HWBMNO,KCDBDQTY FROM KCDBDREC"
            " UNION ALL SELECT KCPDD_HWCKNO,KCPDD_HWBMNO,KCPDDQTY2-KCPDDQTY1 FROM KCPDDREC"
            " UNION ALL SELECT KCBFD_HWCKNO,KCBFD_HWBMNO,-KCBFDQTY FROM KCBFDREC) MOVES WHERE W=? AND G=?",
            {warehouse, goods});
    qint64 received = 0;
    qint64 issued = 0;
    // Positive quantities were received and negative ones issued. They are summed apart, because a
    // correct balance alone could hide two wrong figures.
    for (const QStringList& move : moves) {
        const qint64 quantity = Millionths(move.front().toDouble());
        (quantity > 0 ? received : issued) += std::abs(quantity);
    }
    return Figures(received, issued);
}

/// The order lines whose delivered or received quantity is not the sum of the lines that refer to them.
Table UnexplainedOrderLines()
{
    Table wrong;
    // The order line table, the table that refers to it, that one's header and the fulfilled
    // column, which fill %1 to %4 below.
    for (const auto& [order, line, header, fulfilled] :
         {std::array{"XSSOD", "XSFHD", "XSFHDH", "XSSODOQTY"}, std::array{"CGPOD", "CGSHD", "CGSHDH", "CGPODIQTY"}}) {
        // For XSSOD this sums XSFHDQTY over the lines whose XSFHD_XSSODNO is the order line, with
        // returns negative. COALESCE gives 0 where no line refers to it, as the sum of no rows is
        // NULL.
        const Table rows = Sql(QString("SELECT %1NO,%4,COALESCE((SELECT SUM(CASE %3TYPE WHEN 1 THEN %2QTY ELSE -%2QTY "
                                       "END) FROM %2REC,%3REC WHERE %3NO=%2_%3NO AND %2_%1NO=%1NO),0) FROM %1REC")
                                   .arg(order, line, header, fulfilled));
        std::ranges::copy_if(rows, std::back_inserter(wrong), [](const QStringList& row) {
            return Millionths(row[1].toDouble()) != Millionths(row[2].toDouble());
        });
    }
    return wrong;
}

} // namespace

TEST_P(StockRules, ARandomRunAgreesWithALedgerAfterEveryStep)
{
    // The fixed seed repeats the same run each time, so a reported step number can be reached
    // again.
    std::mt19937 random(20240301);
    // The remainder is taken by hand because the standard distributions may give different numbers
    // with different libraries.
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
    // Half of the quantities are whole, from 1 to 20. The rest have up to six decimals and go up
    // to 2000.
    const auto anyLine = [&] {
        const double quantity = below(2) ? 1 + below(20) : (1 + below(2'000'000'000)) / 1e6;
        return Line{quantity, 1 + below(3), 1 + below(2), 1 + below(2)};
    };

    // The positions matter: a note is known by its index here, the steps below expect a receipt at
    // 0 and counts at 5 and 6. With two count notes, the same goods can be counted in one while
    // the other holds them.
    const std::array kinds{Receipt, PurchaseReturn, Delivery, SalesReturn, Transfer,
                           Count,   Count,          Scrap,    SalesOrder,  PurchaseOrder};
    std::vector<Note> notes(kinds.begin(), kinds.end());
    Ledger ledger;
    // A receipt or delivery refers to a line of its kind of order half of the time.
    const auto orderLineFor = [&](Kind kind) {
        const Kind order = kind == Receipt || kind == PurchaseReturn ? PurchaseOrder : SalesOrder;
        std::vector<double> lines;
        for (const Ledger::Entry& entry : ledger.entries) {
            if (entry.kind == order)
                lines.push_back(entry.no);
        }
        // 0 stands for no order, also when there is no order line yet to refer to.
        return lines.empty() || below(2) ? 0 : lines[below(lines.size())];
    };
    const auto enter = [&](std::size_t note, Line line) {
        const Kind kind = kinds[note];
        // Relies on the order of the enumerators in Kind.
        if (kind <= SalesReturn)
            line.orderLine = orderLineFor(kind);
        // The ledger foresees the refusal and is left unchanged, as the database must be.
        if (kind == Count && ledger.Counts(note, line.goods))
            EXPECT_EQ(Refusal([&] { notes[note].Add(line); }), SecondCount);
        else
            ledger.Enter({kind, note, notes[note].Add(line), line});
    };

    for (int step = 0; step < 800; ++step) {
        // Of 24 outcomes, 10 add a line, 2 add a count after a receipt, 9 change a line, 2 remove
        // one and 1 deletes a whole document. An empty ledger always adds, as there is nothing to
        // change.
        const int action = ledger.entries.empty() ? 0 : below(24);
        const Line line = anyLine();
        if (action < 10) {
            enter(below(notes.size()), line);
        } else if (action < 12) {
            // A count line is typed with the balance of that moment as its book quantity, and a receipt is saved
            // elsewhere before the count is.
            const std::size_t count = 5 + below(2);
            Line typed = line;
            // Out of date by the time it is saved, because the receipt in between adds 1 to 5. The
            // stock agrees only if the database takes the balance of its own moment.
            typed.bookQuantity = static_cast<double>(ledger.Balance(line.warehouse, line.goods)) / 1e6;
            enter(0, Line{1.0 + below(5), line.goods, line.warehouse});
            enter(count, typed);
        } else {
            const int index = below(ledger.entries.size());
            // A copy, because the branches below erase from the vector and still use the entry.
            const Ledger::Entry entry = ledger.entries[index];
            if (action < 21) {
                // Actions 12 and 13 may change goods and warehouses too, while 14 to 20 change the
                // quantity alone.
                Line changed = action < 14 ? line : entry.line;
                changed.quantity = line.quantity;
                if (action < 16 && entry.kind == Count) {
                    // The goods of another line of the note, as when two lines exchange their goods
                    for (const Ledger::Entry& other : ledger.entries) {
                        if (other.kind == Count && other.note == entry.note && other.line.goods != entry.line.goods)
                            changed.goods = other.line.goods;
                    }
                }
                // Passes the address of the element in the ledger, since the address of the copy
                // would match nothing and the line would collide with itself.
                if (entry.kind == Count && ledger.Counts(entry.note, changed.goods, &ledger.entries[index])) {
                    EXPECT_EQ(Refusal([&] { notes[entry.note].Change(entry.no, changed); }), SecondCount)
                        << "step " << step;
                } else {
                    notes[entry.note].Change(entry.no, changed);
                    ledger.Change(index, changed);
                }
            } else if (action < 23) {
                notes[entry.note].Remove(entry.no);
                ledger.entries.erase(ledger.entries.begin() + index);
            } else {
                // A new document of the same kind takes the slot before the old one is deleted, so
                // the indexes stay valid.
                std::exchange(notes[entry.note], Note(entry.kind)).Delete();
                std::erase_if(ledger.entries, [&](const Ledger::Entry& each) { return each.note == entry.note; });
            }
        }

        for (int warehouse = 1; const char* name : {"原料库", "成品库"}) {
            for (int goods = 1; const char* code : {"A1", "A2", "B1"}) {
                const QString stock = Stock(name, code);
                // Two independent checks: the ledger knows what was asked for, and Explained()
                // knows what was stored. The first difference ends the test, as later steps would
                // only repeat it.
                ASSERT_EQ(stock, ledger.Stock(warehouse, goods)) << "step " << step;
                // The goods number advances here, in its last use for this round.
                ASSERT_EQ(stock, Explained(warehouse, goods++)) << "step " << step;
            }
            ++warehouse;
        }
        ASSERT_EQ(UnexplainedOrderLines(), Table{}) << "step " << step;
    }
}

TEST_P(StockRules, TwoWorkstationsWritingTheSameGoodsInOppositeOrderLoseNothing)
{
    std::latch connected(2);
    const auto work = [&](Kind kind, int firstGoods, int secondGoods, double quantity) {
        // If connecting throws, the guard still counts this thread as arrived, and the other one
        // does not wait forever. It is dismissed before arrive_and_wait(), which counts down
        // itself; doing both would take the latch below zero.
        auto arrive = qScopeGuard([&] { connected.count_down(); });
        const auto connection = database.Connect();
        arrive.dismiss();
        connected.arrive_and_wait();
        for (int saved = 0; saved < 40; ++saved) {
            // Both lines belong to one transaction, so the stock rows stay locked until the
            // commit. One side takes goods 1 then 2 and the other 2 then 1, the classic order for
            // a deadlock.
            Transaction transaction(*connection);
            const Note note(kind, *connection);
            note.Add({quantity, firstGoods});
            note.Add({quantity, secondGoods});
            transaction.Commit();
        }
    };
    auto buyer = std::async(std::launch::async, work, Receipt, 1, 2, 3.0);
    auto seller = std::async(std::launch::async, work, Delivery, 2, 1, 0.1);
    // get() passes on an exception thrown in the thread, so a failed save fails the test.
    buyer.get();
    seller.get();

    // 40 notes of 3 make 120 received and 40 of 0.1 make 4 issued. A lost update would leave less.
    EXPECT_EQ(Stock("原料库", "A1"), "120 4 116");
    EXPECT_EQ(Stock("原料库", "A2"), "120 4 116");
}

TEST(StockRuleText, ALookupThatTheDescriptionCannotAnswerIsAnInternalFault)
{
    using namespace schema;
    // Tables made up for this test, each lacking one thing. The last value of a warehouse column
    // is the direction in which its lines move the stock, +1 in and -1 out.
    const Column goods{"KCX_HWBMNO", Type::Identity, Role::Goods, "HWBMREC"};
    const Column counted{"KCXQTY2", Type::Figure, Role::Counted};
    const Column book{"KCXQTY1", Type::Figure, Role::Book};
    const Column issuing{"KCX_HWCKNO", Type::Identity, Role::Reference, "HWCKREC", {}, -1};
    const Column receiving{"KCX_HWCKNO", Type::Identity, Role::Reference, "HWCKREC", {}, +1};
    const schema::Table counts{"KCXREC", {receiving, goods, book, counted}};
    const schema::Table issuingCounts{"KCXREC", {issuing, goods, book, counted}};
    const schema::Table countsWithoutGoods{"KCXREC", {receiving, book, counted}};
    // Only the fault matters, so the text that is built is dropped.
    const auto adjustment = [](const schema::Table& lines) {
        CountFigure(Sqlite(), lines, Role::Adjustment, Procedure::Insert);
    };

    const struct {
        const char* lookup;
        std::function<void()> text;
        std::string fault; ///< empty where the description answers
    } cases[]{
        {"a table that the description holds", [] { TableNamed("KCPDDREC"); }, ""},
        {"a table that it does not", [] { TableNamed("KCPDDHREX"); }, "no table is named KCPDDHREX"},
        {"a count's own warehouse", [&] { adjustment(counts); }, ""},
        {"a count without a warehouse that receives", [&] { adjustment(issuingCounts); },
         "KCXREC has no warehouse into which its lines count"},
        {"a count without goods", [&] { adjustment(countsWithoutGoods); }, "KCXREC has no column of role 2"},
        {"the count of a line that counts nothing", [&] { adjustment(TableNamed("KCDBDREC")); },
         "KCDBDREC has no column of role 7"},
    };
    // Where no fault is expected, the text stays empty and matches. The messages give a role by
    // its number, so reordering the enumerators of Role would change them; 2 is that of the goods.
    for (const auto& [lookup, text, fault] : cases) {
        std::string raised;
        try {
            text();
        } catch (const std::logic_error& error) {
            raised = error.what();
        }
        EXPECT_EQ(raised, fault) << lookup;
    }
}

} // namespace tamvo::test::notes
