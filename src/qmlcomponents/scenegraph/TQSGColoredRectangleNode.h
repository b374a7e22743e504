/*
 * Gives Qt's simple rectangle node a node type for matching and pooling; it resets nothing, as
 * colour and rectangle are compared again on reuse.
 */
#pragma once

#include "qmlcomponents/scenegraph/IQSGScenegraphDrawCommandNode.h"

#include <QSGSimpleRectNode>

namespace zarno::qmlcomponents {

// Shows a coloured-rectangle command.
class TQSGColoredRectangleNode : public QSGSimpleRectNode, public IQSGScenegraphDrawCommandNode
{
public:
    int getNodeType() const override { return ColoredRectangle; }
    void prepareForReuse() override { }
};

} // namespace zarno::qmlcomponents
