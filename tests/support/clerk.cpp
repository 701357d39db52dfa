/*
 * Drives the real windows with synthetic input sent to the current window, and settles the event
 * queue after each action so that its effects are there when the call returns. mWindow is the
 * window that all input and lookups go to; Open, TurnTo and Close move it. An event filter on the
 * application notes each message box as it shows and queues the click that answers it, because a
 * modal box keeps the action that raised it from returning. A control, button, column or window
 * that cannot be found raises an AppError.
 */
#include "support/clerk.h"

#include "base/app_error.h"
#include "windows/all_windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>
#include <QModelIndex>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace tamvo::test {
namespace {

// Rows and columns count from 1 here and from 0 in the model, so cell 1, 1 is index(0, 0). The
// point is in the viewport's coordinates, which is why the callers click on the viewport and not
// on the grid.
QPoint CellCentre(Grid& grid, int row, int col)
{
    const QModelIndex cell = grid.model()->index(row - 1, col - 1);
    if (!cell.isValid())
        throw AppError(QString("The grid has no cell %1, %2").arg(row).arg(col));
    // Scrolling comes first, since visualRect depends on the scroll position and a cell out of
    // view would have no part inside the viewport.
    grid.scrollTo(cell);
    // A cell wider than the grid, after a column was made to fit a long text, shows only in part.
    return grid.visualRect(cell).intersected(grid.viewport()->rect()).center();
}

} // namespace

Clerk::Clerk(const QString& pictureFolder)
{
    // Installed before the main window exists, so that a message box raised while it is built or
    // first shown is answered too.
    qApp->installEventFilter(this);
    mMainWindow = std::make_unique<frmMain>(AllWindows(), pictureFolder);
    mMainWindow->show();
    TurnTo(*mMainWindow);
}

Clerk::~Clerk()
{
    // Closing may itself raise a box, so the filter is still at work here and the messages are
    // checked last. Without a current window, Settle only drains the events and activates nothing.
    QApplication::closeAllWindows();
    mWindow = nullptr;
    Settle();
    EXPECT_EQ(Messages(), "") << "a message box that the test did not expect";
}

void Clerk::Open(const QString& tag)
{
    mMainWindow->ShowForm(tag);
    // The new window is recognised by its object name, compared without regard to case, and must
    // be visible: a hidden window of that name does not count.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName().toUpper() == tag.toUpper())
            return TurnTo(*window);
    }
    throw AppError("No window opened for " + tag);
}

void Clerk::TurnTo(QWidget& window)
{
    mWindow = &window;
    Settle();
}

void Clerk::Close()
{
    mWindow->close();
    TurnTo(*mMainWindow);
}

Grid& Clerk::List() const
{
    return Control<Grid>(mWindow->findChild<QWidget*>("Flex(1)") ? "Flex(1)" : "Flex(0)");
}

void Clerk::Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The key goes to the window and not to a widget, so it takes the usual way through shortcuts
    // to whatever has the focus.
    QTest::keyClick(mWindow->windowHandle(), key, modifiers);
    Settle();
}

void Clerk::Type(const QString& text)
{
    // Whole code points, so that a character outside the basic plane is committed once and not as
    // two surrogate halves.
    for (const char32_t character : text.toUcs4()) {
        if (character >= ' ' && character <= '~') {
            QTest::keyClick(mWindow->windowHandle(), static_cast<char>(character));
        } else {
            QInputMethodEvent composed;
            composed.setCommitString(QString::fromUcs4(&character, 1));
            QApplication::sendEvent(mWindow->focusWidget(), &composed);
        }
    }
    Settle();
}

void Clerk::Fill(const QString& control, const QString& text)
{
    // The click gives the control the focus, without which Ctrl+A and Delete would act elsewhere.
    // Deleting first lets an empty text clear the control.
    Click(Find(control));
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Delete);
    Type(text);
}

void Clerk::Click(QWidget& control, std::optional<QPoint> at)
{
    QTest::mouseClick(mWindow->windowHandle(), Qt::LeftButton, {}, InWindow(control, at));
    Settle();
}

void Clerk::DoubleClick(QWidget& control, std::optional<QPoint> at)
{
    QTest::mouseDClick(mWindow->windowHandle(), Qt::LeftButton, {}, InWindow(control, at));
    Settle();
}

void Clerk::Press(const QString& caption)
{
    for (auto* button : mWindow->findChildren<QPushButton*>()) {
        // Cuts the caption at the first bracket: "Save(&S)" is compared as "Save".
        if (button->text().section('(', 0, 0) == caption)
            return Click(*button);
    }
    throw AppError("No button " + caption);
}

void Clerk::Press(const QString& caption, bool yes)
{
    // The answer must be set before the click, during which the question may already appear.
    // Resetting it afterwards keeps a Yes that no question used from answering a later one.
    WillAnswer(yes);
    Press(caption);
    WillAnswer(false);
}

void Clerk::ClickCell(Grid& grid, int row, int col)
{
    Click(*grid.viewport(), CellCentre(grid, row, col));
}

void Clerk::DoubleClickCell(Grid& grid, int row, int col)
{
    DoubleClick(*grid.viewport(), CellCentre(grid, row, col));
}

void Clerk::Enter(int row, const QString& caption, const QString& text)
{
    ClickCell(Lines(), row, Col(caption));
    // An empty text sends no keystrokes and would leave the old content, so these keys clear the
    // cell instead.
    if (text.isEmpty()) {
        Key(Qt::Key_F2);
        Key(Qt::Key_Delete);
    }
    Type(text);
    Key(Qt::Key_Return);
}

int Clerk::Col(const QString& caption) const
{
    const auto index = Captions(Lines()).indexOf(caption);
    if (index < 0)
        throw AppError("No column " + caption);
    // Counts from 1 as CellCentre does: the first caption has index 0 and gives column 1.
    return static_cast<int>(index) + 1;
}

QString Clerk::Text(const QString& control) const
{
    QWidget& widget = Find(control);
    const auto* box = qobject_cast<QLineEdit*>(&widget);
    // A control that is no line edit itself must contain one, whose text is then read.
    return (box ? box : widget.findChild<QLineEdit*>())->text();
}

Table Clerk::Rows(const Grid& grid)
{
    Table rows(grid.LastRow());
    for (int row = 1; row <= grid.LastRow(); ++row) {
        for (int col = 1; col <= grid.LastCol(); ++col)
            rows[row - 1] << grid.Text(row, col);
    }
    return rows;
}

QStringList Clerk::Captions(const Grid& grid)
{
    QStringList captions;
    for (int column = 0; column < grid.LastCol(); ++column)
        captions << grid.model()->headerData(column, Qt::Horizontal).toString();
    return captions;
}

QString Clerk::FocusedControl() const
{
    const QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}

bool Clerk::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the events of every object in the application, so only a box's Show event is
    // picked out.
    auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr;
    if (box) {
        mMessages << box->text();
        QAbstractButton* answer = box->button(QMessageBox::Ok);
        // A box with an OK button is a plain message and leaves mYes alone. Only a question uses
        // it up, after which the answer is No again.
        if (!answer)
            answer = box->button(std::exchange(mYes, false) ? QMessageBox::Yes : QMessageBox::No);
        // Queued, because the box is only just being shown; the click comes once events are
        // handled again. With the box as context, the call is dropped if the box is destroyed
        // first.
        QMetaObject::invokeMethod(
            box, [answer] { QTest::mouseClick(answer, Qt::LeftButton); }, Qt::QueuedConnection);
    }
    return false;
}

QWidget& Clerk::Find(const QString& name) const
{
    auto* control = mWindow->findChild<QWidget*>(name);
    if (!control)
        throw AppError("No control " + name);
    return *control;
}

// The point is in the control's own coordinates, and the control must lie inside mWindow for mapTo
// to work.
QPoint Clerk::InWindow(const QWidget& control, std::optional<QPoint> at) const
{
    // Near the left edge, where a check box has its box and a combo box its text.
    return control.mapTo(mWindow, at.value_or(QPoint(8, control.height() / 2)));
}

/// Lets the program finish what the last action began, and gives the window the focus back as a window manager would.
void Clerk::Settle()
{
    // processEvents leaves deferred deletions alone, so they are sent explicitly. They may delete
    // the current window, which turns the QPointer null and is why it is tested next.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (mWindow && mWindow->isVisible() && QApplication::activeWindow() != mWindow) {
        mWindow->activateWindow();
        QApplication::processEvents();
    }
}

} // namespace tamvo::test
