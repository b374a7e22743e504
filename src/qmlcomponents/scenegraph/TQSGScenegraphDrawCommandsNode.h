#pragma once

#include "qmlcomponents/scenegraph/TQSGNodePool.h"

#include <QSGTransformNode>

#include <memory>
#include <vector>

namespace zarno::renderer {
class IScenegraphDrawCommand;
class TSpriteScenegraphDrawCommand;
class TSpriteTexture;
class TSpriteTextureProvider;
} // namespace zarno::renderer

namespace zarno::qmlcomponents {

class TQSGColoredRectangleNode;
class TQSGHighlightedSpriteNode;
class TQSGNodeWithChildren;
class TQSGOpacityNode;
class TQSGSpriteNode;
class TQSGTransformNode;

// The root node of a draw-command renderer item. Brings its tree of scene-graph nodes into line with a draw-command
// tree: nodes are matched by position and kept while their kind fits, only differing values are written, and nodes
// that drop out go to pools of their kind for the next frame.
class TQSGScenegraphDrawCommandsNode : public QSGTransformNode
{
public:
    explicit TQSGScenegraphDrawCommandsNode(zarno::renderer::TSpriteTextureProvider* pProvider);
    ~TQSGScenegraphDrawCommandsNode() override;

    // Answers whether another frame is needed: an incomplete command, a highlighted sprite, or a texture that is
    // missing or temporary.
    bool syncWithDrawCommands(const std::unique_ptr<zarno::renderer::IScenegraphDrawCommand>& pRoot);

    // Nodes the pools have made so far, over all kinds.
    std::size_t allocatedNodeCount() const;
    std::size_t pooledNodeCount() const;

private:
    QSGNode* syncCommand(QSGNode* pParent, QSGNode* pCandidate, const zarno::renderer::IScenegraphDrawCommand& Command);
    QSGNode* syncSprite(QSGNode* pParent, QSGNode* pCandidate, int CandidateType,
        const zarno::renderer::TSpriteScenegraphDrawCommand& Command);
    std::shared_ptr<zarno::renderer::TSpriteTexture> fetchTexture(
        const zarno::renderer::TSpriteScenegraphDrawCommand& Command);
    QSGNode* putInPlace(QSGNode* pParent, QSGNode* pCandidate, QSGNode* pNode);
    // Removes and releases every child of pParent from pFirst to the end.
    void releaseChildrenFrom(QSGNode* pParent, QSGNode* pFirst);
    // Releases a node that is in no parent, with its subtree.
    void release(QSGNode* pNode);

    bool m_NeedsAnotherFrame = false;
    zarno::renderer::TSpriteTextureProvider* m_pProvider = nullptr;
    TQSGNodePool<TQSGNodeWithChildren> m_NodesWithChildren;
    TQSGNodePool<TQSGSpriteNode> m_SpriteNodes;
    TQSGNodePool<TQSGHighlightedSpriteNode> m_HighlightedSpriteNodes;
    TQSGNodePool<TQSGOpacityNode> m_OpacityNodes;
    TQSGNodePool<TQSGTransformNode> m_TransformNodes;
    TQSGNodePool<TQSGColoredRectangleNode> m_ColoredRectangleNodes;
    // Textures stay referenced from the synchronisation that fetched them to the end of the next one.
    std::vector<std::shared_ptr<zarno::renderer::TSpriteTexture>> m_CurrentTextures;
    std::vector<std::shared_ptr<zarno::renderer::TSpriteTexture>> m_PreviousTextures;
};

} // namespace zarno::qmlcomponents
