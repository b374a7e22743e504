#pragma once

#include <QQuickItem>
#include <QRectF>

namespace testsupport {

// What the player sees of the item, in scene coordinates: its rectangle cut by every clipping item above it, up to
// (not including) pUpTo when one is given; empty when it is cut away.
inline QRectF seenSceneRect(const QQuickItem* pItem, const QQuickItem* pUpTo = nullptr)
{
    QRectF Seen = pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
    for (const QQuickItem* pStep = pItem->parentItem(); pStep != nullptr && pStep != pUpTo;
         pStep = pStep->parentItem()) {
        if (pStep->clip()) {
            Seen &= pStep->mapRectToScene(QRectF(0, 0, pStep->width(), pStep->height()));
        }
    }
    return Seen;
}

} // namespace testsupport
