/*
 * Opens the windows from AllWindows() one after another and checks what they share: whole
 * captions, class and control names, visible focus, grid columns and proportional resizing. A
 * Clerk opens a window by its tag, makes it the current one and closes it before the next, so each
 * pass looks at one window. Controls are found by the prefix of their object names, which makes
 * those names part of what is tested. The resizing rule is also checked on a small hand-built form
 * whose geometry can be worked out by hand.
 */
#include "forms/resize_form.h"
#include "support/clerk.h"
#include "support/test_database.h"
#include "ui/controls.h"
#include "ui/date_picker.h"
#include "ui/grid.h"
#include "windows/all_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QObject>
#include <QPushButton>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tamvo::test {
namespace {

/// The room that a control's caption needs, without the padding that a style would like to have around it.
QSize CaptionSize(const QWidget& control)
{
    // The mnemonic flag keeps the ampersand of an access key out of the measured width. Two pixels
    // are added to each dimension of the bare text.
    if (const auto* button = qobject_cast<const QPushButton*>(&control))
        return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()) + QSize(2, 2);
    // The width comes from the size hint because it must include the check mark's box and gap,
    // while the height counts only the drawn glyphs.
    if (const auto* check = qobject_cast<const QCheckBox*>(&control))
        return {check->sizeHint().width(), check->fontMetrics().tightBoundingRect(check->text()).height()};
    return control.sizeHint();
}

void ExpectWholeCaptions(const QWidget& window)
{
    int captions = 0;
    // The search is recursive, so captions inside frames are checked too, each against its own
    // parent.
    for (const QWidget* control : window.findChildren<QWidget*>(QRegularExpression("^(Label|Command|Check)"))) {
        SCOPED_TRACE((window.objectName() + '.' + control->objectName()).toStdString());
        ++captions;
        const QSize needed = CaptionSize(*control);
        EXPECT_GE(control->width(), needed.width());
        EXPECT_GE(control->height(), needed.height());
        EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()));

        // Only the part that the caption fills, measured from the control's left edge, must stay
        // free. Another control may lie over the blank rest of a wide label.
        const QRect text(control->pos(), QSize(needed.width(), control->height()));
        // Siblings share the parent's coordinates, so their geometries can be compared directly;
        // deeper children could not be.
        for (const QWidget* other : control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_FALSE(other != control && other->geometry().intersects(text)) << other->objectName().toStdString();
    }
    // Without this, a window in which the pattern finds nothing would pass unchecked.
    EXPECT_GT(captions, 0);
}

TEST(EveryWindow, OpensOnTheScreenWithNoCaptionClippedOrCovered)
{
    const TestDatabase database;
    Clerk clerk;
    const auto check = [&] {
        ExpectWholeCaptions(clerk.Window());
        EXPECT_TRUE(clerk.Window().screen()->availableGeometry().contains(clerk.Window().geometry()))
            << clerk.Window().objectName().toStdString();
    };
    // The first check runs before any tag is opened, so it covers the window that the clerk starts
    // with.
    check();
    for (const auto& [tag, create] : AllWindows()) {
        clerk.Open(tag);
        check();
        clerk.Close();
    }
}

TEST(EveryWindow, GoesByItsOwnClassAndFindsItsControlsByTheirs)
{
    const TestDatabase database;
    Clerk clerk;
    // Sorting makes the comparison independent of the order in which the controls are found, yet
    // keeps duplicates, so a missing or extra control still shows.
    const auto names = [](const auto& controls) {
        QStringList all;
        for (const QObject* control : controls)
            all << control->objectName();
        all.sort();
        return all;
    };
    for (const auto& [tag, create] : AllWindows()) {
        SCOPED_TRACE(tag.toStdString());
        clerk.Open(tag);
        const QWidget& window = clerk.Window();
        // Qt reports the nearest class that has its own Q_OBJECT, so a window without that macro
        // would answer with its base class and fail here.
        EXPECT_EQ(QString(window.metaObject()->className()).toUpper(), "TAMVO::" + tag);
        // The calendar of a date picker holds a table view of Qt's own, and a window has text boxes besides its date.
        EXPECT_EQ(names(window.findChildren<Grid*>()),
                  names(window.findChildren<QWidget*>(QRegularExpression("^Flex"))));
        EXPECT_EQ(names(window.findChildren<DatePicker*>()),
                  names(window.findChildren<QWidget*>(QRegularExpression("^Dtp"))));
        clerk.Close();
    }
}

TEST(EveryWindow, ShowsWhereTheFocusIsFromTheMomentItOpens)
{
    const TestDatabase database;
    SeedBasicData();
    Clerk clerk;
    for (const auto& [tag, create] : AllWindows()) {
        clerk.Open(tag);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << tag.toStdString();
        // The place is noted before the focus is cleared, because afterwards there would be no
        // focused control to name.
        const std::string where = (tag + ' ' + clerk.FocusedControl()).toStdString();
        const QImage withFocus = focused->grab().toImage();
        // The same widget is drawn with and without the focus; identical pictures would mean that
        // a clerk cannot see where typing goes.
        focused->clearFocus();
        EXPECT_TRUE(focused->grab().toImage() != withFocus) << where;
        clerk.Close();
    }
}

TEST(EveryWindow, ShowsEveryColumnOfItsGridsWithItsCaptionAlsoBesideLongNames)
{
    const TestDatabase database;
    SeedBasicData();
    // These updates lengthen the seeded texts so that the columns compete for room; a column
    // squeezed below its caption shows up only with such data.
    Sql("UPDATE HWCKREC SET HWCKMC = HWCKMC || '及客户退回待检物料暂存仓库（东区二号楼）'");
    Sql("UPDATE HWBMREC SET HWBMMC = HWBMMC || '（不锈钢全螺纹）M12×80 A2-70', HWBMDW = HWBMDW || '（每箱一百）'");
    Sql("UPDATE KHREC SET KHCODE = KHCODE || '-GD-FS-SD-000123', KHMC = '广东省佛山市顺德区某某精密机械有限公司' || "
        "KHMC, "
        "KHTEL = '0757-12345678转8001', KHADD = '广东省佛山市顺德区北滘镇工业园区三路十八号'");
    Sql("UPDATE HWPDRCREC SET HWPDRCMC = HWPDRCMC || '（复盘后仍有差异，待查）'");
    Sql("UPDATE HWBFRCREC SET HWBFRCMC = HWBFRCMC || '（运输途中受潮，无法返修）'");
    // Gives the stock query one row with a figure of fifteen digits.
    Sql("INSERT INTO HWKCREC (HWKC_HWCKNO,HWKC_HWBMNO,HWKCLQTY,HWKCQTY) VALUES (1,1,0,123456789.123457)");
    Clerk clerk;
    for (const auto& [tag, create] : AllWindows()) {
        SCOPED_TRACE(tag.toStdString());
        clerk.Open(tag);
        if (tag == "FRMHWKCQUERY") {
            clerk.Press("查询");
            ASSERT_EQ(clerk.List().LastRow(), 1);
        }
        const auto grids = clerk.Window().findChildren<Grid*>(QRegularExpression("^Flex"));
        ASSERT_FALSE(grids.isEmpty());
        for (const Grid* grid : grids) {
            SCOPED_TRACE(grid->objectName().toStdString());
            // The columns together must fill the viewport exactly. Waiting lets pending events run
            // first, as the widths may settle only after the window has opened.
            EXPECT_TRUE(QTest::qWaitFor([&] {
                return grid->horizontalHeader()->length() == grid->viewport()->width();
            })) << grid->horizontalHeader()->length()
                << " wide in " << grid->viewport()->width();
            const QStringList captions = Clerk::Captions(*grid);
            // Grid columns count from 1, but Qt's columns and the caption list count from 0, hence
            // col - 1.
            for (int col = 1; col <= grid->LastCol(); ++col) {
                const int caption = grid->horizontalHeader()->fontMetrics().horizontalAdvance(captions[col - 1]);
                EXPECT_GE(grid->columnWidth(col - 1), caption) << captions[col - 1].toStdString();
            }
        }
        clerk.Close();
    }
}

TEST(ProportionalResizing, ScalesInWholePerCentFromTheFirstSize)
{
    QWidget form;
    form.setObjectName("frmProportions"); // first sizes are kept by name for as long as the process runs
    form.resize(800, 400);
    // Place takes units of which 15 make a pixel: 300, 600, 3000, 1500 becomes 20, 40, 200, 100.
    const auto* grid = Place<Grid>(&form, "Flex", 0, {300, 600, 3000, 1500}, "|<名称");
    auto* frame = Place<Frame>(&form, "Frame", 0, {6000, 0, 4500, 3000});
    const auto* box = Place<TextBox>(frame, "Text", 0, {150, 150, 1500, 300});
    const auto* loose = Place<TextBox>(&form, "Text", 1, {150, 4500, 1500, 300});

    // Width and height scale separately, each by a percentage cut to a whole number. 799 of 800 is
    // 99.875, so 99: the grid's width 200 becomes 198, and its left edge 19.8 rounds to 20. 403 of
    // 400 is cut to 100. The step after width 0 returns to the first geometry, which works only if
    // each result is computed from the first sizes and not from the previous ones.
    const struct {
        QSize size;
        QRect grid;
        QRect frame;
    } steps[]{
        {{800, 400}, {20, 40, 200, 100}, {400, 0, 300, 200}}, {{1200, 800}, {30, 80, 300, 200}, {600, 0, 450, 400}},
        {{799, 403}, {20, 40, 198, 100}, {396, 0, 297, 200}}, {{0, 400}, {0, 40, 0, 100}, {0, 0, 0, 200}},
        {{800, 400}, {20, 40, 200, 100}, {400, 0, 300, 200}},
    };
    for (const auto& step : steps) {
        form.resize(step.size);
        Public_ReSizeForm::ResizeForm(form);
        EXPECT_EQ(grid->geometry(), step.grid);
        EXPECT_EQ(frame->geometry(), step.frame);
        // Text boxes keep place and size, whether they lie in a scaled frame or on the form
        // itself.
        EXPECT_EQ(box->geometry(), QRect(10, 10, 100, 20));
        EXPECT_EQ(loose->geometry(), QRect(10, 300, 100, 20));
    }
}

TEST(ProportionalResizing, EveryWindowFollowsItsSizeAndReopensAsItFirstWas)
{
    const TestDatabase database;
    Clerk clerk;
    const auto geometries = [&](int factor) {
        std::vector<QRect> all;
        for (const QWidget* control : clerk.Window().findChildren<QWidget*>(QRegularExpression("^(Flex|Frame)")))
            all.emplace_back(control->pos() * factor, control->size() * factor);
        return all;
    };
    for (const auto& [tag, create] : AllWindows()) {
        SCOPED_TRACE(tag.toStdString());
        clerk.Open(tag);
        const auto first = geometries(1);
        // Taken before the resize, as the expected result. Doubling is exactly 200 per cent, so no
        // rounding enters the comparison.
        const auto doubled = geometries(2);
        ASSERT_GE(first.size(), 2);
        clerk.Window().resize(clerk.Window().size() * 2);
        EXPECT_EQ(geometries(1), doubled);
        clerk.Close();
        clerk.Open(tag);
        // First sizes outlive the window, so the doubled size must not have replaced them when the
        // window opens again.
        EXPECT_EQ(geometries(1), first);
        clerk.Close();
    }
}

} // namespace
} // namespace tamvo::test
