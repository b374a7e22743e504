#include <gtest/gtest.h>

#include <QApplication>
#include <QtWebEngine/qtwebengineglobal.h>

// The web engine shares its OpenGL context with the scene graph: it is set up before the application object.
int main(int argc, char** argv)
{
    QtWebEngine::initialize();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication Application(argc, argv);
    return RUN_ALL_TESTS();
}
