/*
 * Cuts both the QObject parent and the visual parent before leaving the deletion to the event
 * loop.
 */
#include "gamewindow/tutorial/TutorialOverlayItemRelease.h"

#include <QQuickItem>

namespace zarno::gamewindow {

void releaseTutorialOverlayItem(QQuickItem* pItem)
{
    if (pItem == nullptr)
        return;
    pItem->setParent(nullptr);
    pItem->setParentItem(nullptr);
    pItem->deleteLater();
}

} // namespace zarno::gamewindow
