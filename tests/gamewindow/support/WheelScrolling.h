#pragma once

class QQuickItem;
class QQuickWindow;

namespace gamewindowtest {

// A list that does not follow a drag still scrolls with the wheel: over the shown flickable, a notch towards the player
// moves its content 30 px on and a notch back returns it, while the flickable stays not interactive. The content must
// be taller than the flickable by a notch at least, which the check asserts first.
void expectWheelScrollsUndraggableList(QQuickWindow& Window, QQuickItem* pFlickable);

} // namespace gamewindowtest
