#pragma once

class QQuickItem;

namespace zarno::gamewindow {

// Takes an overlay item out of the view at once and deletes it later; null does nothing.
void releaseTutorialOverlayItem(QQuickItem* pItem);

} // namespace zarno::gamewindow
