#pragma once

#include <QObject>
#include <QRect>

#include <memory>

class QImage;
class QQuickWindow;

namespace zarno::input {
class IGameAction;
}
namespace zarno::sprites {
class ISpriteIdentifier;
class TQtTextureAtlasTextureCreator;
class TSpriteResolver;
} // namespace zarno::sprites

namespace zarno::renderer {

class TSpriteTexture;
class TSpriteTextureCache;

// Turns sprite identifiers into scene-graph textures of the main window for the program's own Quick items, which
// find it in the QML root context as "SpriteTextureProvider", and keeps them so a sprite gets the same texture
// from frame to frame. Lives as long as the game client.
class TSpriteTextureProvider : public QObject
{
    Q_OBJECT

public:
    // The software scene graph's budget of held pixels.
    static constexpr quint32 SoftwarePixelBudget = 1U << 24;

    TSpriteTextureProvider(QQuickWindow* pWindow, std::shared_ptr<zarno::sprites::TSpriteResolver> pSpriteResolver);
    ~TSpriteTextureProvider() override;

    // The texture of Sprite, or nothing while its image is not available (the renderer asks again next frame).
    // Runs where the scene graph synchronises its nodes.
    virtual std::shared_ptr<TSpriteTexture> texture(const zarno::sprites::ISpriteIdentifier& Sprite);

    QQuickWindow* window() const { return m_pWindow; }
    const std::shared_ptr<zarno::sprites::TSpriteResolver>& spriteResolver() const { return m_pSpriteResolver; }
    const std::shared_ptr<TSpriteTextureCache>& cache() const { return m_pCache; }

    // The part of the image a texture is cut from: the visible pixels within Rect (right edge kept).
    static QRect trimmedRect(const QImage& Image, const QRect& Rect);

public Q_SLOTS:
    // Reacts to the request to drop a sprite's texture; every other action is ignored.
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private Q_SLOTS:
    void onBeforeRenderNewFrame();

private:
    void applyBudget(const TSpriteTexture& New, bool InAtlas, bool Software);

    std::shared_ptr<zarno::sprites::TQtTextureAtlasTextureCreator> m_pTextureCreator;
    std::shared_ptr<TSpriteTextureCache> m_pCache;
    QQuickWindow* m_pWindow = nullptr;
    std::shared_ptr<zarno::sprites::TSpriteResolver> m_pSpriteResolver;
};

} // namespace zarno::renderer
