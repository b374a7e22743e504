/*
 * Compares each sprite command with the rectangle and texture kept from the last update and passes
 * only the differences to Qt's texture node. The shared pointer held here keeps the texture alive
 * while the node shows it.
 */
#include "qmlcomponents/scenegraph/TQSGSpriteNode.h"

#include "renderer/TSpriteScenegraphDrawCommand.h"
#include "renderer/TSpriteTexture.h"
#include "sprites/ISpriteIdentifier.h"

namespace zarno::qmlcomponents {

void TQSGSpriteNode::prepareForReuse()
{
    m_pTexture.reset();
    // A null rectangle differs from any valid one, so the next update writes the geometry again.
    m_CommandRect = QRect();
}

void TQSGSpriteNode::updateFromDrawCommand(const zarno::renderer::TSpriteScenegraphDrawCommand& Command,
    const std::shared_ptr<zarno::renderer::TSpriteTexture>& pTexture)
{
    bool NewGeometry = false;
    const QRect& Rect = Command.rect();
    if (Rect.left() != m_CommandRect.left() || Rect.top() != m_CommandRect.top()
        || Rect.right() != m_CommandRect.right() || Rect.bottom() != m_CommandRect.bottom()) {
        m_CommandRect = Rect;
        NewGeometry = true;
    }
    if (pTexture != m_pTexture) {
        m_pTexture = pTexture;
        // A node without a texture is never drawn: Qt's node refuses an empty one.
        if (m_pTexture && m_pTexture->texture())
            setTexture(m_pTexture->texture().get());
        // Another texture can bring another drawing rectangle, even when the command has not
        // moved.
        NewGeometry = true;
    }
    const QSGTexture::Filtering Filtering = Command.smooth() ? QSGTexture::Linear : QSGTexture::Nearest;
    if (filtering() != Filtering)
        setFiltering(Filtering);
    if (NewGeometry && m_pTexture) {
        const QRect& Draw = m_pTexture->drawRect();
        // With a command at left 100 and a drawing offset of 4, the node starts at 104.
        const QRectF NodeRect(
            m_CommandRect.left() + Draw.left(), m_CommandRect.top() + Draw.top(), Draw.width(), Draw.height());
        if (rect() != NodeRect)
            setRect(NodeRect);
    }
}

} // namespace zarno::qmlcomponents
