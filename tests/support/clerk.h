#pragma once

#include "shell/frm_main.h"
#include "support/checks.h"
#include "ui/grid.h"

#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>
#include <utility>

namespace tamvo::test {

/// Works the real windows with keys and clicks. She answers every message box and keeps its text; one that the test
/// has not asked about by the end fails it. Controls go by their names, such as "Text(0)".
class Clerk : public QObject {
    Q_OBJECT

public:
    explicit Clerk(const QString& pictureFolder = TAMVO_BUILD_DIR "/bin/PIC");
    ~Clerk() override;

    frmMain& MainWindow() const { return *mMainWindow; }
    /// Opens a function window, or turns to it if it is open, and works in it from then on.
    void Open(const QString& tag);
    void TurnTo(QWidget& window);
    void Close();
    QWidget& Window() const { return *mWindow; }

    template <class Widget = QWidget>
    Widget& Control(const QString& name) const
    {
        return dynamic_cast<Widget&>(Find(name));
    }

    /// The line grid of a document window, or the one grid of another window.
    Grid& Lines() const { return Control<Grid>("Flex(0)"); }
    /// The list of a document window, or the one grid of another window.
    Grid& List() const;

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    /// Types where the focus is: ASCII with keys, and all else, tabs included, through the input method.
    void Type(const QString& text);
    /// Clicks into a text box or a combo box and replaces its text.
    void Fill(const QString& control, const QString& text);
    void Click(QWidget& control, std::optional<QPoint> at = {});
    void DoubleClick(QWidget& control, std::optional<QPoint> at = {});
    /// Clicks the button with this caption, given without its access key.
    void Press(const QString& caption);
    /// Clicks a button that asks a question, and answers it.
    void Press(const QString& caption, bool yes);

    void ClickCell(Grid& grid, int row, int col = 1);
    void DoubleClickCell(Grid& grid, int row, int col);
    /// Clicks a cell of the line grid, types the text over it and presses Enter.
    void Enter(int row, const QString& caption, const QString& text);
    /// The number of the line grid's column with this caption.
    int Col(const QString& caption) const;

    /// What a text box, a combo box or a date picker shows.
    QString Text(const QString& control) const;
    QString Cell(int row, const QString& caption) const { return Lines().Text(row, Col(caption)); }
    static Table Rows(const Grid& grid);
    static QStringList Captions(const Grid& grid);
    QString FocusedControl() const;

    /// The texts of the message boxes and questions since the last call, one to a line; empty if there was none.
    QString Messages() { return std::exchange(mMessages, {}).join('\n'); }
    /// How she answers the next question. Unless told, she says No.
    void WillAnswer(bool yes) { mYes = yes; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& Find(const QString& name) const;
    QPoint InWindow(const QWidget& control, std::optional<QPoint> at) const;
    void Settle();

    std::unique_ptr<frmMain> mMainWindow;
    QPointer<QWidget> mWindow;
    QStringList mMessages;
    bool mYes = false;
};

} // namespace tamvo::test
