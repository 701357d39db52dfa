#pragma once

#include "forms/function_form.h"

#include <QMainWindow>

namespace tamvo {

class PictureBox;

/// The main window: a banner, the categories on the left, their functions on the right, and four menus.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    /// `pictureFolder` holds the category and function pictures and the cursor.
    frmMain(FunctionWindows windows, QString pictureFolder);

    /// Opens the window that the tag names, or brings it forward if it is open. An unknown tag does nothing.
    void ShowForm(const QString& tag);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceBanner();
    void Form_Load();
    void LoadMenu();
    void ShowCategory(int index);
    PictureBox* LoadPicture(PictureBox* panel, const char* array, int index, const QString& file);

    FunctionWindows mWindows;
    QString mPictureFolder;
    QCursor mPictureCursor;
    PictureBox* mBanner;
    PictureBox* mCategoryPanel;
    PictureBox* mFunctionPanel;
    QList<QMenu*> mMenus;
    int mOldWidth = 0;
    int mOldHeight = 0;
};

} // namespace tamvo
