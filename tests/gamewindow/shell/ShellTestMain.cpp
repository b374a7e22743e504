#include <gtest/gtest.h>

#include <QApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

// Every view of this program is drawn by the software scene graph. Qt takes that choice only before the process's
// first window, so it is made here, as the program starts, rather than by each fixture: a filtered run that began
// with a test making a window of the default kind (a drag test) left the later fixtures without it.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication Application(argc, argv);
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    return RUN_ALL_TESTS();
}
