/*
 * Turns a tree of draw commands into a tree of Qt scene-graph nodes, changing as little as
 * possible from frame to frame. A synchronisation walks both trees together: each command gets the
 * node at its position as a candidate and keeps it, or replaces it with one from the pool of the
 * right kind. Nodes left over are stripped of their children and pooled. During the walk, fetched
 * textures are collected and one flag gathers every reason to draw again, which the caller gets as
 * the result.
 */
#include "qmlcomponents/scenegraph/TQSGScenegraphDrawCommandsNode.h"

#include "appearances/sprites/TDummyAppearanceInstanceSpriteInfo.h"
#include "config/QtRenderer.h"
#include "qmlcomponents/scenegraph/TQSGColoredRectangleNode.h"
#include "qmlcomponents/scenegraph/TQSGHighlightedSpriteNode.h"
#include "qmlcomponents/scenegraph/TQSGNodeWithChildren.h"
#include "qmlcomponents/scenegraph/TQSGOpacityNode.h"
#include "qmlcomponents/scenegraph/TQSGSpriteNode.h"
#include "qmlcomponents/scenegraph/TQSGTransformNode.h"
#include "qmlcomponents/scenegraph/TSpriteTextureProvider.h"
#include "renderer/EScenegraphDrawCommandType.h"
#include "renderer/ESpriteHighlight.h"
#include "renderer/TCameraScenegraphDrawCommand.h"
#include "renderer/TColoredRectangleScenegraphDrawCommand.h"
#include "renderer/TOpacityScenegraphDrawCommand.h"
#include "renderer/TSpriteScenegraphDrawCommand.h"
#include "renderer/TSpriteTexture.h"
#include "sprites/TEffectWrapperSpritesheetIdentifier.h"

#include <cstring>

namespace zarno::qmlcomponents {

namespace {

using zarno::renderer::EScenegraphDrawCommandType;
using zarno::renderer::ESpriteHighlight;
using TNodeType = IQSGScenegraphDrawCommandNode::ENodeType;

// The types listed here must derive from TScenegraphDrawCommandWithChilds, because syncCommand()
// casts to it unchecked on this answer. The children of a type that is not listed are not shown.
bool isGroupCommand(int Type)
{
    return Type == int(EScenegraphDrawCommandType::Childs) || Type == int(EScenegraphDrawCommandType::Camera)
        || Type == int(EScenegraphDrawCommandType::Opacity);
}

bool isSoftwareSceneGraphNode()
{
    return zarno::config::activeRenderer == static_cast<int32_t>(zarno::config::EQtRenderer::SoftwareSceneGraph);
}

// The placeholder of something that is not shown yet never gets a texture: it takes no node, so that the node in
// its place is not left showing another sprite's last picture.
bool isSpriteThatNeverDraws(const zarno::renderer::IScenegraphDrawCommand& Command)
{
    if (Command.type() != int(EScenegraphDrawCommandType::Sprite))
        return false;
    // The type check above makes this cast valid. A null sprite yields false here and is dealt
    // with in syncSprite().
    const auto* pSprite = static_cast<const zarno::renderer::TSpriteScenegraphDrawCommand&>(Command).sprite();
    return dynamic_cast<const zarno::appearances::TDummyAppearanceInstanceSpriteInfo*>(pSprite) != nullptr;
}

// A highlight value outside this list is fetched untinted, though syncSprite() still gives
// anything but None a highlighted node.
bool isTintedHighlight(ESpriteHighlight Highlight)
{
    return Highlight == ESpriteHighlight::Selected || Highlight == ESpriteHighlight::AttackTarget
        || Highlight == ESpriteHighlight::FollowTarget;
}

} // namespace

TQSGScenegraphDrawCommandsNode::TQSGScenegraphDrawCommandsNode(zarno::renderer::TSpriteTextureProvider* pProvider)
    : m_pProvider(pProvider)
{
}

TQSGScenegraphDrawCommandsNode::~TQSGScenegraphDrawCommandsNode()
{
    m_CurrentTextures.clear();
    m_PreviousTextures.clear();
    // The pools (members) are destroyed after this body in reverse order; the nodes still in the tree are
    // deleted by QSGNode's destructor.
}

// Counts creations, so it does not fall when nodes are given back. With 40 made and 15 in the
// pools, 25 are in the tree below this root.
std::size_t TQSGScenegraphDrawCommandsNode::allocatedNodeCount() const
{
    return m_NodesWithChildren.allocatedCount() + m_SpriteNodes.allocatedCount()
        + m_HighlightedSpriteNodes.allocatedCount() + m_OpacityNodes.allocatedCount()
        + m_TransformNodes.allocatedCount() + m_ColoredRectangleNodes.allocatedCount();
}

std::size_t TQSGScenegraphDrawCommandsNode::pooledNodeCount() const
{
    return m_NodesWithChildren.freeCount() + m_SpriteNodes.freeCount() + m_HighlightedSpriteNodes.freeCount()
        + m_OpacityNodes.freeCount() + m_TransformNodes.freeCount() + m_ColoredRectangleNodes.freeCount();
}

bool TQSGScenegraphDrawCommandsNode::syncWithDrawCommands(
    const std::unique_ptr<zarno::renderer::IScenegraphDrawCommand>& pRoot)
{
    // Cleared only here; the walk can only set it, so one reason anywhere in the tree is enough.
    m_NeedsAnotherFrame = false;
    if (pRoot) {
        QSGNode* pCandidate = nullptr;
        // The root command maps to exactly one child. With any other number there is no clear
        // candidate, so the tree is built afresh.
        if (childCount() == 1)
            pCandidate = firstChild();
        else
            releaseChildrenFrom(this, firstChild());
        syncCommand(this, pCandidate, *pRoot);
    } else {
        releaseChildrenFrom(this, firstChild());
    }
    // This runs after the walk, when nodes have already moved to their new textures. A texture
    // fetched in synchronisation 1 is let go at the end of synchronisation 2, unless that one
    // fetched it again. The swap also leaves m_CurrentTextures empty for the next walk.
    m_PreviousTextures.clear();
    m_PreviousTextures.swap(m_CurrentTextures);
    return m_NeedsAnotherFrame;
}

// pCandidate is null or a child of pParent. The answer is the node now at that position, or null
// if there is still none.
QSGNode* TQSGScenegraphDrawCommandsNode::syncCommand(
    QSGNode* pParent, QSGNode* pCandidate, const zarno::renderer::IScenegraphDrawCommand& Command)
{
    // Read once, before the candidate can be replaced. A null candidate counts as Unknown, which
    // fits no kind, so a node is taken from a pool.
    const int CandidateType = scenegraphDrawCommandNodeType(pCandidate);
    if (Command.isIncomplete())
        m_NeedsAnotherFrame = true;

    QSGNode* pNode = pCandidate;
    switch (static_cast<EScenegraphDrawCommandType>(Command.type())) {
    case EScenegraphDrawCommandType::Childs:
        if (CandidateType != TNodeType::WithChildren)
            pNode = putInPlace(pParent, pCandidate, m_NodesWithChildren.take());
        break;
    case EScenegraphDrawCommandType::Camera: {
        // A pooled node may still hold the matrix of its earlier use; the comparison below
        // corrects that as it does for a kept node.
        TQSGTransformNode* pTransform = CandidateType == TNodeType::Transform
            ? static_cast<TQSGTransformNode*>(pCandidate)
            : m_TransformNodes.take();
        if (pTransform != pCandidate)
            pNode = putInPlace(pParent, pCandidate, pTransform);
        const QMatrix4x4& Matrix = static_cast<const zarno::renderer::TCameraScenegraphDrawCommand&>(Command).matrix();
        // Exact comparison of the sixteen values: a matrix is only written when it really changed.
        if (std::memcmp(pTransform->matrix().constData(), Matrix.constData(), 16 * sizeof(float)) != 0)
            pTransform->setMatrix(Matrix);
        break;
    }
    case EScenegraphDrawCommandType::Opacity: {
        TQSGOpacityNode* pOpacity
            = CandidateType == TNodeType::Opacity ? static_cast<TQSGOpacityNode*>(pCandidate) : m_OpacityNodes.take();
        if (pOpacity != pCandidate)
            pNode = putInPlace(pParent, pCandidate, pOpacity);
        // Writing an unchanged value is avoided, as for the matrix: 0.5 following 0.5 leaves the
        // node untouched.
        const double Opacity = static_cast<const zarno::renderer::TOpacityScenegraphDrawCommand&>(Command).opacity();
        if (pOpacity->opacity() != Opacity)
            pOpacity->setOpacity(Opacity);
        break;
    }
    case EScenegraphDrawCommandType::Sprite:
        pNode = syncSprite(pParent, pCandidate, CandidateType,
            static_cast<const zarno::renderer::TSpriteScenegraphDrawCommand&>(Command));
        break;
    case EScenegraphDrawCommandType::ColoredRectangle: {
        TQSGColoredRectangleNode* pRectangle = CandidateType == TNodeType::ColoredRectangle
            ? static_cast<TQSGColoredRectangleNode*>(pCandidate)
            : m_ColoredRectangleNodes.take();
        if (pRectangle != pCandidate)
            pNode = putInPlace(pParent, pCandidate, pRectangle);
        // Colour and rectangle are checked separately, so a rectangle that only moves keeps its
        // colour unwritten.
        const auto& Rectangle = static_cast<const zarno::renderer::TColoredRectangleScenegraphDrawCommand&>(Command);
        if (pRectangle->color() != Rectangle.color())
            pRectangle->setColor(Rectangle.color());
        if (pRectangle->rect() != Rectangle.rect())
            pRectangle->setRect(Rectangle.rect());
        break;
    }
    default:
        // A kind this renderer does not know draws nothing; the candidate stays as it is.
        break;
    }
    if (!pNode)
        return nullptr;

    // A group fresh from a pool has no children, because release() strips them, so the cursor
    // starts null and its children are appended.
    QSGNode* pCursor = pNode->firstChild();
    if (isGroupCommand(Command.type()) && Command.hasChilds()) {
        // Every group command is a node with childs.
        const auto& Group = static_cast<const zarno::renderer::TScenegraphDrawCommandWithChilds&>(Command);
        // Say the node has sprites A, B and C and the commands are a plain sprite and an opacity,
        // both drawable. A is kept, B gives way to an opacity node, and the cursor then stands on
        // C, which is released after the loop.
        for (const auto& pChild : Group.childs()) {
            // A skipped command leaves the cursor where it is, so the next command is matched with
            // the same node.
            if (!pChild || isSpriteThatNeverDraws(*pChild))
                continue;
            // The cursor must follow the answer, not the old candidate, which may be in a pool by
            // now. A null answer occurs only without a candidate, when no later siblings exist
            // either.
            QSGNode* pAnswer = syncCommand(pNode, pCursor, *pChild);
            pCursor = pAnswer ? pAnswer->nextSibling() : nullptr;
        }
    }
    // For a command that is not a group the cursor is still at the first child, so a node kept
    // from another kind loses all its children.
    releaseChildrenFrom(pNode, pCursor);
    return pNode;
}

std::shared_ptr<zarno::renderer::TSpriteTexture> TQSGScenegraphDrawCommandsNode::fetchTexture(
    const zarno::renderer::TSpriteScenegraphDrawCommand& Command)
{
    // The software scene graph has no shaders: a highlighted sprite is drawn from a tinted copy instead.
    if (isSoftwareSceneGraphNode() && isTintedHighlight(Command.highlight())) {
        const QColor Tint = TQSGHighlightedSpriteNode::highlightColorOf(static_cast<int>(Command.highlight()));
        // Built around a clone, so the command keeps its own sprite. The tint is opaque and does
        // not pulse.
        const zarno::sprites::TEffectWrapperSpritesheetIdentifier Tinted(Command.sprite()->clone(), 0, Tint);
        return m_pProvider->texture(Tinted);
    }
    return m_pProvider->texture(*Command.sprite());
}

QSGNode* TQSGScenegraphDrawCommandsNode::syncSprite(QSGNode* pParent, QSGNode* pCandidate, int CandidateType,
    const zarno::renderer::TSpriteScenegraphDrawCommand& Command)
{
    // Without a provider or a sprite nothing can be fetched, now or next frame, so the position
    // stays as it is and no further frame is requested.
    if (!m_pProvider || !Command.sprite())
        return pCandidate;
    const std::shared_ptr<zarno::renderer::TSpriteTexture> pTexture = fetchTexture(Command);
    // Only lasting textures are carried over to the next synchronisation.
    if (pTexture && !pTexture->temporary)
        m_CurrentTextures.push_back(pTexture);
    if (!pTexture) {
        // The node in place keeps showing last frame's picture until the texture exists.
        m_NeedsAnotherFrame = true;
        return pCandidate;
    }

    QSGNode* pNode = nullptr;
    // Plain and highlighted sprites are separate classes with separate pools, so a sprite that
    // gains or loses its highlight changes its node.
    if (Command.highlight() == ESpriteHighlight::None) {
        TQSGSpriteNode* pSprite
            = CandidateType == TNodeType::Sprite ? static_cast<TQSGSpriteNode*>(pCandidate) : m_SpriteNodes.take();
        // The update comes before the insertion, so a node taken from the pool enters the tree
        // with its new content.
        pSprite->updateFromDrawCommand(Command, pTexture);
        pNode = pSprite == pCandidate ? pCandidate : putInPlace(pParent, pCandidate, pSprite);
    } else {
        TQSGHighlightedSpriteNode* pSprite = CandidateType == TNodeType::HighlightedSprite
            ? static_cast<TQSGHighlightedSpriteNode*>(pCandidate)
            : m_HighlightedSpriteNodes.take();
        pSprite->updateFromDrawCommand(Command, pTexture);
        pNode = pSprite == pCandidate ? pCandidate : putInPlace(pParent, pCandidate, pSprite);
        // The highlight pulses.
        m_NeedsAnotherFrame = true;
    }
    if (pTexture->temporary)
        m_NeedsAnotherFrame = true;
    return pNode;
}

// Returns pNode, which must be in no parent yet; the old node's whole subtree goes to the pools.
QSGNode* TQSGScenegraphDrawCommandsNode::putInPlace(QSGNode* pParent, QSGNode* pCandidate, QSGNode* pNode)
{
    if (pCandidate) {
        // The new node goes in while the old one still marks the position; removing first would
        // lose the place among the siblings.
        pParent->insertChildNodeAfter(pNode, pCandidate);
        pParent->removeChildNode(pCandidate);
        // Released only after removal, since the pools own what they hold and may hand the node
        // out again later in this same walk.
        release(pCandidate);
    } else {
        pParent->appendChildNode(pNode);
    }
    return pNode;
}

void TQSGScenegraphDrawCommandsNode::releaseChildrenFrom(QSGNode* pParent, QSGNode* pFirst)
{
    QSGNode* pChild = pFirst;
    while (pChild) {
        // Read before the removal, which cuts the node's link to its sibling.
        QSGNode* pNext = pChild->nextSibling();
        pParent->removeChildNode(pChild);
        release(pChild);
        pChild = pNext;
    }
}

void TQSGScenegraphDrawCommandsNode::release(QSGNode* pNode)
{
    // Children go first, each to its own pool, so a pooled node is always empty and can be deleted
    // or reused without touching others.
    releaseChildrenFrom(pNode, pNode->firstChild());
    // The casts below are unchecked and rely on the reported type matching the class. A new node
    // class needs its own value, pool and case here.
    switch (scenegraphDrawCommandNodeType(pNode)) {
    case TNodeType::WithChildren:
        static_cast<TQSGNodeWithChildren*>(pNode)->prepareForReuse();
        m_NodesWithChildren.giveBack(static_cast<TQSGNodeWithChildren*>(pNode));
        break;
    case TNodeType::Transform:
        static_cast<TQSGTransformNode*>(pNode)->prepareForReuse();
        m_TransformNodes.giveBack(static_cast<TQSGTransformNode*>(pNode));
        break;
    case TNodeType::Opacity:
        static_cast<TQSGOpacityNode*>(pNode)->prepareForReuse();
        m_OpacityNodes.giveBack(static_cast<TQSGOpacityNode*>(pNode));
        break;
    case TNodeType::Sprite:
        static_cast<TQSGSpriteNode*>(pNode)->prepareForReuse();
        m_SpriteNodes.giveBack(static_cast<TQSGSpriteNode*>(pNode));
        break;
    case TNodeType::HighlightedSprite:
        static_cast<TQSGHighlightedSpriteNode*>(pNode)->prepareForReuse();
        m_HighlightedSpriteNodes.giveBack(static_cast<TQSGHighlightedSpriteNode*>(pNode));
        break;
    case TNodeType::ColoredRectangle:
        static_cast<TQSGColoredRectangleNode*>(pNode)->prepareForReuse();
        m_ColoredRectangleNodes.giveBack(static_cast<TQSGColoredRectangleNode*>(pNode));
        break;
    default:
        // A node of a foreign class has no pool to return to.
        delete pNode;
        break;
    }
}

} // namespace zarno::qmlcomponents
