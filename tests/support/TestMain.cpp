#include "qmlcomponents/services/ApplicationLook.h"
#include "shared/text/ClientLocale.h"
#include "support/TestStart.h"

#include <gtest/gtest.h>

#include <QApplication>

// Every test executable gets a QApplication so that sockets, timers and QML work;
// off-screen unless the test runs under Xvfb.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    // The client's locale, as the client sets it at start-up, whatever the machine's own.
    zarno::shared::applyClientLocale();
    QApplication Application(argc, argv);
    // The client's look, as the client sets it at start-up.
    zarno::qmlcomponents::applyClientLook();
    testsupport::startEveryTestWithThePointerOffEveryWindow();
    return RUN_ALL_TESTS();
}
