#include "base/number_text.h"
#include "database/notes.h"
#include "db/transaction.h"
#include "schema/stock_rules.h"

#include <future>
#include <latch>
#include <random>

namespace tamvo::test::notes {

class StockRules : public OnBothDatabases {
protected:
    StockRules() { SeedBasicData(); }
};
ON_BOTH_DATABASES(StockRules);

TEST_P(StockRules, EachKindOfLineMovesItsWayUntilItsDocumentIsDeleted)
{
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
        note.Change(line, {5});
        EXPECT_EQ(Everything(), before);

        note.Add({2});
        note.Delete();
        EXPECT_EQ(Stock("原料库", "A1"), "0 0 0");
        EXPECT_EQ(Stock("成品库", "A1"), "0 0 0");
        EXPECT_EQ(Refusal([&] { note.Change(line, {5}); }), "该记录已被删除，不能存盘！");
    }
}

TEST_P(StockRules, FiguresAreExactToSixDecimals)
{
    const Note receipt(Receipt);
    receipt.Add({0.1});
    receipt.Add({0.2});
    Note(Delivery).Add({0.3});
    EXPECT_EQ(Stock("原料库", "A1"), "0.3 0.3 0");

    const double huge = receipt.Add({999999999.5});
    receipt.Add({0.0000014});
    receipt.Remove(huge);
    EXPECT_EQ(Stock("原料库", "A1"), "0.300001 0.3 0.000001");
}

TEST_P(StockRules, ACountSetsTheBalanceAndLaterMovesStayMoved)
{
    Note(Receipt).Add({10});
    Note(Receipt).Add({.quantity = 1, .warehouse = 2});
    Sql("UPDATE HWKCREC SET HWKCLQTY=100,HWKCQTY=110 WHERE HWKC_HWCKNO=1");

    const Note count(Count);
    const double line = count.Add({.quantity = 107, .bookQuantity = 55});
    EXPECT_EQ(Stock("原料库", "A1"), "10 3 107");

    Note(Delivery).Add({4});
    count.Change(line, {107});
    EXPECT_EQ(Stock("原料库", "A1"), "10 7 103");
    count.Change(line, {112});
    EXPECT_EQ(Stock("原料库", "A1"), "12 4 108") << "the loss of 3 has become a gain of 2";

    count.Change(line, {.quantity = 9, .warehouse = 2});
    EXPECT_EQ(Stock("原料库", "A1"), "10 4 106");
    EXPECT_EQ(Stock("成品库", "A1"), "9 0 9");

    count.Remove(line);
    EXPECT_EQ(Stock("成品库", "A1"), "1 0 1");
    EXPECT_EQ(Sql("SELECT HWKCLQTY FROM HWKCREC ORDER BY HWKC_HWCKNO"), (Table{{"100"}, {"0"}}));
}

TEST_P(StockRules, OrderLinesFollowTheLinesThatReferToThem)
{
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
        forth.Add({100});
        back.Add({.quantity = 1, .orderLine = ordered});
        back.Add({.quantity = 2, .orderLine = ordered});
        EXPECT_EQ(Sql(family.query), (Table{{"5"}, {"0"}}));

        forth.Change(line, {9.5});
        order.Change(ordered, {25});
        EXPECT_EQ(Sql(family.query), (Table{{"6.5"}, {"0"}}));
        back.Delete();
        EXPECT_EQ(Sql(family.query), (Table{{"9.5"}, {"0"}}));

        order.Delete();
        EXPECT_EQ(Refusal([&] { forth.Change(line, {9}); }), "") << "a line outlives its order";
    }
}

namespace {

/// The stock as an accountant would work it out: from the lines that exist, in whole millionths.
class Ledger {
public:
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
        entry.adjustment = Millionths(entry.line) - Figures(entry.line.warehouse, entry.line.goods).Balance();
        entries.push_back(entry);
    }

    void Change(std::size_t index, const Line& line)
    {
        Entry& entry = entries[index];
        const bool samePlace = entry.line.goods == line.goods && entry.line.warehouse == line.warehouse;
        if (samePlace)
            entry.adjustment += Millionths(line) - Millionths(entry.line);
        else
            entry.adjustment = Millionths(line) - Figures(line.warehouse, line.goods).Balance();
        entry.line = line;
    }

    QString Stock(int warehouse, int goods) const
    {
        const Totals totals = Figures(warehouse, goods);
        QStringList texts;
        for (const qint64 figure : {totals.received, totals.issued, totals.Balance()})
            texts << NumberToText(static_cast<double>(figure) / 1e6);
        return texts.join(' ');
    }

private:
    struct Totals {
        qint64 received = 0;
        qint64 issued = 0;
        qint64 Balance() const { return received - issued; }
    };

    static qint64 Millionths(const Line& line) { return std::llround(line.quantity * 1e6); }

    Totals Figures(int warehouse, int goods) const
    {
        Totals totals;
        for (const auto& [kind, note, no, line, adjustment] : entries) {
            if (line.goods != goods)
                continue;
            if (kind == Transfer && line.target == warehouse)
                totals.received += Millionths(line);
            if (line.warehouse != warehouse)
                continue;
            if (kind == Count)
                (adjustment > 0 ? totals.received : totals.issued) += std::abs(adjustment);
            else
                (kind == Receipt || kind == SalesReturn ? totals.received : totals.issued) += Millionths(line);
        }
        return totals;
    }
};

} // namespace

TEST_P(StockRules, ARandomRunAgreesWithALedgerAfterEveryStep)
{
    std::mt19937 random(20240301);
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
    const auto anyLine = [&] {
        const double quantity = below(2) ? 1 + below(20) : (1 + below(2'000'000'000)) / 1e6;
        return Line{quantity, 1 + below(3), 1 + below(2), 1 + below(2)};
    };

    const std::array kinds{Receipt, PurchaseReturn, Delivery, SalesReturn, Transfer, Count, Count, Scrap};
    std::vector<Note> notes(kinds.begin(), kinds.end());
    Ledger ledger;
    for (int step = 0; step < 600; ++step) {
        const int action = ledger.entries.empty() ? 0 : below(20);
        const Line line = anyLine();
        if (action < 10) {
            const std::size_t note = below(notes.size());
            ledger.Enter({kinds[note], note, notes[note].Add(line), line});
        } else {
            const int index = below(ledger.entries.size());
            const Ledger::Entry entry = ledger.entries[index];
            if (action < 17) {
                Line changed = action < 14 ? line : entry.line;
                changed.quantity = line.quantity;
                notes[entry.note].Change(entry.no, changed);
                ledger.Change(index, changed);
            } else if (action < 19) {
                notes[entry.note].Remove(entry.no);
                ledger.entries.erase(ledger.entries.begin() + index);
            } else {
                std::exchange(notes[entry.note], Note(entry.kind)).Delete();
                std::erase_if(ledger.entries, [&](const Ledger::Entry& each) { return each.note == entry.note; });
            }
        }

        for (int warehouse = 1; const char* name : {"原料库", "成品库"}) {
            for (int goods = 1; const char* code : {"A1", "A2", "B1"})
                ASSERT_EQ(Stock(name, code), ledger.Stock(warehouse, goods++)) << "step " << step;
            ++warehouse;
        }
    }
}

TEST_P(StockRules, TwoWorkstationsWritingTheSameGoodsInOppositeOrderLoseNothing)
{
    std::latch connected(2);
    const auto work = [&](Kind kind, int firstGoods, int secondGoods, double quantity) {
        auto arrive = qScopeGuard([&] { connected.count_down(); });
        const auto connection = database.Connect();
        arrive.dismiss();
        connected.arrive_and_wait();
        for (int saved = 0; saved < 40; ++saved) {
            Transaction transaction(*connection);
            const Note note(kind, *connection);
            note.Add({quantity, firstGoods});
            note.Add({quantity, secondGoods});
            transaction.Commit();
        }
    };
    auto buyer = std::async(std::launch::async, work, Receipt, 1, 2, 3.0);
    auto seller = std::async(std::launch::async, work, Delivery, 2, 1, 0.1);
    buyer.get();
    seller.get();

    EXPECT_EQ(Stock("原料库", "A1"), "120 4 116");
    EXPECT_EQ(Stock("原料库", "A2"), "120 4 116");
}

TEST(StockRuleText, ALookupThatTheDescriptionCannotAnswerIsAnInternalFault)
{
    using namespace schema;
    const Column goods{"KCX_HWBMNO", Type::Identity, Role::Goods, "HWBMREC"};
    const Column counted{"KCXQTY2", Type::Figure, Role::Counted};
    const Column issuing{"KCX_HWCKNO", Type::Identity, Role::Reference, "HWCKREC", {}, -1};
    const Column receiving{"KCX_HWCKNO", Type::Identity, Role::Reference, "HWCKREC", {}, +1};
    const schema::Table counts{"KCXREC", {receiving, goods, counted}};
    const schema::Table issuingCounts{"KCXREC", {issuing, goods, counted}};
    const schema::Table countsWithoutGoods{"KCXREC", {receiving, counted}};

    const struct {
        const char* lookup;
        std::function<void()> text;
        std::string fault; ///< empty where the description answers
    } cases[]{
        {"a table that the description holds", [] { TableNamed("KCPDDREC"); }, ""},
        {"a table that it does not", [] { TableNamed("KCPDDHREX"); }, "no table is named KCPDDHREX"},
        {"a count's own warehouse", [&] { FirstAdjustment(Sqlite(), counts); }, ""},
        {"a count without a warehouse that receives", [&] { FirstAdjustment(Sqlite(), issuingCounts); },
         "KCXREC has no warehouse into which its lines count"},
        {"a count without goods", [&] { FirstAdjustment(Sqlite(), countsWithoutGoods); },
         "KCXREC has no column of role 2"},
        {"the count of a line that counts nothing", [] { FirstAdjustment(Sqlite(), TableNamed("KCDBDREC")); },
         "KCDBDREC has no column of role 4"},
    };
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
