#include "config/QtRenderer.h"
#include "qmlcomponents/services/ApplicationLook.h"
#include "shared/text/ClientLocale.h"
#include "support/TestStart.h"

#include <QApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

// The main of the programs whose views are all drawn by the software scene graph, as the client draws them when it
// has no OpenGL. Qt takes that choice only before the process's first window, so it is made here, as the program
// starts, rather than by each fixture: a filtered run that began with a test making a window of the default kind
// left the later fixtures without it. The client's own code reads the renderer it runs with, so that is set to match.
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
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    zarno::config::activeRenderer = static_cast<int32_t>(zarno::config::EQtRenderer::SoftwareSceneGraph);
    return RUN_ALL_TESTS();
}
