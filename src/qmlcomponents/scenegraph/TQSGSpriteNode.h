#pragma once

#include "qmlcomponents/scenegraph/IQSGScenegraphDrawCommandNode.h"

#include <QRect>
#include <QSGSimpleTextureNode>

#include <memory>

namespace zarno::renderer {
class TSpriteScenegraphDrawCommand;
class TSpriteTexture;
} // namespace zarno::renderer

namespace zarno::qmlcomponents {

// Shows a sprite command without highlight: the texture at the command's top-left corner plus the texture's own
// offset, in the texture's drawing size.
class TQSGSpriteNode : public QSGSimpleTextureNode, public IQSGScenegraphDrawCommandNode
{
public:
    int getNodeType() const override { return Sprite; }
    void prepareForReuse() override;

    // Writes only what differs, so Qt marks only changed nodes dirty.
    virtual void updateFromDrawCommand(const zarno::renderer::TSpriteScenegraphDrawCommand& Command,
        const std::shared_ptr<zarno::renderer::TSpriteTexture>& pTexture);

    const std::shared_ptr<zarno::renderer::TSpriteTexture>& heldTexture() const { return m_pTexture; }
    const QRect& commandRect() const { return m_CommandRect; }

private:
    QRect m_CommandRect;
    std::shared_ptr<zarno::renderer::TSpriteTexture> m_pTexture;
};

} // namespace zarno::qmlcomponents
