#include <gtest/gtest.h>

#include <QQuickWindow>

namespace {

// Off-screen there is no OpenGL: every window of this test program draws with the software scene graph,
// which has to be chosen before the first window exists.
class SoftwareSceneGraphEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software); }
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new SoftwareSceneGraphEnvironment);

} // namespace
