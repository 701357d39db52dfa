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
    const QColor text(0x1F2937);
    QPalette palette(QColor(0xF7F9FB), QColor(0xE9EEF1));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xF6F8FB));
    palette.setColor(QPalette::Highlight, QColor(0x3572C0));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

constexpr const char* StyleSheet = R"(
    QFrame[panel="true"] { background: #F7F9FB; border: 1px solid #C5CEDA; border-radius: 4px; }
    QTableView { border: 1px solid #C5CEDA; gridline-color: #E2E7EE; outline: none;
                 selection-background-color: #DFE7F1; selection-color: #1F2937; }
    QTableView:focus { border-color: #3572C0; selection-background-color: #C9DEF7; }
    QTableView QLineEdit { border: 2px solid #3572C0; selection-background-color: #3572C0; selection-color: white; }
    QHeaderView { background: #F1F4F8; }
    QHeaderView::section, QTableCornerButton::section {
        background: #F1F4F8; color: #44546A; padding: 0 4px;
        border: none; border-right: 1px solid #D9DFE8; border-bottom: 1px solid #D9DFE8; }
    QPushButton { background: white; border: 1px solid #B4BFCE; border-radius: 3px; outline: none; }
    QPushButton:hover { background: #EEF4FC; border-color: #3572C0; }
    QPushButton:focus { background: #E3EDFA; border-color: #3572C0; }
    QPushButton:pressed { background: #C9DEF7; }
    QMessageBox QPushButton { min-width: 72px; min-height: 24px; }
)";

} // namespace

void ApplyTheme(QApplication& application)
{
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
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
