#include "qmlcomponents/services/ApplicationLook.h"
#include "shared/text/ClientLocale.h"
#include "support/TestStart.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QtWebEngine/qtwebengineglobal.h>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// The web engine's sandbox refuses to start for root, and the engine then ends the process at its first web view. Root
// runs the tests on a build machine or in a container, so there the program switches the sandbox off itself; anyone
// else keeps it.
void allowTheWebEngineToStartAsRoot()
{
#ifdef Q_OS_UNIX
    if (geteuid() != 0) {
        return;
    }
    QByteArray Flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!Flags.split(' ').contains("--no-sandbox")) {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", Flags.isEmpty() ? QByteArray("--no-sandbox") : Flags + " --no-sandbox");
    }
#endif
}

} // namespace

// The main of the programs whose views hold web views. The web engine shares its OpenGL context with the scene graph,
// so it is set up before the application object.
int main(int argc, char** argv)
{
    allowTheWebEngineToStartAsRoot();
    QtWebEngine::initialize();
    ::testing::InitGoogleTest(&argc, argv);
    // The client's locale, as the client sets it at start-up, whatever the machine's own.
    zarno::shared::applyClientLocale();
    QApplication Application(argc, argv);
    // The client's look, as the client sets it at start-up.
    zarno::qmlcomponents::applyClientLook();
    testsupport::startEveryTestWithThePointerOffEveryWindow();
    return RUN_ALL_TESTS();
}
