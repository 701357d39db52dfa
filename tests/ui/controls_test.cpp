#include "ui/controls.h"
#include "ui/date_picker.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QPixmap>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tamvo::test {
namespace {

/// A combo box that tells what it gives the style to draw.
class DrawnCombo : public ComboBox {
    Q_OBJECT

public:
    using ComboBox::ComboBox;

    QStyleOptionComboBox Drawn() const
    {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        return option;
    }
};

/// A window with a combo box and a date, in the given colours, on the screen. The date takes the colour of its arrow
/// from the window as it is made; the application's style sheet then gives it the application's colours.
struct Window {
    explicit Window(const QPalette& colors) : colors(colors)
    {
        window.setPalette(colors);
        combo = Place<DrawnCombo>(&window, "Combo", 0, {120, 120, 2400, 300});
        combo->setPalette(colors);
        date = Place<DatePicker>(&window, "Dtp", 0, {120, 600, 2400, 300});
        window.resize(200, 80);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QPixmap Arrow() const
    {
        EXPECT_FALSE(date->actions().isEmpty());
        return date->actions().value(0)->icon().pixmap(QSize(16, 16));
    }

    QPalette colors;
    QWidget window;
    DrawnCombo* combo = nullptr;
    DatePicker* date = nullptr;
};

// Qt keeps a picture of each combo box and of the date's arrow under names made of the identity of the palette or of
// the picture, and keeps each name for good. Controls that look alike give the same names, in every window, so that a
// window that is opened again adds none; and each still shows its own colours.
TEST(Controls, ThoseThatLookAlikeShareThePicturesThatQtKeepsOfThem)
{
    QPalette reddish = QApplication::palette();
    reddish.setColor(QPalette::Text, QColor(0x8B1A1A));
    reddish.setColor(QPalette::Base, QColor(0xFFF4E0));
    std::vector<std::unique_ptr<Window>> windows;
    for (const QPalette& colors : {QApplication::palette(), QApplication::palette(), reddish})
        windows.push_back(std::make_unique<Window>(colors));
    const Window& first = *windows[0];
    const Window& second = *windows[1];
    const Window& other = *windows[2];

    EXPECT_EQ(first.combo->Drawn().palette.cacheKey(), second.combo->Drawn().palette.cacheKey());
    EXPECT_NE(first.combo->Drawn().palette.cacheKey(), other.combo->Drawn().palette.cacheKey());
    EXPECT_EQ(first.Arrow().cacheKey(), second.Arrow().cacheKey());
    EXPECT_NE(first.Arrow().cacheKey(), other.Arrow().cacheKey());
    for (const auto& window : windows) {
        EXPECT_EQ(window->combo->Drawn().palette, window->combo->palette());
        EXPECT_EQ(window->Arrow().toImage().pixelColor(8, 8), window->colors.color(QPalette::Text));
    }
    // A disabled box draws in its disabled colours, though its palette is shared with enabled ones.
    second.combo->setEnabled(false);
    EXPECT_NE(first.combo->Drawn().palette.currentColorGroup(), QPalette::Disabled);
    EXPECT_EQ(second.combo->Drawn().palette.currentColorGroup(), QPalette::Disabled);
    EXPECT_EQ(first.combo->Drawn().palette.cacheKey(), second.combo->Drawn().palette.cacheKey());
}

} // namespace
} // namespace tamvo::test

#include "controls_test.moc"
