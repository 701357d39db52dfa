#include "base/date_text.h"
#include "base/text.h"
#include "support/clerk.h"
#include "support/test_database.h"
#include "system/audit.h"
#include "ui/date_picker.h"
#include "ui/grid.h"

#include <QApplication>
#include <QChar>
#include <QComboBox>
#include <QPoint>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace tamvo::test {
namespace {

// clang-format off
const QStringList HostileTexts{
    "", " ", "\t", "a\tb", "a\nb", "'", "\"", "'; DROP TABLE HWBMREC; --", "%", "_", "\\", "?", ":x", "%1", "{CALL X}",
    "<b>&amp;", "0", "-0", "-1", "1e999", "1e308", "1e-320", "nan", "inf", "0x10", "&H10", "1,000", "1.2.3", "１２",
    "0.0000001", "999999999", "6901234567892", "a1", " A1 ", "k1", "螺栓", "𠮷😀", "\u202Eabc", "e\u0301", "\u3000",
    QString("a") + QChar::Null + 'b', QString(600, 'x'), QString(300, u'长')};

constexpr std::array Keys{
    Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space, Qt::Key_F2, Qt::Key_F4,
    Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown,
    Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_A, Qt::Key_C, Qt::Key_D, Qt::Key_L, Qt::Key_S, Qt::Key_V, Qt::Key_X,
    Qt::Key_Z, Qt::Key_7};

constexpr std::array Modifiers{
    Qt::NoModifier, Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};

/// What a line's cell accepts, by the end of its caption.
const std::vector<std::pair<QString, QStringList>> SensibleCells{
    {"货物编码", {"A1", "A2", "B1"}}, {"仓库", {"原料库", "成品库"}}, {"数量", {"1", "0.1", "0.2", "25", "3.333333"}},
    {"单价", {"0", "2.5"}}, {"差异原因", {"盘点误差", "自然损耗"}}, {"报废原因", {"破损", "过期"}}};

const QStringList SensibleDates{"2024-02-29", "20251231", "2026-1-5", "2026/03/15"};
// clang-format on

/// A clerk who does anything at all, and between times enough sensible work for records to be stored and changed.
class Monkey : public Clerk {
    Q_OBJECT

public:
    explicit Monkey(quint32 seed) : mRandom(seed) {}

    void Act()
    {
        WillAnswer(mRandom.bounded(2));
        switch (mRandom.bounded(16)) {
        case 0:
            EnterSensibleRecord();
            if (mRandom.bounded(3) == 0)
                return;
            [[fallthrough]];
        case 1:
            return Press("保存");
        case 2:
            return Click(*Pick(Window().findChildren<QPushButton*>(QRegularExpression("^Command"))));
        case 3:
            return Click(Window(), AnyPoint());
        case 4:
            return DoubleClick(Window(), AnyPoint());
        case 5:
            return ClickAnyCell(List());
        case 6:
        case 7:
            return ClickAnyCell(Lines());
        case 8:
            return Fill(Pick(Boxes()), Pick(HostileTexts));
        case 9:
        case 10:
            return Type(Pick(HostileTexts));
        case 11:
            return Type(Pick(Pick(SensibleCells).second));
        default:
            return Key(Pick(Keys), Pick(Modifiers));
        }
    }

    /// Saves what is on the screen, or else a sensible record, and expects to find it in a newly opened window.
    void ExpectScreenAgreesWithDatabase()
    {
        ClosePopups();
        Press("保存");
        if (!Messages().isEmpty()) {
            EnterSensibleRecord();
            Press("保存");
            ASSERT_EQ(Messages(), "");
        }
        const QStringList listed = Listed();
        const QStringList shown = Shown();

        const QString tag = Window().objectName();
        Close();
        Open(tag);
        ASSERT_EQ(Listed(), listed);
        for (int row = 1; row <= List().LastRow(); ++row) {
            if (List().Text(row, 1).toUpper() == shown.front())
                ClickCell(List(), row);
        }
        EXPECT_EQ(Shown(), shown);
    }

private:
    bool IsDocumentWindow() const { return &List() != &Lines(); }

    /// The codes, names or numbers in the list.
    QStringList Listed() const
    {
        QStringList labels;
        for (const QStringList& row : Rows(List()))
            labels << Trim(row.front());
        labels.sort();
        return labels;
    }

    /// The boxes and the lines' goods, apart from the spaces and the letter case that a save may change, and the day
    /// that a date names, in whichever form it was typed.
    QStringList Shown() const
    {
        QStringList texts;
        for (const QString& name : Boxes()) {
            const auto* date = DateAt(name);
            texts << (date ? DateToText(date->Value()) : Trim(Text(name)).toUpper());
        }
        for (int row = 1; IsDocumentWindow() && row < Lines().LastRow(); ++row)
            texts << Trim(Cell(row, "货物编码")).toUpper();
        return texts;
    }

    static void ClosePopups()
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    template <class Items>
    typename Items::value_type Pick(const Items& items)
    {
        return items[mRandom.bounded(static_cast<int>(items.size()))];
    }

    QPoint AnyPoint() { return {mRandom.bounded(Window().width()), mRandom.bounded(Window().height())}; }

    /// The date picker of this name; null for another box. It declares no class of its own to Qt.
    const DatePicker* DateAt(const QString& name) const
    {
        return dynamic_cast<const DatePicker*>(Window().findChild<QWidget*>(name));
    }

    QStringList Boxes() const
    {
        QStringList names;
        for (const auto* box : Window().findChildren<QWidget*>(QRegularExpression("^(Text|Combo|Dtp)\\(")))
            names << box->objectName();
        return names;
    }

    void ClickAnyCell(Grid& grid)
    {
        if (grid.LastRow() == 0)
            return;
        const int row = mRandom.bounded(grid.LastRow()) + 1;
        ClickCell(grid, row, mRandom.bounded(grid.LastCol()) + 1);
    }

    void EnterSensibleRecord()
    {
        ClosePopups();
        Press("新增");
        for (const QString& name : Boxes()) {
            const auto* combo = Window().findChild<QComboBox*>(name);
            if (combo)
                Fill(name, combo->itemText(mRandom.bounded(2)));
            else if (DateAt(name))
                Fill(name, Pick(SensibleDates));
            else
                Fill(name, QString("N%1").arg(mRandom.bounded(100'000)));
        }
        // Each line its own goods, for a count note holds each goods once.
        QStringList goodsLeft = SensibleCells.front().second;
        for (int count = IsDocumentWindow() ? mRandom.bounded(1, 4) : 0; count > 0; --count) {
            const int row = Lines().LastRow();
            for (const QString& caption : Captions(Lines())) {
                for (const auto& [ending, texts] : SensibleCells) {
                    if (!caption.endsWith(ending))
                        continue;
                    const bool goods = ending == "货物编码";
                    Enter(row, caption,
                          goods ? goodsLeft.takeAt(mRandom.bounded(static_cast<int>(goodsLeft.size()))) : Pick(texts));
                }
            }
        }
    }

    QRandomGenerator mRandom;
};

/// Messages in the words of a library rather than the program's own, and refusals that a clerk alone with a sound
/// database never meets: a record that someone else deleted, or a stored value that cannot be read. Those about a date
/// and about a figure's cell quote what was typed, line feeds too. A fault of the program fails the test by itself.
bool IsForProgrammers(const QString& message)
{
    static const QRegularExpression forOperators(
        R"((?s)^([\p{Han}，]+[！？]|(无法识别单据日期|\p{Han}+不是数字)：.*)$)");
    static const QRegularExpression notMetAlone("已被删除|无法读取");
    return !message.contains(forOperators) || message.contains(notMetAlone);
}

class RandomInput : public OnBothDatabases {};
ON_BOTH_DATABASES(RandomInput);

/// TAMVO_SEED's, or else a new one on each run under CI, or else always the same.
quint32 Seed()
{
    if (qEnvironmentVariableIsSet("TAMVO_SEED"))
        return qEnvironmentVariable("TAMVO_SEED").toUInt();
    return qEnvironmentVariable("CI") == "true" ? QRandomGenerator::system()->generate() : 0;
}

TEST_P(RandomInput, LeavesTheBooksInOrder)
{
    const quint32 seed = Seed();
    std::cout << "TAMVO_SEED=" << seed << " repeats this run\n";
    SCOPED_TRACE("TAMVO_SEED=" + std::to_string(seed));
    SeedBasicData();
    Monkey monkey(seed);
    // The documents come first, while the basic data are still what their sensible lines expect.
    for (const char* tag :
         {"FRMCGPOD", "FRMCGSHD", "FRMCGTHD", "FRMKCDBD", "FRMXSSOD", "FRMXSFHD", "FRMXSTHD", "FRMKCPDD", "FRMKCBFD",
          "FRMHWBM", "FRMHWCK", "FRMHWPDRC", "FRMHWBFRC", "FRMXSKH", "FRMCGGYS"}) {
        SCOPED_TRACE(tag);
        monkey.Open(tag);
        for (int action = 0; action < 150; ++action) {
            monkey.Act();
            for (const QString& message : monkey.Messages().split('\n', Qt::SkipEmptyParts))
                ASSERT_FALSE(IsForProgrammers(message)) << message.toStdString() << " at action " << action;
        }
        ASSERT_NO_FATAL_FAILURE(monkey.ExpectScreenAgreesWithDatabase());
        ASSERT_EQ(Audit(), QStringList());
        monkey.Close();
    }
}

} // namespace
} // namespace tamvo::test

#include "random_input_test.moc"
