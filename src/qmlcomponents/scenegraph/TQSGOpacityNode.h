/*
 * Gives Qt's opacity node a node type for matching and pooling; its old value may stay, as reuse
 * compares it again.
 */
#pragma once

#include "qmlcomponents/scenegraph/IQSGScenegraphDrawCommandNode.h"

#include <QSGOpacityNode>

namespace zarno::qmlcomponents {

// Shows an opacity command.
class TQSGOpacityNode : public QSGOpacityNode, public IQSGScenegraphDrawCommandNode
{
public:
    int getNodeType() const override { return Opacity; }
    void prepareForReuse() override { }
};

} // namespace zarno::qmlcomponents
