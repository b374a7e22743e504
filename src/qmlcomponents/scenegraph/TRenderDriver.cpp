#include "qmlcomponents/scenegraph/TRenderDriver.h"

namespace zarno::qmlcomponents {

TRenderDriver::TRenderDriver(QQuickItem* pParent)
    : QQuickItem(pParent)
{
    setFlag(QQuickItem::ItemHasContents);
    setTransformOrigin(QQuickItem::TopLeft);
}

void TRenderDriver::updatePolish()
{
    QQuickItem::updatePolish();
    // A dirty item with contents makes the window render another frame.
    update();
}

QSGNode* TRenderDriver::updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData*)
{
    delete pOldNode;
    return nullptr;
}

} // namespace zarno::qmlcomponents
