#pragma once

#include <QObject>

#include <memory>

class QQuickWindow;

namespace zarno::input {
class IGameAction;
}
namespace zarno::sprites {
class TSpriteResolver;
}

namespace zarno::renderer {

// Turns resolved sprites into scene-graph textures of the main window for the program's own Quick items, which
// find it in the QML root context as "SpriteTextureProvider". Lives as long as the game client.
class TSpriteTextureProvider : public QObject
{
    Q_OBJECT

public:
    TSpriteTextureProvider(QQuickWindow* pWindow, std::shared_ptr<zarno::sprites::TSpriteResolver> pSpriteResolver);
    ~TSpriteTextureProvider() override;

    QQuickWindow* window() const { return m_pWindow; }
    const std::shared_ptr<zarno::sprites::TSpriteResolver>& spriteResolver() const { return m_pSpriteResolver; }

public Q_SLOTS:
    // The client's router hands every action here; the texture cache reacts to the resolver's answers.
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    QQuickWindow* m_pWindow = nullptr;
    std::shared_ptr<zarno::sprites::TSpriteResolver> m_pSpriteResolver;
};

} // namespace zarno::renderer
