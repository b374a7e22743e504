#pragma once

#include "qmlcomponents/scenegraph/IQSGScenegraphDrawCommandNode.h"

#include <QSGTransformNode>

namespace zarno::qmlcomponents {

// Shows a camera command: its children are drawn through the command's matrix.
class TQSGTransformNode : public QSGTransformNode, public IQSGScenegraphDrawCommandNode
{
public:
    int getNodeType() const override { return Transform; }
    void prepareForReuse() override { }
};

} // namespace zarno::qmlcomponents
