#include "ui/alt_letters.h"
#include "ui/theme.h"

#include <QApplication>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    // Each test process has a screen of its own, so that tests can run side by side without taking each other's focus.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tamvo::ApplyTheme(application);
    tamvo::KeepAltLettersFromTyping(application);

    // An internal fault fails the test in which it happens, whether or not the test looks at the messages.
    static const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (context.category && std::string_view(context.category) == "tamvo.fault")
                ADD_FAILURE() << "internal fault: " << text.toStdString();
            else
                usual(type, context, text);
        });
    return RUN_ALL_TESTS();
}
