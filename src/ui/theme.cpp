/*
 * Sets up the look of the whole application in one call: locale and translation first, then style,
 * palette, font and style sheet. The palette colours what the Fusion style draws by itself, and
 * the style sheet goes over it for panels, grids, buttons, scroll bars and the calendar. Both
 * write out shared colours by hand, such as 3572C0 for selections, so a change of colour has to be
 * made in both.
 */
#include "ui/theme.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QPalette>
#include <QTranslator>

namespace tamvo {
namespace {

QFont ChineseFont()
{
    // Stays in use if none of the families is installed. Otherwise the first one found wins, so
    // the list is in order of preference.
    QFont font = QApplication::font();
    for (const char* family :
         {"宋体", "SimSun", "Noto Sans CJK SC", "Source Han Sans SC", "WenQuanYi Micro Hei", "Microsoft YaHei"}) {
        if (QFontDatabase::hasFamily(family)) {
            font = QFont(family);
            break;
        }
    }
    font.setPixelSize(14); // 10.5 points, in the logical pixels that the layouts count in
    return font;
}

QPalette LightPalette()
{
    // The two colours are for buttons and for the window. Qt derives the other roles from them,
    // and the lines below replace some of those.
    QPalette palette(QColor(0xF7F9FB), QColor(0xE9EEF1));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, QColor(0x1F2937));
        // setColor without a group sets all the groups, so the disabled shade has to come after
        // it.
        palette.setColor(QPalette::Disabled, role, QColor(0x9AA5B4));
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xF6F8FB));
    palette.setColor(QPalette::Highlight, QColor(0x3572C0));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

// A selector such as .grid also matches widgets by their class property. Where button rules of
// equal weight apply together the last one wins, so :pressed stands after :hover and :focus.
constexpr const char* StyleSheet = R"(
    .panel { background: #F7F9FB; border: 1px solid #C5CEDA; border-radius: 4px; }
    .grid { border: 1px solid #C5CEDA; gridline-color: #E2E7EE; outline: none;
            selection-background-color: #D6E2F2; selection-color: #1F2937; }
    .grid:focus { border-color: #3572C0; selection-background-color: #BBD6F7; }
    .grid QLineEdit { border: 2px solid #3572C0; selection-background-color: #3572C0; selection-color: white; }
    .grid QHeaderView { background: #F1F4F8; }
    .grid QHeaderView::section, .grid QTableCornerButton::section {
        background: #F1F4F8; color: #44546A; padding: 0 3px;
        border: none; border-right: 1px solid #D9DFE8; border-bottom: 1px solid #D9DFE8; }
    QScrollBar { background: #F1F4F8; }
    QScrollBar:vertical { width: 11px; }
    QScrollBar:horizontal { height: 11px; }
    QScrollBar::handle { background: #B4BFCE; border-radius: 3px; margin: 2px; }
    QScrollBar::handle:vertical { min-height: 24px; }
    QScrollBar::handle:horizontal { min-width: 24px; }
    QScrollBar::handle:hover { background: #8797AD; }
    QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
    QScrollBar::add-page, QScrollBar::sub-page { background: none; }
    QPushButton { background: white; border: 1px solid #B4BFCE; border-radius: 3px; outline: none; }
    QPushButton:hover { background: #EEF4FC; border-color: #3572C0; }
    QPushButton:focus { background: #E3EDFA; border-color: #3572C0; }
    QPushButton:pressed { background: #C9DEF7; }
    QMessageBox QPushButton { min-width: 72px; min-height: 24px; }
    QDialogButtonBox { dialogbuttonbox-buttons-have-icons: 0; }
    .calendar { background: white; border: 1px solid #3572C0; }
    .calendarHeading { background: #3572C0; }
    .calendarHeading QLabel { color: white; font-weight: bold; }
    .calendarHeading QToolButton { color: white; background: transparent; border: none; padding: 2px 8px; }
    .calendarHeading QToolButton:hover { background: #4A86D4; border-radius: 3px; }
    QCalendarWidget { min-width: 340px; min-height: 200px; }
)";

} // namespace

void ApplyTheme(QApplication& application)
{
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    // The application owns the translator, which has to outlive this function. If its file does
    // not load, it is not installed and Qt's own texts stay untranslated.
    auto* translator = new QTranslator(&application);
    if (translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    QApplication::setApplicationName("Tamvo");
    QApplication::setStyle("Fusion");
    QApplication::setPalette(LightPalette());
    QApplication::setFont(ChineseFont());
    application.setStyleSheet(StyleSheet);
}

} // namespace tamvo
