// Figures whose product or rounding lands one step of a double away from the program's own on one engine or the other.
// Saving them again, with nothing else writing, must never look like another workstation's change.

#include "base/number_text.h"
#include "documents/document_header.h"
#include "documents/document_line.h"
#include "inventory/kc_pdd.h"
#include "sales/xs_fhd.h"
#include "sales/xs_sod.h"
#include "schema/dialect.h"
#include "support/checks.h"
#include "support/test_database.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace tamvo::test {
namespace {

constexpr int Lines = 1500;

/// A quantity and a price. The first two were stored one step away by the embedded database.
std::vector<std::pair<double, double>> AwkwardFigures()
{
    std::vector<std::pair<double, double>> figures{{521, 0.995353}, {1728, 0.668042}};
    // Figures as a clerk types them, grouped and with more digits than are kept. A count takes the prices too, as
    // counted quantities, so that none reaches 10^9.
    for (const auto& [quantity, price] :
         {std::pair{"1,000", "123,456,789.1234565"}, {"12,345.5", "999,999,999.9999994"}})
        figures.emplace_back(*ReadNumber(quantity, NumberSyntax::Decimal), *ReadNumber(price, NumberSyntax::Decimal));
    QRandomGenerator random(22);
    const auto sixDecimals = [&](qint64 below) { return static_cast<double>(random.bounded(below)) / 1e6; };
    while (figures.size() < Lines) {
        switch (figures.size() % 3) {
        case 0: // a whole quantity at a price of six decimals
            figures.emplace_back(random.bounded(1, 5000), sixDecimals(10'000'000));
            break;
        case 1: // a quantity of six decimals between 1 and 1e8, and a price of six decimals too
            figures.emplace_back(1 + sixDecimals(100'000'000'000'000), sixDecimals(100'000'000));
            break;
        default: // an amount above 1e10
            figures.emplace_back(random.bounded(10'000, 1'000'000) + sixDecimals(1'000),
                                 random.bounded(100'000, 10'000'000) + sixDecimals(1'000'000));
        }
    }
    return figures;
}

/// How each of three families is typed in, and where it keeps its figures.
struct AwkwardCase {
    const char* name;
    std::function<std::shared_ptr<DocumentHeader>()> header;
    /// Adds a line to the header with the goods of that code and these figures.
    std::function<void(DocumentHeader&, const QString&, std::pair<double, double>)> addLine;
    /// Gives the line another price, or counted quantity, of the same kind.
    std::function<void(DocumentLine&, double)> change;
    /// What a line shows of its figures.
    std::function<QString(const DocumentLine&)> shows;
    /// Makes an empty header, which loads a stored one.
    std::function<std::shared_ptr<DocumentHeader>()> empty;
    QStringList storedFigures; ///< "COLUMN FROM TABLE" of every stored figure
};

void PrintTo(const AwkwardCase& given, std::ostream* out)
{
    *out << given.name;
}

template <class Line>
Line& NewLine(DocumentHeader& header)
{
    auto line = std::make_shared<Line>();
    line->SetHeader(header);
    header.Lines().Add(line);
    return *line;
}

QString Figures(std::initializer_list<double> figures)
{
    QStringList texts;
    for (const double figure : figures)
        texts << NumberToText(figure);
    return texts.join(' ');
}

std::vector<AwkwardCase> AwkwardCases()
{
    return {
        {"SalesOrder",
         [] {
             auto order = std::make_shared<XsSodh>();
             order->SetXsSodhDocno("SO-1");
             order->SetXsSodhDat("2024-05-06");
             order->SetXsSodh_KhCode("K1");
             return order;
         },
         [](DocumentHeader& header, const QString& goods, std::pair<double, double> figures) {
             auto& line = NewLine<XsSod>(header);
             line.SetXsSod_HwBmCode(goods);
             line.SetXsSodQty(figures.first);
             line.SetXsSodPrice(figures.second);
         },
         [](DocumentLine& line, double price) { static_cast<XsSod&>(line).SetXsSodPrice(price); },
         [](const DocumentLine& line) {
             const auto& order = static_cast<const XsSod&>(line);
             return Figures({order.XsSodQty(), order.XsSodPrice(), order.XsSodAmt()});
         },
         [] { return std::make_shared<XsSodh>(); },
         {"XSSODQTY FROM XSSODREC", "XSSODPRICE FROM XSSODREC", "XSSODAMT FROM XSSODREC"}},
        {"Delivery",
         [] {
             auto note = std::make_shared<XsFhdh>();
             note->SetXsFhdhType(1);
             note->SetXsFhdhDocno("FH-1");
             note->SetXsFhdhDat("2024-05-06");
             note->SetXsFhdh_KhCode("K1");
             return note;
         },
         [](DocumentHeader& header, const QString& goods, std::pair<double, double> figures) {
             auto& line = NewLine<XsFhd>(header);
             line.SetXsFhd_HwBmCode(goods);
             line.SetXsFhd_HwCkMc("原料库");
             line.SetXsFhdQty(figures.first);
             line.SetXsFhdPrice(figures.second);
         },
         [](DocumentLine& line, double price) { static_cast<XsFhd&>(line).SetXsFhdPrice(price); },
         [](const DocumentLine& line) {
             const auto& delivery = static_cast<const XsFhd&>(line);
             return Figures({delivery.XsFhdQty(), delivery.XsFhdPrice(), delivery.XsFhdAmt()});
         },
         [] { return std::make_shared<XsFhdh>(); },
         {"XSFHDQTY FROM XSFHDREC", "XSFHDPRICE FROM XSFHDREC", "XSFHDAMT FROM XSFHDREC"}},
        // A count's book figures are the balances that the database finds, so these are awkward too. A count reads
        // back what it stored after every save, so here only a refusal would show a fault.
        {"Count",
         [] {
             auto note = std::make_shared<KcPddh>();
             note->SetKcPddhDocno("PD-1");
             note->SetKcPddhDat("2024-05-06");
             note->SetKcPddh_HwCkMc("原料库");
             return note;
         },
         [](DocumentHeader& header, const QString& goods, std::pair<double, double> figures) {
             auto& line = NewLine<KcPdd>(header);
             line.SetKcPdd_HwBmCode(goods);
             line.SetKcPddQty2(figures.first);
             line.SetKcPdd_HwPdrcMc("盘点误差");
         },
         [](DocumentLine& line, double counted) { static_cast<KcPdd&>(line).SetKcPddQty2(counted); },
         [](const DocumentLine& line) {
             const auto& count = static_cast<const KcPdd&>(line);
             return Figures({count.KcPddQty1(), count.KcPddQty2()});
         },
         [] { return std::make_shared<KcPddh>(); },
         {"KCPDDQTY1 FROM KCPDDREC", "KCPDDQTY2 FROM KCPDDREC", "HWKCQTY FROM HWKCREC"}},
    };
}

class AwkwardFiguresOnOneWorkstation : public testing::TestWithParam<std::tuple<AwkwardCase, Engine>> {
protected:
    AwkwardFiguresOnOneWorkstation()
    {
        SeedBasicData();
        // A goods for each line, each with a balance of six decimals in the first warehouse.
        Sql(QString(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO HWBMREC (HWBMCODE,HWBMMC,HWBMDW,HWBMISSTOP) SELECT 'G' || i, '件' || i, '个', 0 FROM n")
                .arg(Lines));
        const auto figures = AwkwardFigures();
        QRandomGenerator random(61);
        for (const QStringList& goods : Sql("SELECT HWBMNO FROM HWBMREC WHERE HWBMCODE LIKE 'G%'")) {
            const double balance = RoundToSixDecimals(figures[random.bounded(Lines)].second * random.bounded(1, 900));
            Sql("INSERT INTO HWKCREC (HWKC_HWCKNO,HWKC_HWBMNO,HWKCLQTY,HWKCQTY) VALUES (1,?,?,?)",
                {IdentityValue(goods[0].toDouble()), balance, balance});
        }
    }

    const TestDatabase database{std::get<Engine>(GetParam())};
    const AwkwardCase& given = std::get<AwkwardCase>(GetParam());

    /// In the embedded database: the stored figures that are not the double that the program makes of the same figure.
    int StoredAStepAway() const
    {
        int count = 0;
        for (const QString& figures : given.storedFigures) {
            for (const QStringList& row :
                 Sql("SELECT printf('%.17g', " + figures.section(' ', 0, 0) + ") " + figures.section(' ', 1))) {
                count += QString::asprintf("%.17g", RoundToSixDecimals(row[0].toDouble())) != row[0];
            }
        }
        return count;
    }

    std::vector<QString> Shown(DocumentHeader& note) const
    {
        std::vector<QString> figures;
        for (const auto& line : note.Lines())
            figures.push_back(given.shows(static_cast<const DocumentLine&>(*line)));
        return figures;
    }
};
INSTANTIATE_TEST_SUITE_P(, AwkwardFiguresOnOneWorkstation,
                         testing::Combine(testing::ValuesIn(AwkwardCases()), BothEngines()), [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    testing::PrintToString(std::get<1>(info.param));
                         });

TEST_P(AwkwardFiguresOnOneWorkstation, AreSavedAgainAndAgainWithoutARefusal)
{
    const auto figures = AwkwardFigures();
    const auto note = given.header();
    for (int line = 0; line < Lines; ++line)
        given.addLine(*note, QString("G%1").arg(line + 1), figures[line]);

    EXPECT_EQ(Refusal([&] { note->Save(); }), "");
    if (std::get<Engine>(GetParam()) == Engine::Embedded) {
        EXPECT_GT(StoredAStepAway(), 0) << "the figures must meet the embedded database's rounding";
    }
    for (int again = 1; again <= 2; ++again)
        EXPECT_EQ(Refusal([&] { note->Save(); }), "") << "save " << again + 1 << ", nothing changed";

    // Every line changed and sent, then saved twice more.
    for (int line = 1; line <= Lines; ++line)
        given.change(static_cast<DocumentLine&>(note->Lines().Item(line)), figures[Lines - line].second);
    for (int again = 1; again <= 3; ++again)
        EXPECT_EQ(Refusal([&] { note->Save(); }), "") << "save " << again << " after the change";

    // What the window holds is what a fresh read of the database shows.
    const auto reread = given.empty();
    reread->Requery({}, note->No());
    EXPECT_EQ(Shown(*note), Shown(*reread));
}

/// Figures from 10^8 up that lie exactly halfway between two fifteen-digit decimals, whose fifteenth digit, the sixth
/// decimal, is the even one to the program and may be the other to the database. Only a writer outside the program
/// stores such a figure, or a price on a count line, which makes the database work out such a book amount.
class HalfwayFigures : public OnBothDatabases {
protected:
    HalfwayFigures() { SeedBasicData(); }
};
ON_BOTH_DATABASES(HalfwayFigures);

TEST_P(HalfwayFigures, ThatAWriterOutsideTheProgramStoredAreSentAsTheLineTakesThemAsStored)
{
    const auto order = std::make_shared<XsSodh>();
    order->SetXsSodhDocno("SO-1");
    order->SetXsSodhDat("2024-05-06");
    order->SetXsSodh_KhCode("K1");
    auto& line = NewLine<XsSod>(*order);
    line.SetXsSod_HwBmCode("A1");
    line.SetXsSodQty(1);
    line.SetXsSodPrice(1);
    order->Save();
    constexpr double halfway = 100000000.0390625;
    Sql("UPDATE XSSODREC SET XSSODPRICE=?,XSSODAMT=?", {halfway, halfway});
    if (GetParam() == Engine::Embedded) {
        EXPECT_NE(Sql("SELECT " + JxcDb::gConn->Dialect().Rounded("?"), {halfway}),
                  Table{{NumberToText(RoundToSixDecimals(halfway))}})
            << "the figure must meet the embedded database's other rounding";
    }

    const auto again = std::make_shared<XsSodh>();
    again->Requery({}, order->No());
    auto& stored = static_cast<XsSod&>(again->Lines().Item(1));
    stored.SetXsSodBz("改"); // an edit that leaves the figures as they were read
    for (int save = 1; save <= 2; ++save)
        EXPECT_EQ(Refusal([&] { again->Save(); }), "") << "save " << save;
    EXPECT_EQ(Sql("SELECT XSSODPRICE,XSSODAMT FROM XSSODREC"),
              (Table{{NumberToText(stored.XsSodPrice()), NumberToText(stored.XsSodAmt())}}));
}

TEST_P(HalfwayFigures, ACountLinesBookAmountIsTakenAsTheDatabaseWorksItOut)
{
    Sql("INSERT INTO HWKCREC (HWKC_HWCKNO,HWKC_HWBMNO,HWKCLQTY,HWKCQTY) VALUES (1,1,0.5,0.5),(1,2,0.5,0.5)");
    const auto note = std::make_shared<KcPddh>();
    note->SetKcPddhDocno("PD-1");
    note->SetKcPddhDat("2024-05-06");
    note->SetKcPddh_HwCkMc("原料库");
    auto& line = NewLine<KcPdd>(*note);
    line.SetKcPdd_HwBmCode("A1");
    line.SetKcPddQty2(3);
    line.SetKcPdd_HwPdrcMc("盘点误差");
    note->Save();
    constexpr double price = 200000000.078125; // times the balance of 0.5, halfway
    Sql("UPDATE KCPDDREC SET KCPDDPRICE=?", {price});

    const auto again = std::make_shared<KcPddh>();
    again->Requery({}, note->No());
    auto& stored = static_cast<KcPdd&>(again->Lines().Item(1));
    stored.SetKcPdd_HwBmCode("A2");
    EXPECT_EQ(Refusal([&] { again->Save(); }), "");
    if (GetParam() == Engine::Embedded) {
        EXPECT_NE(Sql("SELECT KCPDDAMT1 FROM KCPDDREC"), Table{{NumberToText(RoundToSixDecimals(0.5 * price))}})
            << "the book amount must meet the embedded database's other rounding";
    }
    EXPECT_EQ(Refusal([&] { again->Save(); }), "") << "nothing changed";
    stored.SetKcPddQty2(4);
    for (int save = 1; save <= 2; ++save)
        EXPECT_EQ(Refusal([&] { again->Save(); }), "") << "save " << save << " of another count";
}

} // namespace
} // namespace tamvo::test
