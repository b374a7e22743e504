/*
 * Only passes the parent on to QQuickItem; the item keeps no state here.
 */
#include "qmlcomponents/services/TTargetSelectionQuickItem.h"

namespace zarno::qmlcomponents {

TTargetSelectionQuickItem::TTargetSelectionQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
}

TTargetSelectionQuickItem::~TTargetSelectionQuickItem() = default;

} // namespace zarno::qmlcomponents
