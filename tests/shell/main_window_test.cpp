/*
 * Drives the main window as a clerk would, by access keys, clicks and double clicks, and checks
 * which function windows open. The Menus table is the expected layout, and both the menu test and
 * the picture test read it. CloseFunctionWindows() reports the open windows as text and closes
 * them, so one comparison proves what opened and clears the way for the next step. Further tests
 * damage a copy of the picture folder, or call ShowForm directly to check tags, reopening and
 * errors.
 */
#include "base/app_error.h"
#include "forms/function_form.h"
#include "shell/frm_main.h"
#include "support/checks.h"
#include "support/clerk.h"
#include "support/test_database.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace tamvo::test {
namespace {

// One expected menu entry; its place in the list is also the place of its picture, if it has one.
struct Item {
    const char* caption;
    const char* window; ///< its name and its title
};

struct Menu {
    Qt::Key accessKey;
    // How many of the first items also have a picture. It can be smaller than the list: the last
    // menu has four items but three pictures, so its fourth window is reached by the menu alone.
    int pictures;
    std::vector<Item> items;
};

// clang-format off
const std::vector<Menu> Menus{
    {Qt::Key_J, 6, {{"货物基本资料", "frmHwbm 货物资料"}, {"仓库资料", "frmHwCk 仓库资料"},
                    {"盘点差异原因", "frmHwPdRc 货物盘点差异原因"}, {"货物报废原因", "frmHwBfrc 货物报废原因"},
                    {"客户档案", "frmXsKh 客户资料维护"}, {"供应商档案", "frmCgGys 供应商资料维护"}}},
    {Qt::Key_X, 3, {{"销售订单", "frmXsSod 销售订单"}, {"销售发货单", "frmXsFhd 销售发货单"},
                    {"销售退货单", "frmXsThd 销售退货单"}}},
    {Qt::Key_C, 3, {{"采购订单", "frmCgPod 采购订单"}, {"采购收货单", "frmCgShd 采购收货单"},
                    {"采购退货单", "frmCgThd 采购退货单"}}},
    {Qt::Key_K, 3, {{"库存调拨单", "frmKcDbd 库存调拨单"}, {"库存盘点单", "frmKcPdd 库存盘点单"},
                    {"库存报废单", "frmKcbfd 库存报废单"}, {"货物库存查询", "frmHwKcQuery 货物库存查询"}}},
};
// clang-format on

QList<QWidget*> FunctionWindowsShown()
{
    QList<QWidget*> windows = QApplication::topLevelWidgets();
    // Leaves out hidden windows and whatever is not a FunctionForm, such as the main window or an
    // open menu.
    windows.removeIf([](QWidget* window) { return !window->isVisible() || !dynamic_cast<FunctionForm*>(window); });
    return windows;
}

/// Closes the function windows and tells which they were.
QString CloseFunctionWindows()
{
    QStringList closed;
    for (QWidget* window : FunctionWindowsShown()) {
        // Name and title are read before close(), while the window certainly still exists.
        closed << window->objectName() + ' ' + window->windowTitle();
        window->close();
    }
    // An empty result means that nothing was open, and a second window would add a comma and a
    // name, so comparing with one name also proves that only one opened.
    return closed.join(", ");
}

QList<QWidget*> Pictures(const Clerk& clerk, const char* panel)
{
    QList<QWidget*> pictures = clerk.Control(panel).findChildren<QWidget*>();
    // A panel may hold hidden children, so only visible ones count. Visibility in Qt also needs
    // every parent to be shown.
    pictures.removeIf([](QWidget* picture) { return !picture->isVisible(); });
    return pictures;
}

QList<QWidget*> CategoryPictures(const Clerk& clerk)
{
    return Pictures(clerk, "Pic(0)");
}

QList<QWidget*> FunctionPictures(const Clerk& clerk)
{
    return Pictures(clerk, "Pic(1)");
}

qsizetype MenuItemCount(const Clerk& clerk)
{
    qsizetype count = 0;
    // Relies on each entry of the menu bar having a menu.
    for (const QAction* menu : clerk.MainWindow().menuBar()->actions())
        count += menu->menu()->actions().size();
    return count;
}

/// A copy of the program's pictures in which one file is no picture.
class DamagedPictures : public QTemporaryDir {
public:
    // The base class is constructed first, so the temporary folder already exists when filePath()
    // builds the name for mDamaged.
    explicit DamagedPictures(const QString& file) : mDamaged(filePath(file))
    {
        for (const QFileInfo& picture : QDir(TAMVO_SOURCE_DIR "/PIC").entryInfoList(QDir::Files))
            QFile::copy(picture.filePath(), filePath(picture.fileName()));
        // Cuts the copy to zero bytes. The call fails if no such file was copied, so a misspelt
        // name is noticed. The source folder is left untouched.
        EXPECT_TRUE(QFile::resize(mDamaged, 0));
    }

    QString Message() const { return "无法读取图片文件：" + QDir::toNativeSeparators(mDamaged); }

private:
    QString mDamaged;
};

TEST(MainWindow, EachMenuItemOpensItsWindow)
{
    const TestDatabase database;
    Clerk clerk;
    // The sum of the items in Menus: 6 + 3 + 3 + 4.
    EXPECT_EQ(MenuItemCount(clerk), 16);
    for (const Menu& menu : Menus) {
        int index = 0;
        for (const Item& item : menu.items) {
            // Needed on each pass, as the window opened before had taken the focus and the access
            // key must reach the main window.
            clerk.TurnTo(clerk.MainWindow());
            clerk.Key(menu.accessKey, Qt::AltModifier);
            auto* list = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(list) << item.caption;
            // value() gives null past the end instead of failing, so a menu that is too short is
            // reported by the assertion below with the caption it lacks.
            QAction* action = list->actions().value(index++);
            ASSERT_TRUE(action) << item.caption;
            EXPECT_EQ(action->text(), item.caption);
            QTest::mouseClick(list, Qt::LeftButton, {}, list->actionGeometry(action).center());
            EXPECT_EQ(CloseFunctionWindows(), item.window);
        }
    }
}

TEST(MainWindow, EachCategoryShowsItsPicturesAndADoubleClickOpensTheirWindows)
{
    const TestDatabase database;
    Clerk clerk;
    // The first category is shown from the start, before any click.
    EXPECT_EQ(FunctionPictures(clerk).size(), 6);
    // Starts with a category other than the one already shown, comes back to the first, then
    // clicks that again to check that choosing the current category changes nothing.
    for (const int category : {1, 2, 3, 0, 0}) {
        clerk.Click(*CategoryPictures(clerk).at(category));
        const QList<QWidget*> pictures = FunctionPictures(clerk);
        ASSERT_EQ(pictures.size(), Menus[category].pictures);
        for (int place = 0; place < pictures.size(); ++place) {
            // A single click must open nothing; the double click after it must open exactly one
            // window.
            clerk.Click(*pictures[place]);
            EXPECT_EQ(CloseFunctionWindows(), "");
            clerk.DoubleClick(*pictures[place]);
            EXPECT_EQ(CloseFunctionWindows(), Menus[category].items[place].window);
        }
    }
}

TEST(MainWindow, EveryPictureLiesWholeAndAloneInItsPanelUnderItsOwnPointer)
{
    Clerk clerk;
    ASSERT_EQ(CategoryPictures(clerk).size(), 4);
    for (QWidget* category : CategoryPictures(clerk)) {
        clerk.Click(*category);
        QRegion taken;
        for (const QWidget* picture : CategoryPictures(clerk) + FunctionPictures(clerk)) {
            // The two panels have their own coordinates, so each picture is mapped into the window
            // before it is compared with the region taken so far.
            const QRect place(picture->mapTo(&clerk.Window(), QPoint()), picture->size());
            EXPECT_TRUE(picture->parentWidget()->rect().contains(picture->geometry()));
            EXPECT_FALSE(taken.intersects(place));
            // A bitmap cursor is one made from a picture; the standard pointers report other
            // shapes.
            EXPECT_EQ(picture->cursor().shape(), Qt::BitmapCursor);
            taken += place;
        }
    }
}

TEST(MainWindow, ThePanelsGrowWithTheWindowAndRecoverFromATinyOne)
{
    Clerk clerk;
    const auto geometries = [&] {
        return std::array{clerk.Control("Pic(2)").geometry(), clerk.Control("Pic(0)").geometry(),
                          clerk.Control("Pic(1)").geometry(), clerk.Control("fPic(5)").geometry()};
    };
    const auto [banner, categories, functions, picture] = geometries();
    const QSize first = clerk.Window().size();
    EXPECT_TRUE(clerk.MainWindow().centralWidget()->rect().contains(banner | categories | functions));

    // The final size is the same each time, and only the size before it differs. Geometry that
    // lost information while the window was tiny would not come back to the expected values.
    for (const QSize before : {first, QSize(300, 300), QSize(100, 60)}) {
        clerk.Window().resize(before);
        clerk.Window().resize(first + QSize(100, 50));
        // With 100 more in width and 50 more in height, the banner only widens, the category panel
        // only grows taller, the function panel does both, and the picture keeps its place and
        // size.
        EXPECT_EQ(geometries(), (std::array{banner.adjusted(0, 0, 100, 0), categories.adjusted(0, 0, 0, 50),
                                            functions.adjusted(0, 0, 100, 50), picture}));
    }
}

TEST(MainWindow, AnUnreadableCategoryPictureIsNamedAndEndsTheLoading)
{
    const DamagedPictures folder("CGGL_B.BMP");
    Clerk clerk(folder.path());
    EXPECT_EQ(clerk.Messages(), folder.Message());
    // The two pictures loaded before the damaged one remain, and no function picture follows.
    EXPECT_EQ(CategoryPictures(clerk).size(), 2);
    EXPECT_EQ(FunctionPictures(clerk).size(), 0);
    EXPECT_EQ(MenuItemCount(clerk), 4) << "each menu keeps its one blank item";
}

TEST(MainWindow, AnUnreadableFunctionPictureIsNamedAndEndsOnlyItsCategory)
{
    const DamagedPictures folder("FRMHWPDRC.BMP");
    Clerk clerk(folder.path());
    EXPECT_EQ(clerk.Messages(), folder.Message());
    // The damaged picture is the third of its category, so the two before it stay. The menus are
    // complete all the same.
    EXPECT_EQ(FunctionPictures(clerk).size(), 2);
    EXPECT_EQ(MenuItemCount(clerk), 16);

    clerk.Click(clerk.Control("cPic(1)"));
    EXPECT_EQ(FunctionPictures(clerk).size(), 3);
    // Returning to the category must end in the same message and the same two pictures.
    clerk.Click(clerk.Control("cPic(0)"));
    EXPECT_EQ(clerk.Messages(), folder.Message());
    EXPECT_EQ(FunctionPictures(clerk).size(), 2);
}

TEST(MainWindow, AMissingCursorFileLeavesTheOrdinaryPointer)
{
    const DamagedPictures folder("MOUSE.ICO");
    // The constructor has only emptied the file; removing it turns the case into a missing file.
    ASSERT_TRUE(QFile::remove(folder.filePath("MOUSE.ICO")));
    const Clerk clerk(folder.path());
    EXPECT_EQ(clerk.Control("cPic(0)").cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(MenuItemCount(clerk), 16);
}

TEST(ShowForm, ReadsTheTagInAnyCaseAndIgnoresAnUnknownOne)
{
    const TestDatabase database;
    const Clerk clerk;
    // A leading space, a mere beginning of a tag, the main window's own name and an empty text:
    // none may open a window or raise an error.
    for (const char* tag : {" FRMHWBM", "FRMHW", "FRMMAIN", ""})
        clerk.MainWindow().ShowForm(tag);
    EXPECT_EQ(CloseFunctionWindows(), "");
    // Three spellings of one tag must lead to a single window, which the one name in the result
    // shows.
    for (const char* tag : {"frmhwbm", "FrmHwBm", "FRMHWBM"})
        clerk.MainWindow().ShowForm(tag);
    EXPECT_EQ(CloseFunctionWindows(), "frmHwbm 货物资料");
}

TEST(ShowForm, RestoresAnOpenWindowAsItWasAndLoadsAClosedOneAfresh)
{
    const TestDatabase database;
    Clerk clerk;
    clerk.Open("FRMHWCK");
    clerk.Type("未保存");
    QWidget& window = clerk.Window();
    window.showMinimized();
    clerk.TurnTo(clerk.MainWindow());
    // Stored while the window is open but minimized. The list must still be empty after the window
    // is restored, which proves that it was not loaded again.
    Call("HWCKREC_INSERT", {"原料库", 0});

    clerk.MainWindow().ShowForm("FRMHWCK");
    // Activation arrives through the event loop, so the test waits for it before it looks at the
    // window's state.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_FALSE(window.isMinimized());
    clerk.TurnTo(window);
    EXPECT_EQ(clerk.Text("Text(1)"), "未保存");
    EXPECT_EQ(Clerk::Rows(clerk.List()), Table{});

    clerk.Close();
    clerk.Open("FRMHWCK");
    // Only a newly loaded window shows the row that was stored meanwhile.
    EXPECT_EQ(Clerk::Rows(clerk.List()), Table{{"原料库"}});
}

TEST(ShowForm, AWindowOutlivesTheMainWindow)
{
    const TestDatabase database;
    Clerk clerk;
    clerk.Open("FRMHWCK");
    clerk.MainWindow().close();
    clerk.Fill("Text(1)", "原料库");
    // Saving after the main window has closed shows that the function window still works with the
    // database; the row is read back with a separate query.
    clerk.Press("保存");
    EXPECT_EQ(Sql("SELECT HWCKMC FROM HWCKREC"), Table{{"原料库"}});
}

TEST(ShowForm, PutsItsNameBeforeAnErrorThatReachesIt)
{
    // A refusal with a cause outside the program keeps it, for the one line that the window leaves where it shows it.
    const struct {
        const char* name;
        std::function<void()> refuse;
        QStringList logged;
    } cases[] = {
        {"a refusal", [] { throw AppError("测试故障"); }, {}},
        {"one with an outside cause",
         [] { throw OutsideCause("测试故障", "the disk is full"); },
         {"ShowForm测试故障 the disk is full"}},
    };
    for (const auto& refusal : cases) {
        SCOPED_TRACE(refusal.name);
        // Stands in for a window's creator. Both cases throw, so the null return only completes
        // the function.
        const auto fail = [&]() -> std::unique_ptr<FunctionForm> {
            refusal.refuse();
            return nullptr;
        };
        // This main window knows a single tag, and its creator fails. The first picture, fPic(0),
        // asks for that tag.
        frmMain window({{"FRMHWBM", fail}}, TAMVO_SOURCE_DIR "/PIC");
        Clerk clerk;
        window.show();
        clerk.TurnTo(window);
        // Only lines in this category written during the double click are gathered. The plain
        // refusal must leave none, the one with an outside cause exactly one.
        const QStringList logged = LoggedLines("tamvo.database", [&] { clerk.DoubleClick(clerk.Control("fPic(0)")); });
        EXPECT_EQ(clerk.Messages(), "ShowForm测试故障");
        EXPECT_EQ(logged, refusal.logged);
    }
}

} // namespace
} // namespace tamvo::test
