#include "qmlcomponents/scenegraph/IQSGScenegraphDrawCommandNode.h"

#include <QSGNode>

namespace zarno::qmlcomponents {

int scenegraphDrawCommandNodeType(QSGNode* pNode)
{
    const auto* pOwn = dynamic_cast<const IQSGScenegraphDrawCommandNode*>(pNode);
    return pOwn ? pOwn->getNodeType() : IQSGScenegraphDrawCommandNode::Unknown;
}

} // namespace zarno::qmlcomponents
