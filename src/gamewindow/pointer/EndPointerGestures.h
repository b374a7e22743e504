#pragma once

class QQmlEngine;
class QQuickWindow;

namespace zarno::gamewindow {

// A dialog that opens takes the screen from whatever the pointer was doing, as a desktop toolkit's modal window does:
// the context menu closes, lens help ends, a target selection ends without a target and a drag ends without a drop,
// each as Escape would end it, and the item that holds the window's mouse lets go of it, so that a view's own drag (a
// widget, a tab, a button) drops nothing under the dialog either. The game window's controllers are found in the
// engine's root context; without an engine, or before the game window published them, they have nothing to end.
void endPointerGesturesForDialog(QQmlEngine* pQmlEngine, QQuickWindow* pWindow);

} // namespace zarno::gamewindow
