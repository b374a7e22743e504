/*
 * Draws a sprite through a custom material that adds a pulsing highlight colour. The node owns
 * that material and installs it as the opaque material for its whole life. Every update first runs
 * the plain sprite's update and then copies texture, rectangle and colour into the material's
 * state.
 */
#include "qmlcomponents/scenegraph/TQSGHighlightedSpriteNode.h"

#include "qmlcomponents/services/HighlightPulse.h"
#include "qmlcomponents/scenegraph/TSpriteDrawCommandHighlightShader.h"
#include "renderer/ESpriteHighlight.h"
#include "renderer/TSpriteScenegraphDrawCommand.h"
#include "renderer/TSpriteTexture.h"
#include "sprites/ISpriteIdentifier.h"

// Qt 5.15 marks the simple material deprecated; it is what this Qt offers for a custom shader on a texture node.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace zarno::qmlcomponents {

TQSGHighlightedSpriteNode::TQSGHighlightedSpriteNode()
    : m_pMaterial(TSpriteDrawCommandHighlightShader::createMaterial())
{
    m_pMaterial->setFlag(QSGMaterial::Blending);
    setOpaqueMaterial(m_pMaterial);
}

TQSGHighlightedSpriteNode::~TQSGHighlightedSpriteNode()
{
    // The base destructors run after this body, so the node is detached first and never points at
    // a deleted material.
    setOpaqueMaterial(nullptr);
    delete m_pMaterial;
}

// The software renderer's tint uses these colours too, so a change here shows in both ways of
// drawing.
QColor TQSGHighlightedSpriteNode::highlightColorOf(int Highlight)
{
    switch (static_cast<zarno::renderer::ESpriteHighlight>(Highlight)) {
    case zarno::renderer::ESpriteHighlight::AttackTarget:
        return QColor(255, 0, 0);
    case zarno::renderer::ESpriteHighlight::FollowTarget:
        return QColor(0, 255, 0);
    default:
        return QColor(255, 225, 55);
    }
}

const TSpriteDrawCommandHighlightShaderState& TQSGHighlightedSpriteNode::shaderState() const
{
    return *m_pMaterial->state();
}

void TQSGHighlightedSpriteNode::prepareForReuse()
{
    TQSGSpriteNode::prepareForReuse();
    // The state holds a raw pointer that keeps no texture alive, so a pooled node must not carry
    // it along.
    m_pMaterial->state()->texture = nullptr;
}

void TQSGHighlightedSpriteNode::updateFromDrawCommand(const zarno::renderer::TSpriteScenegraphDrawCommand& Command,
    const std::shared_ptr<zarno::renderer::TSpriteTexture>& pTexture)
{
    TQSGSpriteNode::updateFromDrawCommand(Command, pTexture);
    TSpriteDrawCommandHighlightShaderState& State = *m_pMaterial->state();
    State.texture = heldTexture() ? heldTexture()->texture().get() : nullptr;
    State.positionAndSize = rect();
    QColor Color = highlightColorOf(static_cast<int>(Command.highlight()));
    // The pulse travels in the alpha channel; the hue stays fixed.
    Color.setAlphaF(highlightPulse());
    State.highlightColor = Color;
    // The pulse changes every frame.
    markDirty(QSGNode::DirtyMaterial);
}

} // namespace zarno::qmlcomponents

QT_WARNING_POP
