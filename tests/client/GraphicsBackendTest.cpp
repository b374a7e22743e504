#include "client/GraphicsBackend.h"
#include "config/QtRenderer.h"
#include "config/TZarnoConfig.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "support/TLogCapture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QTemporaryDir>

namespace {

TEST(GraphicsBackend, ChoiceTable)
{
    struct Case
    {
        const char* name;
        int requested;
        uint32_t mask;
        int expected;
    };
    const std::vector<Case> Cases = {
        { "automatic, desktop OpenGL", 0, 0x01, 1 },
        { "automatic, ANGLE over Direct3D 11 picks the first generation", 0, 0x02, 4 },
        { "automatic, ANGLE over Direct3D 9", 0, 0x04, 4 },
        { "automatic, software rasteriser only", 0, 0x20, 3 },
        { "automatic, nothing supported", 0, 0x00, 3 },
        { "automatic, everything", 0, 0x27, 1 },
        { "explicit choice without support", 1, 0x00, 1 },
        { "explicit software OpenGL", 2, 0x01, 2 },
        { "explicit ANGLE current", 5, 0x00, 5 },
        { "unknown number", 7, 0x01, 7 },
    };
    for (const Case& Row : Cases) {
        EXPECT_EQ(zarno::client::chooseRenderer(Row.requested, Row.mask), Row.expected) << Row.name;
    }
}

class GraphicsBackendEnvironmentTest : public ::testing::Test
{
protected:
    // Once a window existed the scene graph ignores back-end changes, so these tests look at what the
    // choice records and sets in the environment.
    void TearDown() override
    {
        qunsetenv("LIBGL_ALWAYS_SOFTWARE");
        qunsetenv("QSG_ATLAS_SIZE_LIMIT");
    }

    std::unique_ptr<zarno::config::TZarnoConfig> config(const QByteArray& UserConfig)
    {
        QDir(m_BaseDirectory.path()).mkpath("conf");
        QFile File(m_BaseDirectory.filePath("conf/config.ini"));
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(UserConfig);
        File.close();
        return std::make_unique<zarno::config::TZarnoConfig>(std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            QDir(m_BaseDirectory.path()), std::make_shared<shared::TFileSystemHelper>()));
    }

    QTemporaryDir m_BaseDirectory;
};

TEST_F(GraphicsBackendEnvironmentTest, AutomaticChoiceWithOpenGLSetsTheSceneGraphEnvironment)
{
    const auto pConfig = config("[GRAPHICS]\nqsgAtlasWidth=100\nrenderLoopType=threaded\n");
    zarno::client::chooseGraphicsBackend(0, true, *pConfig, [] { return uint32_t(1); });

    EXPECT_EQ(zarno::config::supportedRendererMask, 1u);
    EXPECT_EQ(zarno::config::activeRenderer, 1);
    EXPECT_EQ(qgetenv("QSG_RENDER_LOOP"), "threaded");
    EXPECT_EQ(qgetenv("QSG_ATLAS_WIDTH"), "512");
    EXPECT_EQ(qgetenv("QSG_ATLAS_HEIGHT"), "2048");
    EXPECT_EQ(qgetenv("QSG_ATLAS_SIZE_LIMIT"), "512");
    EXPECT_EQ(qgetenv("QML_XHR_ALLOW_FILE_READ"), "1");
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_Use96Dpi));
    EXPECT_EQ(QSurfaceFormat::defaultFormat().swapInterval(), 1);
}

TEST_F(GraphicsBackendEnvironmentTest, AnAtlasSizeLimitFromTheEnvironmentIsKept)
{
    struct Case
    {
        const char* name;
        const char* given; // nullptr: not in the environment
        QByteArray expected;
    };
    const std::vector<Case> Cases = {
        { "not given", nullptr, "512" },
        { "given empty", "", "512" },
        { "given", "1024", "1024" },
    };
    const auto pConfig = config("");
    for (const Case& Row : Cases) {
        qunsetenv("QSG_ATLAS_SIZE_LIMIT");
        if (Row.given) {
            qputenv("QSG_ATLAS_SIZE_LIMIT", Row.given);
        }
        zarno::client::setSceneGraphEnvironment(*pConfig);
        EXPECT_EQ(qgetenv("QSG_ATLAS_SIZE_LIMIT"), Row.expected) << Row.name;
    }
}

TEST_F(GraphicsBackendEnvironmentTest, WithoutOpenGLTheSoftwareSceneGraphIsChosen)
{
    const auto pConfig = config("");
    zarno::client::chooseGraphicsBackend(0, false, *pConfig, [] { return uint32_t(0); });
    EXPECT_EQ(zarno::config::activeRenderer, 3);
    EXPECT_EQ(QSurfaceFormat::defaultFormat().swapInterval(), 0);
    EXPECT_EQ(qgetenv("QSG_RENDER_LOOP"), "basic");
}

TEST_F(GraphicsBackendEnvironmentTest, SoftwareOpenGLAsksMesaForSoftwareRendering)
{
    zarno::client::applyRenderer(2);
    EXPECT_EQ(zarno::config::activeRenderer, 2);
    EXPECT_EQ(qgetenv("LIBGL_ALWAYS_SOFTWARE"), "1");
}

TEST_F(GraphicsBackendEnvironmentTest, AngleChoicesLookForTheirLibraryDirectory)
{
    for (const int Renderer : { 4, 5 }) {
        qunsetenv("QT_D3DCOMPILER_DLL");
        testsupport::TLogCapture Log;
        zarno::client::applyRenderer(Renderer);
        EXPECT_EQ(zarno::config::activeRenderer, Renderer);
        EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_UseOpenGLES)) << Renderer;
        // The test executable's directory holds neither library directory.
        EXPECT_TRUE(Log.contains("Could not find Google ANGLE subdirectory in:"))
            << Log.messages().join('\n').toStdString();
        EXPECT_EQ(qgetenv("QT_D3DCOMPILER_DLL"), Renderer == 4 ? QByteArray("d3dcompiler_43.dll") : QByteArray());
        QCoreApplication::setAttribute(Qt::AA_UseOpenGLES, false);
    }
}

TEST_F(GraphicsBackendEnvironmentTest, UnknownRendererSetsNothingButIsRecorded)
{
    qunsetenv("QT_D3DCOMPILER_DLL");
    zarno::client::applyRenderer(7);
    EXPECT_EQ(zarno::config::activeRenderer, 7);
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("QT_D3DCOMPILER_DLL"));
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("LIBGL_ALWAYS_SOFTWARE"));
}

} // namespace
