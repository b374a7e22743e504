#include <gtest/gtest.h>

#include <QApplication>
#include <QtWebEngine/qtwebengineglobal.h>

// The account creation's dialog holds web views: the web engine shares its OpenGL context with the scene graph, so
// it is set up before the application object.
int main(int argc, char** argv)
{
    QtWebEngine::initialize();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication Application(argc, argv);
    return RUN_ALL_TESTS();
}
