#pragma once

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace zarno::renderer {
class TSpriteTextureProvider;
}
namespace zarno::sprites {
class TSpriteResolver;
}

namespace testsupport {

// A window on the basic render loop that shows one small QML document, with the graphics resource file (shaders)
// registered and, when asked for, the client's "SpriteTextureProvider" in the engine's root context; it grabs the
// frames the scene graph renders.
class TSceneWindowHarness
{
public:
    TSceneWindowHarness(std::shared_ptr<zarno::sprites::TSpriteResolver> pResolver, bool PublishTextureProvider,
        const QSize& Size = QSize(256, 256));
    ~TSceneWindowHarness();

    // Creates the document's root item in the window; null (and a test failure) when it does not load.
    QQuickItem* load(const QByteArray& Document);
    // Shows the window when needed, waits for a swapped frame and grabs a freshly rendered one.
    QImage grabFrame();
    // Renders frames until the window stops asking for more or Limit frames are done; answers the count.
    int renderUntilIdle(int Limit);

    QQuickWindow& window() { return m_Window; }
    QQmlEngine& engine() { return m_Engine; }
    zarno::renderer::TSpriteTextureProvider* textureProvider() const { return m_pProvider.get(); }
    template <typename T> T* find(const QString& ObjectName) const
    {
        return m_pRoot ? m_pRoot->findChild<T*>(ObjectName) : nullptr;
    }

    // Registers the build's graphics resource file once per process.
    static bool registerGraphicsResources();

private:
    bool showAndWait();

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<zarno::renderer::TSpriteTextureProvider> m_pProvider;
    QQuickItem* m_pRoot = nullptr;
};

} // namespace testsupport
