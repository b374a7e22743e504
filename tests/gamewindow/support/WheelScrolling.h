#pragma once

class QQuickItem;
class QString;
class QQuickWindow;

namespace gamewindowtest {

// A list that does not follow a drag still scrolls with the wheel: over the shown flickable, a notch towards the player
// moves its content 30 px on and a notch back returns it, while the flickable stays not interactive. The content must
// be taller than the flickable by a notch at least, which the check asserts first.
void expectWheelScrollsUndraggableList(QQuickWindow& Window, QQuickItem* pFlickable);

// A flickable whose content runs past its edge shows its vertical scroll bar at rest, inside its own frame, and the
// named rows (by object name) end before the bar instead of running under it.
void expectScrollBarBesideRows(QQuickItem* pFlickable, const QString& RowName);

// Shows the widget at its first height, where its rows run past its bottom edge: the named flickable shows its bar
// beside the named rows, and the wheel scrolls it.
void expectRowsPastTheEdgeAtTheFirstHeightToScroll(
    QQuickWindow& Window, QQuickItem* pWidget, const QString& FlickableName, const QString& RowName);

} // namespace gamewindowtest
