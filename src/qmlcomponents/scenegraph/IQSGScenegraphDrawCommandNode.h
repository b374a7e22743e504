#pragma once

class QSGNode;

namespace zarno::qmlcomponents {

// The scene-graph nodes that mirror draw commands; a node of any other class counts as type 0.
class IQSGScenegraphDrawCommandNode
{
public:
    enum ENodeType {
        Unknown = 0,
        WithChildren = 1,
        Transform = 2,
        Opacity = 3,
        Sprite = 4,
        HighlightedSprite = 5,
        ColoredRectangle = 6,
    };

    virtual ~IQSGScenegraphDrawCommandNode() = default;
    virtual int getNodeType() const = 0;
    // Called when the node goes back to its pool.
    virtual void prepareForReuse() = 0;
};

// The node type of any node, 0 for none or a foreign one.
int scenegraphDrawCommandNodeType(QSGNode* pNode);

} // namespace zarno::qmlcomponents
