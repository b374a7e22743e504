/*
 * Disposes of an overlay item at either stage, still held by its incubator or already taken;
 * either pointer may be null.
 */
#include "worldmap/overlays/IncubatedItemRelease.h"

#include <QQmlIncubator>
#include <QQuickItem>

namespace zarno::worldmap {

void releaseIncubatedItem(QQmlIncubator* pIncubator, QQuickItem* pItem)
{
    if (pIncubator) {
        // Clearing a ready incubator does not delete its object, so the object must go first,
        // while it can still be reached.
        if (pIncubator->isReady())
            delete pIncubator->object();
        pIncubator->clear();
    }
    if (pItem) {
        pItem->setVisible(false);
        pItem->deleteLater();
    }
}

} // namespace zarno::worldmap
