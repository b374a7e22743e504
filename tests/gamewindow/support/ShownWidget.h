#pragma once

class QQuickItem;
class QQuickWindow;

namespace gamewindowtest {

// Puts a widget's item into Window, shown at 300 by 300 and drawn once, so that its layout and its pointer areas
// are in place; a missing item or a window that never shows fails the test.
void showWidgetInWindow(QQuickItem* pWidget, QQuickWindow& Window);

} // namespace gamewindowtest
