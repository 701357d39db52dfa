#include "ui/alt_letters.h"
#include "ui/theme.h"

#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    // Each test process has a screen of its own, so that tests can run side by side without taking each other's focus.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tamvo::ApplyTheme(application);
    tamvo::KeepAltLettersFromTyping(application);
    return RUN_ALL_TESTS();
}
