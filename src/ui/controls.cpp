#include "ui/controls.h"

#include "ui/text_width.h"

#include <QListView>
#include <QScreen>
#include <QShortcutEvent>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <limits>

namespace tamvo {
namespace {

/// A palette with the colours of the given one, the same for every box that has those colours. The style keeps the
/// picture of a box in Qt's cache of pictures under a name made of, among others, the identity of its palette, and
/// every widget's palette has an identity of its own. Each new box would add a picture, and Qt keeps the names of the
/// pictures that it has let go for good, so that each window that closes would leave its boxes' names behind.
const QPalette& SharedPalette(const QPalette& palette)
{
    static std::vector<QPalette> shared;
    const auto found = std::ranges::find(shared, palette);
    return found != shared.end() ? *found : shared.emplace_back(palette);
}

} // namespace

QLabel* PlaceLabel(QWidget* parent, int index, Box box, const QString& caption)
{
    auto* label = Place<QLabel>(parent, "Label", index, box, caption);
    FitLabel(*label, box);
    return label;
}

void FitLabel(QLabel& label, Box box)
{
    const QRect given = box.Pixels();
    const QSize size = given.size().expandedTo(label.sizeHint());
    label.setGeometry({{given.left(), given.top() - (size.height() - given.height()) / 2}, size});
}

Frame::Frame(QWidget* parent) : QFrame(parent)
{
    setProperty("class", "panel"); // for the style sheet
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &TextBox::textEdited, this, &TextBox::ReplaceLineBreaks);
}

/// A cell copied from a spreadsheet ends in a line break, and a code stored with one could never be typed again.
void TextBox::ReplaceLineBreaks()
{
    const QString oneLine = text().replace('\r', ' ').replace('\n', ' ');
    if (oneLine == text())
        return;
    const int caret = cursorPosition();
    setText(oneLine);
    setCursorPosition(caret);
}

void TextBox::SetText(const QString& text)
{
    setText(text);
    setCursorPosition(0);
}

Button::Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setFocusPolicy(Qt::TabFocus);
    setAutoDefault(true); // outside a dialog this only lets Enter press the button that has the focus
}

bool Button::event(QEvent* event)
{
    // Qt would click a tenth of a second later, when a quick typist's next keys have already gone astray.
    if (event->type() != QEvent::Shortcut)
        return QPushButton::event(event);
    click();
    return true;
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    setLineEdit(new TextBox(this));
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    // Neither the box nor its list measures every item, of which there may be very many.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    static_cast<QListView*>(view())->setUniformItemSizes(true);
}

void ComboBox::SetText(const QString& text)
{
    setCurrentIndex(text.isEmpty() ? -1 : findText(text));
    setEditText(text);
}

void ComboBox::initStyleOption(QStyleOptionComboBox* option) const
{
    QComboBox::initStyleOption(option);
    // Palettes that compare equal may stand for different groups of their colours: a box that is disabled draws in
    // its disabled ones.
    const QPalette::ColorGroup group = option->palette.currentColorGroup();
    option->palette = SharedPalette(option->palette);
    option->palette.setCurrentColorGroup(group);
}

void ComboBox::showPopup()
{
    QComboBox::showPopup();
    QWidget& list = *view()->window();
    // Besides its text an item has the margins that the item view draws around it.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view()) + 1) + 2;
    const int needed = WidestItem() + margins + list.width() - view()->viewport()->width();
    if (needed <= list.width())
        return;
    const QRect screen = list.screen()->availableGeometry();
    QRect wider(list.geometry().topLeft(), QSize(std::min(needed, screen.width()), list.height()));
    wider.moveRight(std::min(wider.right(), screen.right()));
    list.setGeometry(wider);
}

int ComboBox::WidestItem()
{
    if (mMeasured != model()) {
        for (const QMetaObject::Connection& watch : std::exchange(mWatches, {}))
            disconnect(watch);
        mMeasured = model();
        const auto forget = [this] { mWidest = -1; };
        mWatches = {connect(mMeasured, &QAbstractItemModel::rowsInserted, this, forget),
                    connect(mMeasured, &QAbstractItemModel::rowsRemoved, this, forget),
                    connect(mMeasured, &QAbstractItemModel::dataChanged, this, forget),
                    connect(mMeasured, &QAbstractItemModel::modelReset, this, forget),
                    connect(mMeasured, &QAbstractItemModel::layoutChanged, this, forget)};
        mWidest = -1;
    }
    if (mWidest < 0) {
        const QFontMetricsF metrics(view()->font());
        mWidest = 0;
        for (int index = 0; index < count(); ++index)
            mWidest = std::max(mWidest, TextWidth(itemText(index), metrics));
    }
    return mWidest;
}

} // namespace tamvo
