#pragma once

#include "support/checks.h"
#include "support/clerk.h"
#include "support/test_database.h"
#include "ui/grid.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace tamvo::test {

/// The three lines that the tests type: a document's first and second, and what the first is changed to.
enum Sample { FirstLine, SecondLine, ChangedLine };

struct BadInput {
    QString text;
    QString message;
};

struct ColumnCase {
    enum Typed { Nowhere, OnLines, OnEveryRow };

    QString caption;
    Typed typed;
    std::array<QString, 3> samples; ///< what is typed, or else what the window fills in
    std::vector<BadInput> refused = {};
};

/// The box for the partner or the warehouse; all empty where a window has none.
struct ComboCase {
    QStringList items;
    std::vector<BadInput> refused;
};

/// What the operator should find in one of the nine document windows.
struct WindowCase {
    QString tag;
    QString table;      ///< the prefix of its tables' and columns' names
    QString numberName; ///< as the messages call it
    QString dateName;   ///< the same
    QStringList listCaptions;
    ComboCase combo;
    std::vector<ColumnCase> columns;
    /// Warehouse, goods, received, issued and balance once the first and second line are saved.
    QStringList stockEntered = {};
    /// The same once the first line is changed and the combo has its other item.
    QStringList stockChanged = {};
    QStringList tabOrder = {"Text(0)", "Dtp(0)",   "Combo(0)", "Flex(0)", "新增",
                            "删除行",  "整单删除", "保存",     "Flex(1)"};

    bool HasCombo() const { return !combo.items.isEmpty(); }
    /// The line grid with these lines and the entry row.
    Table LineGrid(std::initializer_list<Sample> lines) const;
};

const std::vector<WindowCase>& WindowCases();

inline void PrintTo(const WindowCase& window, std::ostream* out)
{
    *out << window.tag.toStdString();
}

/// Names a test whose parameter is a case and a database.
struct CaseAndEngineName {
    std::string operator()(const auto& info) const
    {
        const auto& [which, engine] = info.param;
        return testing::PrintToString(which) + "_" + testing::PrintToString(engine);
    }
};

/// A clerk who knows what to type into each document window. She starts by seeding the basic data.
class DocumentClerk : public Clerk {
    Q_OBJECT

public:
    DocumentClerk() { SeedBasicData(); }

    /// Begins a document with the combo's first item and these lines.
    void TypeDocument(const QString& number, std::initializer_list<Sample> lines = {FirstLine});
    void TypeLine(int row, Sample sample);
    /// Types a document and saves it, which must succeed.
    void StoreDocument(const QString& number, std::initializer_list<Sample> lines = {FirstLine});
    /// Presses 保存 and returns the messages.
    QString Save();
    /// These two answer Yes to their question, which they expect, and return the messages after it.
    QString DeleteLine(int row);
    QString DeleteDocument();
    void Reopen();

    const WindowCase& Case() const;
    /// What the number box, the date picker and the combo show.
    QStringList Fields() const;
    QStringList ListedNumbers() const { return Column(List(), 1); }
    QStringList LineColumn(const QString& caption) const { return Column(Lines(), Col(caption)); }
    QStringList StoredNumbers() const;
    /// The rows of the stock query window that show any movement, in the form of `WindowCase::stockEntered`.
    QStringList QueryStock();

    static QStringList Column(const Grid& grid, int col);

private:
    QString Confirm(const QString& button, const QString& question);
};

/// A fixture whose tests run for each of a table of cases on a database: the case, the database and a clerk who knows
/// the document windows.
template <class Case>
class DocumentCase : public testing::TestWithParam<std::tuple<Case, Engine>> {
protected:
    const Case& given = std::get<Case>(this->GetParam());
    TestDatabase database{std::get<Engine>(this->GetParam())};
    DocumentClerk clerk;
};

/// The same for each document window, which is open.
class InEachDocumentWindow : public DocumentCase<WindowCase> {
protected:
    InEachDocumentWindow() { clerk.Open(window.tag); }

    const WindowCase& window = given;
};

} // namespace tamvo::test
