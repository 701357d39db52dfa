#include "shell/frm_main.h"

#include "base/app_error.h"
#include "ui/picture_box.h"
#include "ui/placement.h"

#include <QApplication>
#include <QMenuBar>

#include <array>

namespace tamvo {
namespace {

struct Function {
    const char* tag;
    const char* caption;
    bool hasPicture = true;
};

struct Category {
    const char* menuName;
    const char* menuCaption;
    const char* picture;
    double top; ///< in heights of its picture
    std::vector<Function> functions;
};

// clang-format off
const std::array<Category, 4> Categories{{
    {"mJczl", "基础资料(&J)", "JCZL_B.BMP", 0.5, {
        {"FRMHWBM", "货物基本资料"}, {"FRMHWCK", "仓库资料"}, {"FRMHWPDRC", "盘点差异原因"},
        {"FRMHWBFRC", "货物报废原因"}, {"FRMXSKH", "客户档案"}, {"FRMCGGYS", "供应商档案"}}},
    {"mXsGl", "销售管理(&X)", "XSGL_B.BMP", 3, {
        {"FRMXSSOD", "销售订单"}, {"FRMXSFHD", "销售发货单"}, {"FRMXSTHD", "销售退货单"}}},
    {"mCgGl", "采购管理(&C)", "CGGL_B.BMP", 5, {
        {"FRMCGPOD", "采购订单"}, {"FRMCGSHD", "采购收货单"}, {"FRMCGTHD", "采购退货单"}}},
    {"mKcGl", "库存管理(&K)", "KCGL_B.BMP", 7, {
        {"FRMKCDBD", "库存调拨单"}, {"FRMKCPDD", "库存盘点单"}, {"FRMKCBFD", "库存报废单"},
        {"FRMHWKCQUERY", "货物库存查询", false}}},
}};
// clang-format on

/// The places of the function pictures, in widths and heights of each picture.
constexpr std::array<QPointF, 6> FunctionPlaces{{{0.5, 0.5}, {2, 0.5}, {3.5, 0.5}, {5, 0.5}, {0.5, 2}, {2, 2}}};

constexpr Extent ClientArea{9930, 7350};
constexpr QPoint Fingertip{12, 2};

/// Passes a refusal on with the procedure's name in front of its text, and any other error as it is. One with a cause
/// outside the program keeps that cause, which the window leaves in its line where it shows the refusal.
void Named(const char* procedure, const Handler& body)
{
    try {
        body();
    } catch (const OutsideCause& refusal) {
        throw OutsideCause(QString(procedure) + refusal.what(), refusal.Cause());
    } catch (const AppError& refusal) {
        throw AppError(QString(procedure) + refusal.what());
    }
}

/// A function window's name is its tag, apart from letter case.
QWidget* FindOpenWindow(const QString& tag)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName().toUpper() == tag)
            return window;
    }
    return nullptr;
}

} // namespace

frmMain::frmMain(FunctionWindows windows, QString pictureFolder)
    : mWindows(std::move(windows)), mPictureFolder(std::move(pictureFolder))
{
    setObjectName("frmMain");
    setWindowTitle("进销存系统");
    for (const Category& category : Categories) {
        mMenus << menuBar()->addMenu(category.menuCaption);
        mMenus.back()->setObjectName(category.menuName);
        mMenus.back()->addAction(QString()); // the blank item that the loading fills in first
    }

    setCentralWidget(new QWidget(this));
    mBanner = Place<PictureBox>(centralWidget(), "Pic", 2, {30, 30, 9870, 1365});
    mCategoryPanel = Place<PictureBox>(centralWidget(), "Pic", 0, {30, 1410, 2205, 5925});
    mFunctionPanel = Place<PictureBox>(centralWidget(), "Pic", 1, {2250, 1410, 7605, 5925});
    PlaceBanner();

    menuBar()->ensurePolished();
    resize(ClientArea.Pixels() + QSize(0, menuBar()->sizeHint().height()));
    CentreOnScreen(*this);
    Guard(this, [this] { Form_Load(); });
}

void frmMain::PlaceBanner()
{
    const QImage banner(":/banner.bmp");
    mBanner->SetPicture(QPixmap::fromImage(banner));
    mBanner->SetBackColor(banner.pixelColor(banner.width() - 1, 0)); // a wide window continues the picture's edge

    QFont font = this->font();
    font.setFamilies({"宋体", "SimSun", "Noto Serif CJK SC", font.family()});
    font.setPixelSize(29); // 21.75 points
    font.setItalic(true);
    auto* title = new QLabel("制造企业进销存系统", mBanner);
    title->setObjectName("Label1");
    title->setFont(font);
    FitLabel(*title, {2520, 330, 6615, 435});
}

void frmMain::Form_Load()
{
    mOldWidth = width();
    mOldHeight = height();
    mCategoryPanel->SetBackColor(0xBAC1D4);
    mFunctionPanel->SetBackColor(0xE9EEF1);

    if (const QImage pointer(mPictureFolder + "/MOUSE.ICO"); !pointer.isNull())
        mPictureCursor = QCursor(QPixmap::fromImage(pointer), Fingertip.x(), Fingertip.y());

    for (int index = 0; index < std::ssize(Categories); ++index) {
        const Category& category = Categories.at(index);
        PictureBox* picture = LoadPicture(mCategoryPanel, "cPic", index, category.picture);
        picture->move(ToPixels(210), qRound(category.top * picture->height()));
        picture->onClick = picture->onDoubleClick = [this, index] { ShowCategory(index); };
        picture->show();
    }
    Guard(this, [this] { ShowCategory(0); }); // as a click would: a bad function picture must not cost the menus
    LoadMenu();
}

void frmMain::LoadMenu()
{
    Named("LoadMenu", [this] {
        for (int index = 0; index < mMenus.size(); ++index) {
            const auto& functions = Categories.at(index).functions;
            for (const Function& function : functions) {
                QAction* item = mMenus[index]->actions().back();
                item->setText(function.caption);
                connect(item, &QAction::triggered, this,
                        [this, &function] { Guard(this, [&] { ShowForm(function.tag); }); });
                if (&function != &functions.back())
                    mMenus[index]->addAction(QString());
            }
        }
    });
}

void frmMain::ShowCategory(int index)
{
    qDeleteAll(mFunctionPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    int place = 0;
    for (const Function& function : Categories.at(index).functions) {
        if (!function.hasPicture)
            continue;
        PictureBox* picture = LoadPicture(mFunctionPanel, "fPic", place, QString(function.tag) + ".BMP");
        const QPointF at = FunctionPlaces.at(place++);
        picture->move(qRound(at.x() * picture->width()), qRound(at.y() * picture->height()));
        picture->onDoubleClick = [this, &function] { ShowForm(function.tag); };
        picture->show();
    }
}

/// The box stays hidden until it is shown, so one whose picture cannot be read never appears.
PictureBox* frmMain::LoadPicture(PictureBox* panel, const char* array, int index, const QString& file)
{
    auto* picture = Place<PictureBox>(panel, array, index, {});
    picture->hide();
    picture->setCursor(mPictureCursor);
    picture->LoadPicture(mPictureFolder + '/' + file);
    return picture;
}

void frmMain::ShowForm(const QString& tag)
{
    Named("ShowForm", [&] {
        const auto known = mWindows.find(tag.toUpper());
        if (known == mWindows.end())
            return;
        if (QWidget* window = FindOpenWindow(known->first)) {
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->raise();
            window->activateWindow();
        } else {
            known->second().release()->Open(); // it deletes itself when it closes
        }
    });
}

void frmMain::resizeEvent(QResizeEvent* /*event*/)
{
    const QSize growth(width() - mOldWidth, height() - mOldHeight);
    // The function panel is the first to run out of room. The rule then goes on from the last size that had room.
    if (!(mFunctionPanel->size() + growth).isValid())
        return;
    mCategoryPanel->resize(mCategoryPanel->size() + QSize(0, growth.height()));
    mBanner->resize(mBanner->size() + QSize(growth.width(), 0));
    mFunctionPanel->resize(mFunctionPanel->size() + growth);
    mOldWidth = width();
    mOldHeight = height();
}

} // namespace tamvo
