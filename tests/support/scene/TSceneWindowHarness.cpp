/*
 * Hosts a small QML scene in a real window and gives tests its frames. The constructor prepares
 * render loop, resources and texture provider, load() puts the scene's root into the window, and
 * grabFrame() or renderUntilIdle() then show the window if it is not yet exposed and wait for
 * frames. Load or frame problems are reported as test failures, while renderUntilIdle() answers 0
 * when the window is never exposed.
 */
#include "ClientStageDir.h"
#include "support/scene/TSceneWindowHarness.h"

#include "support/NextFrame.h"

#include "qmlcomponents/scenegraph/TSpriteResolver.h"
#include "qmlcomponents/scenegraph/TSpriteTextureProvider.h"

#include <QPixmap>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QResource>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace testsupport {

namespace {

// Returns a value just so that it can stand in the initializer of m_Engine, the first member: the
// variable is then set before the window is constructed.
int setBasicRenderLoop()
{
    // Rendering on this thread: the frames are grabbed where the test runs.
    qputenv("QSG_RENDER_LOOP", "basic");
    return 0;
}

} // namespace

bool TSceneWindowHarness::registerGraphicsResources()
{
    // The static keeps the first result, so later harnesses get the same answer without
    // registering again.
    static const bool Registered
        = QResource::registerResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc"));
    return Registered;
}

TSceneWindowHarness::TSceneWindowHarness(
    std::shared_ptr<zarno::sprites::TSpriteResolver> pResolver, bool PublishTextureProvider, const QSize& Size)
    : m_Engine((setBasicRenderLoop(), nullptr))
{
    EXPECT_TRUE(registerGraphicsResources());
    m_Window.resize(Size);
    m_Window.setColor(Qt::black);
    m_pProvider = std::make_shared<zarno::renderer::TSpriteTextureProvider>(&m_Window, std::move(pResolver));
    if (PublishTextureProvider)
        m_Engine.rootContext()->setContextProperty(QStringLiteral("SpriteTextureProvider"), m_pProvider.get());
}

TSceneWindowHarness::~TSceneWindowHarness()
{
    // The root goes first, while the engine, window and texture provider its bindings may use
    // still exist.
    delete m_pRoot;
    m_pRoot = nullptr;
}

QQuickItem* TSceneWindowHarness::load(const QByteArray& Document)
{
    QQmlComponent Component(&m_Engine);
    Component.setData(Document, QUrl(QStringLiteral("qrc:/scene-harness/Scene.qml")));
    QObject* pObject = Component.create();
    m_pRoot = qobject_cast<QQuickItem*>(pObject);
    if (!m_pRoot) {
        // Reached for a failed load, where deleting null does nothing, and for a root that is no
        // QQuickItem.
        delete pObject;
        ADD_FAILURE() << "the scene document did not load: " << Component.errorString().toStdString();
        return nullptr;
    }
    // This sets the visual parent, not the QObject owner, hence the delete in the destructor.
    m_pRoot->setParentItem(m_Window.contentItem());
    return m_pRoot;
}

bool TSceneWindowHarness::showAndWait()
{
    if (m_Window.isExposed())
        return true;
    m_Window.show();
    return QTest::qWaitForWindowExposed(&m_Window, testsupport::PatientWaitMs);
}

QImage TSceneWindowHarness::grabFrame()
{
    if (!showAndWait()) {
        ADD_FAILURE() << "the window was never exposed";
        return {};
    }
    if (!testsupport::renderNextFrame(m_Window))
        ADD_FAILURE() << "no frame was swapped";
    return testsupport::grabShownWindow(m_Window);
}

int TSceneWindowHarness::renderUntilIdle(int Limit)
{
    if (!showAndWait())
        return 0;
    int Frames = 0;
    QSignalSpy Swapped(&m_Window, &QQuickWindow::frameSwapped);
    // 200 ms without a swap counts as idle; Limit ends the loop for a scene that animates
    // endlessly.
    while (Frames < Limit && Swapped.wait(200))
        ++Frames;
    return Frames;
}

} // namespace testsupport
