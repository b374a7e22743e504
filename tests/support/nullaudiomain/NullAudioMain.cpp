#include "qmlcomponents/services/ApplicationLook.h"
#include "shared/text/ClientLocale.h"
#include "support/TestStart.h"

#include <gtest/gtest.h>

#include <QApplication>

// The main of the programs whose tests play sounds. Sounds play, and stop, in silence on OpenAL's null device, also on
// a machine without a sound card; OpenAL reads the choice when it first opens a device, so it is made here, before any
// test, and a program run by hand with a filter answers as under ctest.
int main(int argc, char** argv)
{
    qputenv("ALSOFT_DRIVERS", "null");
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
