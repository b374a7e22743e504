#pragma once

#include <QQuickItem>

#include <memory>

namespace zarno::renderer {
class IScenegraphDrawCommand;
class TSpriteTextureProvider;
} // namespace zarno::renderer

namespace zarno::qmlcomponents {

// Base of the Quick items that draw game graphics: the subclass hands over a draw-command tree per paint, and the
// item's root node mirrors it in scene-graph nodes with textures of the client's "SpriteTextureProvider".
class TScenegraphDrawCommandsRendererQuickItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit TScenegraphDrawCommandsRendererQuickItem(QQuickItem* pParent = nullptr);
    ~TScenegraphDrawCommandsRendererQuickItem() override;

    zarno::renderer::TSpriteTextureProvider* spriteTextureProvider() const { return m_pSpriteTextureProvider; }

protected:
    QSGNode* updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* pData) override;
    // The tree to show in this paint; an empty pointer draws nothing. Called while the scene graph synchronises,
    // with the GUI thread blocked.
    virtual std::unique_ptr<zarno::renderer::IScenegraphDrawCommand>& updateScenegraphDrawCommands() = 0;

private:
    // Looked up in the engine's root context once; absent until the client publishes it.
    zarno::renderer::TSpriteTextureProvider* findSpriteTextureProvider();

    zarno::renderer::TSpriteTextureProvider* m_pSpriteTextureProvider = nullptr;
};

} // namespace zarno::qmlcomponents
