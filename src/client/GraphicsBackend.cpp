#include "client/GraphicsBackend.h"

#include "config/QtRenderer.h"
#include "config/TZarnoConfig.h"
#include "shared/platform/LauncherHelpers.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSurfaceFormat>

namespace zarno::client {

namespace {
constexpr uint32_t DesktopOpenGLFlag = 0x01;
// Pictures this wide or high, or more, stay out of the scene graph's texture atlas.
constexpr int LargePictureSize = 512;
} // namespace

uint32_t probeSupportedRenderers()
{
    // The web view support has Qt make a context shared by all windows while the application object is built: when
    // it exists, it answers without a second context made on the way to the first frame.
    if (const QOpenGLContext* pSharedContext = QOpenGLContext::globalShareContext()) {
        return pSharedContext->isValid() ? DesktopOpenGLFlag : 0;
    }
    QOpenGLContext Context;
    return Context.create() ? DesktopOpenGLFlag : 0;
}

int chooseRenderer(int RequestedRenderer, uint32_t SupportedRendererMask)
{
    using zarno::config::EQtRenderer;
    if (RequestedRenderer != static_cast<int>(EQtRenderer::Automatic)) {
        return RequestedRenderer;
    }
    const bool DesktopOpenGL = (SupportedRendererMask & DesktopOpenGLFlag) != 0;
    const bool Angle = (SupportedRendererMask & 0x06) != 0;
    if (DesktopOpenGL) {
        return static_cast<int>(EQtRenderer::DesktopOpenGL);
    }
    return Angle ? static_cast<int>(EQtRenderer::AngleV1) : static_cast<int>(EQtRenderer::SoftwareSceneGraph);
}

void applyRenderer(int Renderer)
{
    using zarno::config::EQtRenderer;
    switch (static_cast<EQtRenderer>(Renderer)) {
    case EQtRenderer::DesktopOpenGL:
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::OpenGL);
        break;
    case EQtRenderer::SoftwareOpenGL:
        QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
        // On Linux the attribute alone changes nothing; Mesa's software rasteriser does the job.
        qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
        break;
    case EQtRenderer::SoftwareSceneGraph:
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        break;
    case EQtRenderer::AngleV1:
        // The library directory only matters to the Windows loader; looking it up reports a missing one.
        zarno::shared::getAngleDirectory(true);
        qputenv("QT_D3DCOMPILER_DLL", "d3dcompiler_43.dll");
        QCoreApplication::setAttribute(Qt::AA_UseOpenGLES);
        break;
    case EQtRenderer::AngleCurrent:
        zarno::shared::getAngleDirectory(false);
        QCoreApplication::setAttribute(Qt::AA_UseOpenGLES);
        break;
    default:
        break;
    }
    zarno::config::activeRenderer = Renderer;
}

void setSceneGraphEnvironment(const zarno::config::TZarnoConfig& Config)
{
    qputenv("QSG_RENDER_LOOP", Config.getRenderLoopType().toLocal8Bit());
    const uint32_t AtlasHeight = Config.getQsgAtlasHeight();
    const uint32_t AtlasWidth = Config.getQsgAtlasWidth();
    qputenv("QSG_ATLAS_WIDTH", QByteArray::number(AtlasWidth));
    qputenv("QSG_ATLAS_HEIGHT", QByteArray::number(AtlasHeight));
    // Pictures of 512 pixels or more (the title picture, dialog backgrounds) get textures of their own; the atlas is
    // for icons. Copied into a 4096 x 4096 atlas, the title picture held the first frame back by about a quarter of
    // a second on a software GL driver. Unlike the atlas size and the render loop, the limit has no key in
    // config.ini, so a value the environment gives (someone trying another limit with a driver) is kept.
    if (qEnvironmentVariableIsEmpty("QSG_ATLAS_SIZE_LIMIT")) {
        qputenv("QSG_ATLAS_SIZE_LIMIT", QByteArray::number(LargePictureSize));
    }
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    qputenv("QML_XHR_ALLOW_FILE_READ", "1");
}

void setDefaultSurfaceFormat(bool VSyncEnabled)
{
    QSurfaceFormat Format = QSurfaceFormat::defaultFormat();
    Format.setSwapInterval(VSyncEnabled ? 1 : 0);
    QSurfaceFormat::setDefaultFormat(Format);
}

void chooseGraphicsBackend(int RequestedRenderer, bool VSyncEnabled, const zarno::config::TZarnoConfig& Config,
    const TSupportedRendererProbe& Probe)
{
    zarno::config::supportedRendererMask = Probe ? Probe() : 0;
    applyRenderer(chooseRenderer(RequestedRenderer, zarno::config::supportedRendererMask));
    setSceneGraphEnvironment(Config);
    setDefaultSurfaceFormat(VSyncEnabled);
}

} // namespace zarno::client
