#include "config/QtRenderer.h"

#include <QApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

// The software scene graph has to be chosen before the first window exists, as the client does at start-up.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication Application(argc, argv);
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    zarno::config::activeRenderer = static_cast<int32_t>(zarno::config::EQtRenderer::SoftwareSceneGraph);
    return RUN_ALL_TESTS();
}
