#include "qmlcomponents/scenegraph/IQSGScenegraphDrawCommandNode.h"

#include "qmlcomponents/scenegraph/TQSGSpriteNode.h"

#include <QSGNode>

#include <typeinfo>

namespace zarno::qmlcomponents {

int scenegraphDrawCommandNodeType(QSGNode* pNode)
{
    if (!pNode)
        return IQSGScenegraphDrawCommandNode::Unknown;
    // Nearly every node of a frame is a plain sprite: its exact class is told without the cross-cast.
    if (typeid(*pNode) == typeid(TQSGSpriteNode))
        return IQSGScenegraphDrawCommandNode::Sprite;
    const auto* pOwn = dynamic_cast<const IQSGScenegraphDrawCommandNode*>(pNode);
    return pOwn ? pOwn->getNodeType() : IQSGScenegraphDrawCommandNode::Unknown;
}

} // namespace zarno::qmlcomponents
