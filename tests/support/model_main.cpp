#include <QCoreApplication>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The model tests need no screen: nothing that they link draws.
int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
