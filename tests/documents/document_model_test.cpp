/*
 * Runs one set of store, load, edit and delete tests over seven document families, and then tests
 * of what single families have of their own. Family describes a header and a line as sides made of
 * fields, and Documents uses that description to draft, store and reload documents through the
 * shared base classes. Fill feeds a record the values of one stage, and ExpectStored holds the
 * record against its row. Injected failures stop a save or delete part way or at its commit, after
 * which the rows and the records in memory must both be as they were. An Id of -1 marks a record
 * that is not stored, and 1 one that is.
 */
#include "base/number_text.h"
#include "db/transaction.h"
#include "db/value.h"
#include "documents/document_header.h"
#include "documents/document_line.h"
#include "documents/line_collection.h"
#include "documents/model_families.h"
#include "inventory/kc_bfd.h"
#include "inventory/kc_dbd.h"
#include "inventory/kc_pdd.h"
#include "purchasing/cg_pod.h"
#include "purchasing/cg_shd.h"
#include "records/binding.h"
#include "records/collection.h"
#include "records/record.h"
#include "sales/xs_fhd.h"
#include "sales/xs_sod.h"
#include "session/session.h"
#include "support/checks.h"
#include "support/query_log.h"
#include "support/test_database.h"

#include <QString>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace tamvo::test::model {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Which of a field's two values.
enum Stage { Entered, Changed };

/// The value of the stage, or for a value that a document takes once and a line after the first, a goods code of
/// its own, which is created on first use.
QString ValueOf(const Field& field, const Record& record, Stage stage)
{
    // The stage is the index, so Entered takes the first value and Changed the second.
    const QString& value = field.values[stage];
    if (!field.oncePerDocument)
        return value;
    const auto& line = static_cast<const DocumentLine&>(record);
    const LineCollection& lines = line.Header().Lines();
    // The search goes by address. While AddLine fills a line, the line is not yet in the
    // collection, so the search stops at the end and the position is the count, which is the index
    // the line is about to take.
    const auto found = std::ranges::find(lines, &record, &std::shared_ptr<Record>::get);
    const auto position = found - lines.begin();
    if (position == 0)
        return value;
    // The first line keeps the plain code and the line at index 1 gets a suffix, so B1 becomes
    // B1-1. The same line gives the same code on every call, which lets ExpectStored work out
    // again what Fill has fed.
    const QString own = value + '-' + QString::number(position);
    // Several documents use the same codes, so the goods may be there from an earlier call. They
    // are inserted with the stop flag 0.
    if (Sql("SELECT 1 FROM HWBMREC WHERE HWBMCODE=?", {own}).empty())
        Call("HWBMREC_INSERT", {own, "货物" + own, "个", 0});
    return own;
}

// Feeds go through the setters in the order of the side's fields, so a later setter can rely on
// what an earlier one has set. A field without a feed is left to the program or the database.
void Fill(Record& record, const Side& side, Stage stage)
{
    for (const Field& field : side.fields) {
        if (field.feeds)
            field.feeds(record, ValueOf(field, record, stage));
    }
}

/// The record is stored, and each of its properties shows the value of that stage and agrees with its column.
void ExpectStored(const Record& record, const Side& side, Stage stage)
{
    EXPECT_EQ(record.Id(), 1);
    for (const Field& field : side.fields) {
        SCOPED_TRACE(field.column.toStdString());
        // The row is read by the record's own identity, straight from the table, so a property
        // that merely repeats what was typed cannot pass for a stored one.
        EXPECT_EQ(Sql(QString("SELECT %1 FROM %2 WHERE %3=?").arg(field.column, side.Table(), side.Identity()),
                      {IdentityValue(record.No())}),
                  Table{{field.shows(record)}});
        // A field without values has no expected text of its own. The comparison with its column
        // above is then the whole check.
        if (!field.values.empty()) {
            EXPECT_EQ(field.shows(record), ValueOf(field, record, stage));
        }
    }
}

/// One property of every record of a collection.
template <class Property>
auto Each(const Collection& records, Property property)
{
    // A property may return a reference, and decay makes the vector hold copies, which stay valid
    // when the records change or go. Invoke takes both a member function such as Record::No and a
    // field's shows.
    std::vector<std::decay_t<std::invoke_result_t<Property, Record&>>> values;
    for (const auto& record : records)
        values.push_back(std::invoke(property, *record));
    return values;
}

/// A family's list of documents, used through the classes that all families share.
struct Documents {
    explicit Documents(Family of) : family(std::move(of)) {}

    /// A new document, which is not yet in the list.
    std::shared_ptr<DocumentHeader> Draft(int lines, const QString& number = {}) const
    {
        // A created header has no row and no place in the list. Store adds it, and some tests keep
        // the draft to save it themselves.
        const auto header = std::static_pointer_cast<DocumentHeader>(list.Create());
        if (source.setKind)
            source.setKind(*header);
        Fill(*header, family.header, Entered);
        // The fill has already fed the family's own number, and this replaces it. Setters refuse a
        // number that is stored, so documents with other numbers have to be drafted before the one
        // that keeps the family's number is stored.
        if (!number.isEmpty())
            Number().feeds(*header, number);
        while (header->Lines().Count() < lines)
            AddLine(*header);
        return header;
    }

    DocumentLine& AddLine(DocumentHeader& header) const
    {
        const auto line = std::static_pointer_cast<DocumentLine>(header.Lines().Create());
        // The header comes before the fill because ValueOf asks the line for its document to find
        // the line's position. The line joins the collection after the fill, so it does not count
        // itself.
        line->SetHeader(header);
        Fill(*line, family.line, Entered);
        header.Lines().Add(line);
        return *line;
    }

    // Adding to the list is what saves the document. The list shares ownership, so the returned
    // reference holds as long as the document stays in the list.
    DocumentHeader& Store(int lines, const QString& number = {}) const
    {
        const auto header = Draft(lines, number);
        list.Add(header);
        return *header;
    }

    /// Loads the list anew and returns its first document.
    DocumentHeader& Reload() const
    {
        // The list is filled with records loaded from the database, so tests take their references
        // again from here and do not go on using those of the old list. A test that needs a
        // document across a reload holds its own shared pointer.
        source.fill();
        return static_cast<DocumentHeader&>(list.Item(1));
    }

    void ExpectStoredWithLines(DocumentHeader& header, Stage stage) const
    {
        ExpectStored(header, family.header, stage);
        for (const auto& line : header.Lines()) {
            ExpectStored(*line, family.line, stage);
            // Comparing addresses shows that the line points to this very header and not to an
            // equal copy that it loaded for itself.
            EXPECT_EQ(&static_cast<DocumentLine&>(*line).Header(), &header);
        }
    }

    /// How many headers and lines the database holds.
    QString RowCounts() const
    {
        // The text is headers first, then lines: "2 4" stands for two headers with four lines
        // between them.
        return Sql(QString("SELECT (SELECT COUNT(*) FROM %1),(SELECT COUNT(*) FROM %2)")
                       .arg(family.header.Table(), family.line.Table()))[0]
            .join(' ');
    }

    const Field& Number() const { return family.header.FieldOf(family.header.prefix + "DOCNO"); }

    // The order of these three members matters, as they are initialized from top to bottom: the
    // source is made from the family, and the list refers to the records that the source holds.
    const Family family;
    const RecordSource<Record> source = family.source();
    Collection& list = *source.records;
};

// What all families have in common

class DocumentModel : public testing::TestWithParam<std::tuple<Family, Engine>>, protected Documents {
protected:
    // The Documents base is built before the database member, so a family's source has to be made
    // without a connection. Seeding needs one and therefore waits for the constructor's body.
    DocumentModel() : Documents(std::get<Family>(GetParam())) { SeedBasicData(); }

    TestDatabase database{std::get<Engine>(GetParam())};
};

/// For tests that need the query log or a trigger of their own.
class EmbeddedDocumentModel : public DocumentModel {};

// Combines each of the seven families with each engine given, which makes 14 cases for two engines
// and 7 for one.
auto AllFamiliesOn(auto... engines)
{
    return testing::Combine(
        testing::Values(SalesOrders(), Deliveries(), PurchaseOrders(), Receipts(), Transfers(), Counts(), Scrap()),
        testing::Values(engines...));
}

// GoogleTest takes letters, digits and underscores in a case name and wants each name once, so
// family and engine are joined without a separator.
std::string CaseName(const testing::TestParamInfo<DocumentModel::ParamType>& info)
{
    return std::get<Family>(info.param).name + ("On" + testing::PrintToString(std::get<Engine>(info.param)));
}

INSTANTIATE_TEST_SUITE_P(, DocumentModel, AllFamiliesOn(Engine::Embedded, Engine::PostgreSql), CaseName);
INSTANTIATE_TEST_SUITE_P(, EmbeddedDocumentModel, AllFamiliesOn(Engine::Embedded), CaseName);

TEST_P(DocumentModel, EveryFieldSurvivesInsertLoadAndUpdate)
{
    // This disables the seeded master records before anything is stored. The goods that ValueOf
    // makes later for a second line are not disabled, so the first line is the one that meets
    // disabled goods.
    for (const QString master : {"KH", "HWBM", "HWCK", "HWPDRC", "HWBFRC"})
        Sql(QString("UPDATE %1REC SET %1ISSTOP=1").arg(master)); // being disabled keeps nothing off a document

    ExpectStoredWithLines(Store(2), Entered);
    DocumentHeader& loaded = Reload();
    ExpectStoredWithLines(loaded, Entered);

    // Every reference has been loaded by now, and must follow its new identity.
    Fill(loaded, family.header, Changed);
    for (const auto& line : loaded.Lines())
        Fill(*line, family.line, Changed);
    loaded.Save();
    ExpectStoredWithLines(loaded, Changed);
    ExpectStoredWithLines(Reload(), Changed);
    // The identities are still 1 and 2, so the save updated the rows in place. Deleting and
    // inserting them again would have given new identities.
    EXPECT_THAT(Each(Reload().Lines(), &Record::No), ElementsAre(1, 2));
}

TEST_P(EmbeddedDocumentModel, HeaderAndLinesEachKeepTheStampOfTheirOwnInsert)
{
    // The trigger stamps each line row from its own identity, "day 1" and "day 2", after the
    // insert. The document is checked without a reload, so each line has to take its stamp back
    // from its own row and not share one for the whole save.
    Sql(QString("CREATE TRIGGER STAMP AFTER INSERT ON %1REC BEGIN "
                "UPDATE %1REC SET %1SYSDAT='day '||%1NO,%1SYSTIME='time '||%1NO; END")
            .arg(family.line.prefix));
    ExpectStoredWithLines(Store(2), Entered);
}

TEST_P(DocumentModel, RefusedValuesLeaveTheDocumentAsItWas)
{
    Store(1, "taken");
    DocumentHeader& header = Store(1);

    // The wording of this refusal differs between families, so the family supplies it.
    EXPECT_EQ(Refusal([&] { family.header.FieldOf(family.header.prefix + "DAT").feeds(header, " "); }),
              family.whenDateBlank);
    for (const char* number : {"", "taken", "TAKEN", "d'1"}) // the last is its own, in another case
        EXPECT_NE(Refusal([&] { Number().feeds(header, number); }), "") << number;
    const auto refuseUnknown = [](Record& record, const Side& side) {
        for (const Field& field : side.fields) {
            if (field.isReference) {
                for (const char* text : {"", "%", "%"}) // a refused text does not pass for unchanged the next time
                    EXPECT_NE(Refusal([&] { field.feeds(record, text); }), "") << field.column.toStdString();
            }
        }
    };
    refuseUnknown(header, family.header);
    refuseUnknown(header.Lines().Item(1), family.line);
    const Field& quantity = family.line.FieldOf(family.quantity);
    EXPECT_NE(Refusal([&] { quantity.feeds(header.Lines().Item(1), "-0.5"); }), "");
    // Read as 0, the words would pass where 0 is allowed, as in a count, and set the stock to 0.
    EXPECT_EQ(Refusal([&] { quantity.feeds(header.Lines().Item(1), "以前"); }), QString(NoNumber) + "以前");

    // A setter that assigned its field before refusing would be found out here, as the record and
    // its row would no longer show the entered values.
    header.Save();
    ExpectStoredWithLines(header, Entered);
}

TEST_P(EmbeddedDocumentModel, OnlyWhatIsNeededIsQueriedAndOnlyOnce)
{
    Store(2, "other");
    Store(2);
    QueryLog log;
    const auto showAll = [](const Record& record, const Side& side) {
        for (const Field& field : side.fields)
            field.shows(record);
        // The number of reference fields is also the number of queries that the first showing may
        // cost, one for each.
        return std::ranges::count_if(side.fields, &Field::isReference);
    };

    const auto blank = std::static_pointer_cast<DocumentHeader>(list.Create());
    // A blank record has no identity to load by, so showing its references must not reach the
    // database.
    showAll(*blank, family.header);
    showAll(*blank->Lines().Create(), family.line);
    EXPECT_EQ(Refusal([&] { blank->Save(); }), "单据无明细行，不能存盘！");
    // The refusal for a document without lines is made in memory, before a transaction or a
    // statement is sent.
    EXPECT_THAT(log.Take(), IsEmpty());

    DocumentHeader& header = Reload();
    // Loading the list takes one query however many documents it has. Lines wait until they are
    // first asked for, and then one more query brings them all.
    EXPECT_THAT(log.Take(), SizeIs(1));
    Record& line = header.Lines().Item(1);
    EXPECT_THAT(log.Take(), SizeIs(1));

    // These are the values that the records already hold, so the setters must see them as
    // unchanged and look nothing up. The first line is used because ValueOf runs a query of its
    // own for the goods of a later one.
    Fill(header, family.header, Entered);
    Fill(line, family.line, Entered);
    EXPECT_THAT(log.Take(), IsEmpty());

    const auto references = showAll(header, family.header) + showAll(line, family.line);
    showAll(header, family.header);
    showAll(header.Lines().Item(1), family.line);
    // Each reference is loaded once by the first showing, and the second showing adds nothing, so
    // the total is one query for each reference.
    EXPECT_THAT(log.Take(), SizeIs(references));
}

TEST_P(EmbeddedDocumentModel, AFailedLoadIsTriedAgainOnTheNextUse)
{
    Store(2);
    DocumentHeader& header = Reload();
    // The table has its name back before the message is returned, so the next use in the test
    // meets a complete database. A load that remembered its failure, or kept a half-filled result,
    // would then still fail or show blanks.
    const auto failureWithoutGoods = [](const auto& action) {
        Sql("ALTER TABLE HWBMREC RENAME TO ABSENT");
        const QString message = Failure(action);
        Sql("ALTER TABLE ABSENT RENAME TO HWBMREC");
        return message;
    };

    EXPECT_NE(failureWithoutGoods([&] { header.Lines(); }), "");
    auto& line = static_cast<DocumentLine&>(header.Lines().Item(2));
    EXPECT_NE(failureWithoutGoods([&] { line.Hwbm(); }), "");
    const Field& goods =
        *std::ranges::find_if(family.line.fields, [](const Field& field) { return field.column.contains("HWBMCODE"); });
    EXPECT_EQ(line.Hwbm().HwBmCode(), ValueOf(goods, line, Entered));
}

TEST_P(DocumentModel, ListsGoByNumberAndLinesByEntry)
{
    Store(1, "9");
    DocumentHeader& header = Store(3, "10");
    const auto entered = Each(header.Lines(), &Record::No);
    // PostgreSQL moves a row that is rewritten behind the others, and the joins may go by goods.
    Fill(header.Lines().Item(2), family.line, Changed);
    header.Save();

    LineCollection& lines = Reload().Lines();
    // The expected order is that of texts, in which 10 comes before 9.
    EXPECT_THAT(Each(list, Number().shows), ElementsAre("10", "9"));
    EXPECT_EQ(Each(lines, &Record::No), entered);
    // Keys are positions counted from 1 within the document, whatever the identities of the rows.
    EXPECT_THAT(Each(lines, &Record::Key), ElementsAre(1, 2, 3));
}

TEST_P(DocumentModel, AfterAFailedSaveWhatWasNewIsNewAgain)
{
    const QString lineInsert = "INSERT ON " + family.line.Table();
    const auto header = Draft(3);
    LineCollection& lines = header->Lines();
    const Field& quantity = family.line.FieldOf(family.quantity);
    // Runs the same save twice, first with one line refused and then with the commit refused. In
    // the second run every statement has succeeded, so each record may already count itself as
    // stored and has to go back.
    const auto failBothWays = [&](const std::function<void()>& save, const auto& states, const char* rowCounts) {
        for (const bool atCommit : {false, true}) {
            SCOPED_TRACE(atCommit ? "the commit fails" : "a line fails");
            if (atCommit)
                database.BreakCommit(lineInsert);
            else
                database.Break(lineInsert, "NEW." + family.quantity + " = 13");
            EXPECT_NE(Failure(save), "");
            EXPECT_THAT(Each(lines, &Record::Id), states);
            EXPECT_EQ(RowCounts(), rowCounts);
            database.Repair();
        }
    };

    // The refused line is the second, so the first has been inserted and given an identity before
    // the failure. It too must return to -1.
    quantity.feeds(lines.Item(2), "13");
    failBothWays([&] { list.Add(header); }, ElementsAre(-1, -1, -1), "0 0");
    EXPECT_EQ(header->Id(), -1);
    EXPECT_EQ(list.Count(), 0);

    // The embedded database gives the identity of a rolled-back insert to the next document.
    Store(1, "other");
    // The other document has identity 1 by now. Had the draft kept the identity from its failed
    // save, it would write to that document. The counts are two headers with 1 + 3 lines.
    list.Add(header);
    EXPECT_EQ(RowCounts(), "2 4");

    AddLine(*header);
    quantity.feeds(AddLine(*header), "13");
    Number().feeds(*header, "renamed");
    // Three lines were stored earlier and keep 1, while the two added since fall back to -1. A
    // line that wrongly stayed at 1 would be updated instead of inserted, and so be lost.
    failBothWays([&] { header->Save(); }, ElementsAre(1, 1, 1, -1, -1), "2 4");
    EXPECT_EQ(header->Id(), 1);
    // The new number was sent together with the lines, so the rollback must leave the old one in
    // the row. The header outlives this reload because the test holds it by shared pointer.
    EXPECT_EQ(Number().shows(Reload()), "D'1");

    header->Save();
    EXPECT_THAT(Each(header->ReloadLines(), quantity.shows), ElementsAre("7", "13", "7", "7", "13"));
}

TEST_P(DocumentModel, ASaveSendsOnlyTheLinesThatChangedSinceTheDatabaseHeldThem)
{
    const QString lineUpdate = "UPDATE ON " + family.line.Table();
    const Field& quantity = family.line.FieldOf(family.quantity);
    DocumentHeader& header = Store(3);

    // An unchanged line is not sent: its update would be refused.
    database.Break(lineUpdate);
    // The header changes and its lines do not, so the save has something to send while every line
    // update is refused.
    Number().feeds(header, "renamed");
    EXPECT_EQ(Refusal([&] { header.Save(); }), "");
    // A freshly loaded document counts as unchanged too, so loading must set the state that lines
    // are compared with.
    EXPECT_EQ(Refusal([&] { Reload().Save(); }), "");
    database.Repair();

    // A line that was sent in a save that failed is sent again.
    DocumentHeader& loaded = Reload();
    database.Break(lineUpdate, "NEW." + family.quantity + " = 13");
    quantity.feeds(loaded.Lines().Item(1), "11");
    quantity.feeds(loaded.Lines().Item(3), "13");
    EXPECT_EQ(Refusal([&] { loaded.Save(); }), InjectedRefusal);
    database.Repair();
    quantity.feeds(loaded.Lines().Item(3), "12");
    loaded.Save();
    EXPECT_THAT(Each(Reload().Lines(), quantity.shows), ElementsAre("11", "7", "12"));
}

TEST_P(DocumentModel, TheOnlyLineAndItsHeaderGoTogetherOrNotAtAll)
{
    Store(1, "other");
    LineCollection& lines = Store(2).Lines();
    lines.Remove(1);
    // One of the two lines is gone and the header stays for the other: two headers, with one line
    // each.
    EXPECT_EQ(RowCounts(), "2 2");

    database.Break("DELETE ON " + family.header.Table());
    // Removing the last line also deletes the header, whose refusal must bring the line's row
    // back. The list's second document is the same one, so both ways of deleting it are tried.
    EXPECT_EQ(Refusal([&] { lines.Remove(1); }), InjectedRefusal);
    EXPECT_EQ(Refusal([&] { list.Remove(2); }), InjectedRefusal);
    database.Repair();
    EXPECT_EQ(RowCounts(), "2 2");
    EXPECT_EQ(list.Count(), 2);
    // The line is still in memory and still counts as stored, so the removal can be tried again
    // below.
    EXPECT_THAT(Each(lines, &Record::Id), ElementsAre(1));

    lines.Remove(1);
    EXPECT_EQ(RowCounts(), "1 1");
}

TEST_P(DocumentModel, AnUnsavedLineKeepsTheHeaderUntilItGoesToo)
{
    DocumentHeader& header = Store(1);
    AddLine(header);
    header.Lines().Remove(1);
    // The last stored line is gone, but the unsaved one is still in the collection, so the
    // header's row stays without any line rows.
    EXPECT_EQ(RowCounts(), "1 0");

    // Removing the unsaved line has no row of its own to delete, but it takes the header along.
    // When that fails at the commit, the line must be back in the collection, or the next
    // Remove(1) would have nothing to remove.
    database.BreakCommit("DELETE ON " + family.header.Table());
    EXPECT_NE(Failure([&] { header.Lines().Remove(1); }), "");
    database.Repair();
    EXPECT_EQ(RowCounts(), "1 0");

    header.Lines().Remove(1);
    EXPECT_EQ(RowCounts(), "0 0");
}

TEST_P(DocumentModel, TheAmountFollowsTheLoadedPriceAndNeverOverflows)
{
    Store(2);
    // The amounts are set to 99, which is no product of these figures, so it shows whether an
    // amount was worked out anew or left as loaded.
    Sql(QString("UPDATE %1REC SET %1PRICE=CASE %1NO WHEN 1 THEN 2.5 ELSE 1e308 END,%2=99")
            .arg(family.line.prefix, family.amount));
    DocumentHeader& header = Reload();
    const Field& quantity = family.line.FieldOf(family.quantity);

    quantity.feeds(header.Lines().Item(1), "4");
    // Four times 1e308 is beyond the largest double, about 1.8e308. The refusal must leave the old
    // quantity of 7 and the amount of 99 in place.
    EXPECT_EQ(Refusal([&] { quantity.feeds(header.Lines().Item(2), "4"); }), "数值超出范围！");
    header.Save();
    EXPECT_EQ(Sql(QString("SELECT %2,%1PRICE,%3 FROM %1REC ORDER BY %1NO")
                      .arg(family.line.prefix, family.quantity, family.amount)),
              (Table{{"4", "2.5", "10"}, {"7", NumberToText(1e308), "99"}}));
}

// What one family shows for all, and what only some have

class DocumentClasses : public OnBothDatabases {
protected:
    DocumentClasses() { SeedBasicData(); }

    template <class Header>
    static void ExpectHeaderRequery(const Family& family)
    {
        SCOPED_TRACE(family.name);
        const Documents documents(family);
        documents.Store(1, "other");
        const double no = documents.Store(2).No();

        Header byNumber;
        // The stored number has a capital D, so the search ignores case, and its apostrophe must
        // not end the SQL text. Requery returns -1 here and also for an unknown number below, so
        // the result does not tell whether a document was found.
        EXPECT_EQ(byNumber.Requery("d'1"), -1);
        documents.ExpectStoredWithLines(byNumber, Entered);
        EXPECT_EQ(byNumber.Lines().Count(), 2);

        Header byIdentity;
        Fill(byIdentity, family.header, Changed);
        // Nothing matches, so the header stays unsaved and keeps what was typed into it, which the
        // number shown below proves.
        EXPECT_EQ(byIdentity.Requery("unknown", 99), -1);
        EXPECT_EQ(byIdentity.Id(), -1);
        EXPECT_EQ(documents.Number().shows(byIdentity), "单2");
        // With an empty number the search goes by identity, and the loaded values replace the
        // changed ones.
        byIdentity.Requery("", no);
        ExpectStored(byIdentity, family.header, Entered);
    }

    template <class Line>
    static void ExpectLineRequery(const Family& family)
    {
        SCOPED_TRACE(family.name);
        const Documents documents(family);
        documents.Store(2, "other");
        const double no = documents.Store(1).Lines().Item(1).No();

        Line line;
        // No line has the identity 0. The line stays unsaved and still offers a header, which is
        // blank.
        EXPECT_EQ(line.Requery(0), -1);
        EXPECT_EQ(line.Id(), -1);
        EXPECT_EQ(documents.Number().shows(line.Header()), "");
        EXPECT_EQ(line.Requery(no), -1);
        ExpectStored(line, family.line, Entered);
        ExpectStored(line.Header(), family.header, Entered);

        // This was the only line of its document, so its header goes too. The other document keeps
        // its header and two lines.
        line.Del();
        EXPECT_EQ(documents.RowCounts(), "1 2");
    }

    template <class List, class Header>
    static void ExpectKindFixedByInsert(const Family& family, void (Header::*setKind)(int), const char* fault)
    {
        SCOPED_TRACE(family.name);
        const Documents documents(family);
        documents.Store(1, "out");
        const auto back = std::static_pointer_cast<Header>(documents.Draft(1, "back"));
        (*back.*setKind)(2);
        for (const int kind : {0, 3}) // the window gives the kind, so another is a mistake of the program
            EXPECT_EQ(Fault([&] { (*back.*setKind)(kind); }), fault);
        back->Save();
        (*back.*setKind)(1);
        // The header has its row by now, so this save is an update. The kind set to 1 in memory
        // must not reach the row, which the condition below still finds as 2.
        back->Save();

        List list;
        list.Fillbydb(family.header.prefix + "TYPE=2");
        EXPECT_THAT(Each(list, documents.Number().shows), ElementsAre("back"));
        list.Fillbydb();
        EXPECT_THAT(Each(list, documents.Number().shows), ElementsAre("back", "out"));
    }

    template <class List>
    static void ExpectListCondition(const Family& family)
    {
        SCOPED_TRACE(family.name);
        const Documents documents(family);
        // The identities follow the order of storing: c has 1, a has 2 and b has 3. A condition of
        // less than 3 therefore leaves out b, and the result does not come in the order of
        // storing.
        for (const char* number : {"c", "a", "b"})
            documents.Store(1, number);
        List list;
        list.Fillbydb(family.header.Identity() + "<3");
        EXPECT_THAT(Each(list, documents.Number().shows), ElementsAre("a", "c"));
    }

    /// A note whose first line has no link, and whose second line brings 3 of goods B1 on the order's second line.
    template <class Line>
    static void ExpectOrderLink(const Family& orderFamily, const Family& noteFamily, const QString& fulfilledColumn)
    {
        SCOPED_TRACE(noteFamily.name);
        const Documents orders(orderFamily);
        const Documents notes(noteFamily);
        const auto fulfilled = [&] {
            return Sql(QString("SELECT %1 FROM %2REC ORDER BY %2NO").arg(fulfilledColumn, orderFamily.line.prefix));
        };
        const auto orderNumber = [](const Record& line) { return static_cast<const Line&>(line).OrderDocno(); };
        DocumentHeader& order = orders.Store(2, "order");
        // The linked line is written by the stored procedure, behind the back of the note in
        // memory, so the note has to be reloaded before the line is seen.
        Call(noteFamily.line.Table() + "_INSERT", {notes.Store(1).No(), order.Lines().Item(2).No(), 3, 1, 3, 0, 0, ""});

        DocumentHeader& note = notes.Reload();
        EXPECT_THAT(Each(note.Lines(), orderNumber), ElementsAre("", "order"));
        noteFamily.line.FieldOf(noteFamily.quantity).feeds(note.Lines().Item(2), "5");
        note.Save();
        order.Save(); // its lines still hold 0
        // Changing the delivered quantity from 3 to 5 must leave 5 fulfilled, not 3 + 5. The
        // order's save must not write its outdated 0 over it.
        EXPECT_EQ(fulfilled(), (Table{{"0"}, {"5"}}));
        ExpectStored(order.ReloadLines().Item(2), orderFamily.line, Entered);

        orders.list.Remove(1);
        EXPECT_THAT(Each(note.ReloadLines(), orderNumber), ElementsAre("", ""));
        // The note's line remains without its order, and saving it must not be refused for a link
        // that leads nowhere.
        EXPECT_EQ(Refusal([&] { note.Save(); }), "");
    }
};
ON_BOTH_DATABASES(DocumentClasses);

TEST_P(DocumentClasses, AHeaderIsFoundByNumberOrIdentity)
{
    ExpectHeaderRequery<XsSodh>(SalesOrders());
    ExpectHeaderRequery<XsFhdh>(Deliveries());
    ExpectHeaderRequery<CgPodh>(PurchaseOrders());
    ExpectHeaderRequery<CgShdh>(Receipts());
}

TEST_P(DocumentClasses, ALineLoadedByItselfLoadsItsOwnHeader)
{
    ExpectLineRequery<XsSod>(SalesOrders());
    ExpectLineRequery<XsFhd>(Deliveries());
    ExpectLineRequery<CgPod>(PurchaseOrders());

    // The stock notes' lines are only ever loaded with their document, so one without it is a mistake of the program.
    const auto documentOf = [](const DocumentLine& line) { return Fault([&] { line.Header(); }); };
    // A line that was made alone has no document and no way to load one, so asking for it is
    // reported as a fault and not as a refusal to the user.
    for (const QString& fault : {documentOf(KcDbd()), documentOf(KcPdd()), documentOf(KcBfd())})
        EXPECT_TRUE(fault.contains("belongs to no document")) << fault.toStdString();
}

TEST_P(DocumentClasses, OnlyTheInsertWritesTheKind)
{
    ExpectKindFixedByInsert<XsFhdhs>(Deliveries(), &XsFhdh::SetXsFhdhType,
                                     "发货单类型只能为1-销售发货单，2-销售退货单！");
    ExpectKindFixedByInsert<CgShdhs>(Receipts(), &CgShdh::SetCgShdhType,
                                     "收货单类型只能为1-采购收货单，2-采购退货单！");
}

TEST_P(DocumentClasses, InventoryListsTakeACondition)
{
    ExpectListCondition<KcDbdhs>(Transfers());
    ExpectListCondition<KcPddhs>(Counts());
    ExpectListCondition<KcBfdhs>(Scrap());
}

TEST_P(DocumentClasses, ALinkToAnOrderIsShownAndKeptAndOutlivesTheOrder)
{
    ExpectOrderLink<XsFhd>(SalesOrders(), Deliveries(), "XSSODOQTY");
    ExpectOrderLink<CgShd>(PurchaseOrders(), Receipts(), "CGPODIQTY");
}

TEST_P(DocumentClasses, ADeleteInsideTheCallersTransactionEndsWithIt)
{
    const Documents orders(SalesOrders());
    DocumentHeader& header = orders.Store(2);
    {
        // The transaction is never committed, so leaving the block rolls it back. Del(1) has to
        // work inside it: had it committed by itself, the rows would not come back.
        const Transaction abandoned(*JxcDb::gConn);
        header.Del(1);
        EXPECT_EQ(orders.RowCounts(), "0 0");
    }
    EXPECT_EQ(orders.RowCounts(), "1 2");
    // Outside any transaction of the caller, Del(0) makes its deletion last by itself.
    header.Del(0);
    EXPECT_EQ(orders.RowCounts(), "0 0");
}

TEST_P(DocumentClasses, ARolledBackHeaderDoesNotClaimTheLinesOfTheNextDocument)
{
    const Documents orders(SalesOrders());
    const auto failed = orders.Draft(1);
    database.Break("INSERT ON XSSODREC");
    // The header row goes in before the line is refused, so the header has held an identity that
    // the rollback then frees.
    EXPECT_EQ(Refusal([&] { failed->Save(); }), InjectedRefusal);
    database.Repair();

    orders.Store(2, "other");
    // The embedded database gives the freed identity to the other document. A header that still
    // remembered it would load that document's two lines as its own.
    EXPECT_EQ(failed->ReloadLines().Count(), 0);
}

TEST_P(DocumentClasses, SettersTrimOnlyToTestForBlank)
{
    XsSodh header;
    header.SetXsSodhDocno(" 1 ");
    header.SetXsSodhDat(" 今天 ");
    EXPECT_EQ(Refusal([&] { header.SetXsSodhDocno("  "); }), "订单编号不能为空！");
    EXPECT_EQ(Refusal([&] { header.SetXsSodhDat("  "); }), "订单日期不能为空！");
    // The code is looked up with its leading blank, so it does not match K1. Blanks are ignored in
    // the test for an empty value and nowhere else.
    EXPECT_EQ(Refusal([&] { header.SetXsSodh_KhCode(" K1"); }), "录入的客户编码不存在！");
    EXPECT_EQ(header.XsSodhDocno(), " 1 ");
    EXPECT_EQ(header.XsSodhDat(), " 今天 ");
}

TEST_P(DocumentClasses, NumbersAreRoundedOnceToSixDecimalsAndKeptSoOrRefused)
{
    const Documents orders(SalesOrders());
    auto& header = static_cast<XsSodh&>(orders.Store(1));
    XsSod& line = header.XsSods()[1];
    const double infinity = std::numeric_limits<double>::infinity();

    // With a price of 0, an infinite quantity gives a product that is not a number, and such a
    // value passes a plain test for being too large. The quantity must be refused all the same.
    line.SetXsSodPrice(0);
    EXPECT_EQ(Refusal([&] { line.SetXsSodQty(infinity); }), "数值超出范围！");
    // The sum is 0.30000000000000004 in doubles and is kept as 0.3. The quantity below becomes
    // 3.333333, and the amount is the product of these rounded figures.
    line.SetXsSodPrice(0.1 + 0.2);
    line.SetXsSodQty(10.0 / 3);
    // 1e308 is itself a finite double, but 3.333333 times as much is not, so the price is refused
    // because of the amount. Infinity is refused as such.
    for (const double price : {1e308, infinity})
        EXPECT_EQ(Refusal([&] { line.SetXsSodPrice(price); }), "数值超出范围！");
    header.Save();

    // The line holds what the database stores, to the last bit.
    XsSod loaded;
    loaded.Requery(line.XsSodNo());
    EXPECT_EQ(loaded.XsSodQty(), 3.333333);
    EXPECT_EQ(loaded.XsSodPrice(), 0.3);
    EXPECT_EQ(loaded.XsSodAmt(), 1) << "0.9999999 rounded once";
    EXPECT_EQ(line.XsSodQty(), loaded.XsSodQty());
    EXPECT_EQ(line.XsSodAmt(), loaded.XsSodAmt());
}

TEST_P(DocumentClasses, TheBookQuantityAndAmountChangeWithTheGoodsOrNotAtAll)
{
    const Documents counts(Counts());
    counts.Store(1);
    Sql("UPDATE KCPDDREC SET KCPDDPRICE=2");
    // Goods 1 have 12.5 in warehouse 2, where the note counts, and 4 in warehouse 1. Goods 2 have
    // a row without a quantity, which cannot be read as a number.
    Sql("INSERT INTO HWKCREC (HWKC_HWCKNO,HWKC_HWBMNO,HWKCLQTY,HWKCQTY) VALUES (2,1,12.5,12.5),(1,1,4,4),(2,2,0,NULL)");
    const auto saved = [](KcPddh& note) {
        note.Save();
        return Sql("SELECT KCPDD_HWBMNO,KCPDDQTY1,KCPDDAMT1 FROM KCPDDREC")[0].join(' ');
    };

    auto& note = static_cast<KcPddh&>(counts.Reload());
    KcPdd& line = note.KcPdds()[1];
    line.SetKcPdd_HwBmCode("A1");
    // The book amount comes from the balance and the stored price: 12.5 x 2 = 25.
    EXPECT_EQ(saved(note), "1 12.5 25");

    EXPECT_EQ(Refusal([&] { line.SetKcPdd_HwBmCode("A2"); }), "数据库中的值为空，无法读取！");
    // The balance is read before the goods are taken over. Otherwise the line would now name A2
    // beside the book figures of A1.
    EXPECT_EQ(line.Hwbm().HwBmCode(), "A1");
    EXPECT_EQ(saved(note), "1 12.5 25");

    note.SetKcPddh_HwCkMc("原料库");
    // The same spelling counts as no change, so the balance of the new warehouse is not read and
    // 12.5 stays.
    line.SetKcPdd_HwBmCode("A1");
    EXPECT_EQ(line.KcPddQty1(), 12.5);
    // The other spelling leads to the same goods but makes the setter read the balance again, now
    // in warehouse 1: 4, and 4 x 2 = 8.
    line.SetKcPdd_HwBmCode("a1"); // any other spelling is a change
    EXPECT_EQ(saved(note), "1 4 8");
}

TEST_P(DocumentClasses, ACountNoteHoldsEachGoodsOnceAsItEndsAndItsStoredLinesCanExchangeTheirGoods)
{
    constexpr const char* SecondCount = "同一货物在一张盘点单中只能有一行！";
    const Documents counts(Counts());
    // Drafted before the other note is stored, while the family's number that the fill feeds first
    // is still free.
    const auto draft = counts.Draft(2, "new");
    counts.Store(2);
    auto& note = static_cast<KcPddh&>(counts.Reload());
    KcPdd& first = note.KcPdds()[1];
    KcPdd& second = note.KcPdds()[2];
    const QString firstGoods = first.Hwbm().HwBmCode();
    const QString secondGoods = second.Hwbm().HwBmCode();
    const auto stored = [] {
        // The snapshot covers the lines and the balances, since a refused save must not have moved
        // any stock either.
        return std::pair{Sql("SELECT KCPDD_HWBMNO,KCPDDQTY1,KCPDDQTY2 FROM KCPDDREC ORDER BY KCPDDNO"),
                         Sql("SELECT HWKC_HWCKNO,HWKC_HWBMNO,HWKCQTY FROM HWKCREC ORDER BY HWKC_HWCKNO,HWKC_HWBMNO")};
    };
    const auto before = stored();

    // An edit takes goods that another line still holds. The save refuses a note that would end with both, and
    // stores nothing, and so it does a new note.
    second.SetKcPdd_HwBmCode(firstGoods);
    EXPECT_EQ(second.Hwbm().HwBmCode(), firstGoods);
    EXPECT_EQ(Refusal([&] { note.Save(); }), SecondCount);
    EXPECT_EQ(stored(), before);
    static_cast<KcPdd&>(draft->Lines().Item(2)).SetKcPdd_HwBmCode(firstGoods);
    EXPECT_EQ(Refusal([&] { draft->Save(); }), SecondCount);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(counts.RowCounts(), "1 2");

    // The other line lets the goods go, and the note is saved as it ends, which no order of updates can do.
    const auto balance = [&](const QString& goods) {
        return Sql("SELECT HWKCQTY FROM HWKCREC,HWBMREC WHERE HWKC_HWBMNO=HWBMNO AND HWBMCODE=? AND HWKC_HWCKNO=?",
                   {goods, IdentityValue(note.KcPddh_HwCkno())});
    };
    // The second line took the first line's goods above, so this completes the exchange. Each line
    // then counts the other's former goods, 7 and 11, and a count sets the balance to what was
    // counted.
    first.SetKcPdd_HwBmCode(secondGoods);
    first.SetKcPddQty2(7);
    second.SetKcPddQty2(11);
    note.Save();
    EXPECT_EQ(balance(secondGoods), Table{{"7"}});
    EXPECT_EQ(balance(firstGoods), Table{{"11"}});

    auto& again = static_cast<KcPddh&>(counts.Reload());
    // Keyed by goods, so the check does not depend on which line ends up with which. Two lines
    // with the same goods would leave a single entry.
    std::map<QString, double> counted;
    for (const auto& line : again.KcPdds())
        counted[static_cast<const KcPdd&>(*line).Hwbm().HwBmCode()] = static_cast<const KcPdd&>(*line).KcPddQty2();
    EXPECT_EQ(counted, (std::map<QString, double>{{firstGoods, 11}, {secondGoods, 7}}));
}

/// The book quantity that an edit shows is worked out before the save, which books its own; the two must agree also
/// where another line of the note lets the goods go, or the line comes back to its own, after the stock has moved.
TEST_P(DocumentClasses, TheBookQuantityThatAnEditShowsIsTheOneThatTheSaveBooks)
{
    struct Case {
        const char* name;
        bool otherWarehouse;
        std::vector<std::pair<int, QString>> edits; ///< the line and its new goods, in this order
    };
    // In the swaps and the chain, an edit takes goods that the other line still holds at that
    // moment, and the next edit lets them go. The book quantity shown after the first edit may
    // thus have to change with the second.
    const Case cases[]{
        {"a swap", false, {{1, "B1-1"}, {2, "B1"}}},
        {"a swap from below", false, {{2, "B1"}, {1, "B1-1"}}},
        {"back to its own goods", false, {{1, "A1"}, {1, "B1"}}},
        {"a chain from its head", false, {{1, "B1-1"}, {2, "A1"}}},
        {"a swap in another warehouse", true, {{1, "B1-1"}, {2, "B1"}}},
    };
    const Documents counts(Counts());
    Sql("INSERT INTO HWKCREC (HWKC_HWCKNO,HWKC_HWBMNO,HWKCLQTY,HWKCQTY) VALUES "
        "(1,1,3,3),(1,3,8,8),(2,1,4,4),(2,3,5,5)");
    // The number names both the note and its receipt, and it rises so that the cases can share one
    // database without a clash. Each case starts from the stock that the earlier ones left.
    for (int number = 0; const Case& given : cases) {
        SCOPED_TRACE(given.name);
        const auto note = std::static_pointer_cast<KcPddh>(counts.Draft(2, QString::number(++number)));
        // The lines count 7 and 11, so figures taken from the wrong line show up as a difference.
        note->KcPdds()[2].SetKcPddQty2(11);
        counts.list.Add(note);
        // The stock moves after the count.
        const double receipt = Call("CGSHDHREC_INSERT", {1, QString::number(number), "2024-03-01", 3});
        for (const QStringList& goods : Sql("SELECT HWBMNO FROM HWBMREC WHERE HWBMCODE IN ('A1','B1','B1-1')")) {
            // The receipt goes to both warehouses, so the stock has moved wherever the note ends
            // up. In the first case B1 was counted as 7 in warehouse 2 and then stands at 9.5.
            for (const int warehouse : {1, 2})
                Call("CGSHDREC_INSERT", {receipt, 0, goods.at(0).toInt(), warehouse, 2.5, 0, 0, ""});
        }

        // The warehouse changes before the goods, because a line reads its balance when its goods
        // are set, from the warehouse that the header has then.
        if (given.otherWarehouse)
            note->SetKcPddh_HwCkMc("原料库");
        for (const auto& [line, goods] : given.edits)
            note->KcPdds()[line].SetKcPdd_HwBmCode(goods);
        const auto bookQuantities = [&] {
            QStringList quantities;
            for (const auto& line : note->Lines())
                quantities << NumberToText(static_cast<const KcPdd&>(*line).KcPddQty1());
            return quantities;
        };
        // Taken before the save, which puts the booked quantities into the lines. Read afterwards,
        // the two lists would agree in any case.
        const QStringList shown = bookQuantities();
        note->Save();
        QStringList booked;
        for (const auto& line : note->Lines())
            booked << Sql("SELECT KCPDDQTY1 FROM KCPDDREC WHERE KCPDDNO=?", {IdentityValue(line->No())}).at(0);
        EXPECT_EQ(shown, booked);
        // After the save the lines must hold the booked figures without a reload, or the next save
        // would compare the rows with outdated ones.
        EXPECT_EQ(bookQuantities(), booked);
    }
}

} // namespace
} // namespace tamvo::test::model
