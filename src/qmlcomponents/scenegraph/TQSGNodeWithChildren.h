#pragma once

#include "qmlcomponents/scenegraph/IQSGScenegraphDrawCommandNode.h"

#include <QSGTransformNode>

namespace zarno::qmlcomponents {

// Groups the nodes of a command with children; its matrix is never set.
class TQSGNodeWithChildren : public QSGTransformNode, public IQSGScenegraphDrawCommandNode
{
public:
    int getNodeType() const override { return WithChildren; }
    void prepareForReuse() override { }
};

} // namespace zarno::qmlcomponents
