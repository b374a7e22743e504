/*
 * Sets the start state of a Quick item.
 */
#include "minimap/TMinimapQuickItem.h"

namespace zarno::minimap {

TMinimapQuickItem::TMinimapQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
    setAcceptHoverEvents(true);
    // Without this flag the scene graph never asks the item to paint.
    setFlag(QQuickItem::ItemHasContents, true);
    // Qt's default origin is the centre.
    setTransformOrigin(QQuickItem::TopLeft);
}

TMinimapQuickItem::~TMinimapQuickItem() = default;

} // namespace zarno::minimap
