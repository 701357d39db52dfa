#pragma once

#include "ui/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <vector>

/// Qt's controls, set up the way the windows need them.
namespace tamvo {

/// Creates a control that `parent` owns. Its name is the array's name and its index, such as "Text(0)".
template <class Control, class... Arguments>
Control* Place(QWidget* parent, const char* array, int index, Box box, Arguments&&... arguments)
{
    auto* control = new Control(std::forward<Arguments>(arguments)..., parent);
    control->setObjectName(QString("%1(%2)").arg(array).arg(index));
    control->setGeometry(box.Pixels());
    return control;
}

/// A label grows where its text needs more room than its box has: to the right, and around its centre line.
QLabel* PlaceLabel(QWidget* parent, int index, Box box, const QString& caption);
void FitLabel(QLabel& label, Box box);

class Frame : public QFrame {
    Q_OBJECT

public:
    explicit Frame(QWidget* parent);
};

/// A text box of one line, without a length limit.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent);

    /// Shows the beginning of a text that is too long for the box.
    void SetText(const QString& text);

private:
    void ReplaceLineBreaks();
};

/// A button leaves the focus where it is when it is clicked, and acts on its access key without delay.
class Button : public QPushButton {
    Q_OBJECT

public:
    Button(const QString& caption, QWidget* parent);

protected:
    bool event(QEvent* event) override;
};

/// A drop-down list whose text can also be typed, and stays exactly as typed. The list opens as wide as its longest
/// item, where the screen has room for that.
class ComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ComboBox(QWidget* parent);

    void SetText(const QString& text);

    void showPopup() override;

protected:
    void initStyleOption(QStyleOptionComboBox* option) const override;

private:
    /// Measured once for each new set of items.
    int WidestItem();

    QPointer<QAbstractItemModel> mMeasured;
    std::vector<QMetaObject::Connection> mWatches;
    int mWidest = -1;
};

} // namespace tamvo
