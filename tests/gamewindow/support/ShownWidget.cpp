/*
 * Parents an item to a window and takes that window through exposure and one drawn frame.
 */
#include "ShownWidget.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace gamewindowtest {

void showWidgetInWindow(QQuickItem* pWidget, QQuickWindow& Window)
{
    ASSERT_NE(pWidget, nullptr);
    pWidget->setParentItem(Window.contentItem());
    Window.resize(300, 300);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    // The image is dropped; grabbing forces the layout.
    Window.grabWindow();
}

} // namespace gamewindowtest
