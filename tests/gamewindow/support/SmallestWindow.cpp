/*
 * Holds a window to one fixed size and checks that dialogs, buttons and long texts still work
 * there. A test first shows the window, then checks the dialog's frame, which also lays it out,
 * and after that clicks or scrolls inside it. All bounds are compared in scene coordinates against
 * the same two constants.
 */
#include "SmallestWindow.h"

#include "support/EventLoop.h"
#include "support/PointerMoves.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QTest>

namespace gamewindowtest {

namespace {

constexpr int SmallestWidth = 1024;
constexpr int SmallestHeight = 700;

} // namespace

void showAtTheSmallestWindowSize(QQuickWindow& Window)
{
    Window.resize(SmallestWidth, SmallestHeight);
    Window.show();
    // A resize may reach the content item only after events have run, so the size is polled rather
    // than read at once.
    ASSERT_TRUE(testsupport::waitUntil([&Window] {
        return Window.contentItem()->width() == SmallestWidth && Window.contentItem()->height() == SmallestHeight;
    }));
}

void expectInsideTheSmallestWindow(QQuickWindow& Window, const QQuickItem& Dialog)
{
    // The grab lays the dialog out as its first frame does.
    Window.grabWindow();
    const QRectF Frame = Dialog.mapRectToScene(Dialog.boundingRect());
    EXPECT_LE(Frame.height(), SmallestHeight);
    // Touching the edge counts as inside: a dialog 700 high passes at y 0 and fails at y 1.
    EXPECT_TRUE(QRectF(0, 0, SmallestWidth, SmallestHeight).contains(Frame))
        << Frame.x() << "," << Frame.y() << " " << Frame.width() << " x " << Frame.height();
}

void clickInsideTheSmallestWindow(QQuickWindow& Window, const QQuickItem& Button)
{
    // No frame is grabbed here, so the button must already have its final place.
    const QRectF Rect = Button.mapRectToScene(Button.boundingRect());
    ASSERT_TRUE(QRectF(0, 0, SmallestWidth, SmallestHeight).contains(Rect)) << Rect.y();
    testsupport::heldClick(&Window, Qt::LeftButton, {}, Rect.center().toPoint());
}

void expectTextScrollsOnlyWhenLong(QQuickWindow& Window, const QQuickItem& Text, const QQuickItem& Scroller,
    const QQuickItem& Bar, bool Scrolls, double PlainWidth)
{
    // Read by property name at each call, so every check sees the current position.
    const auto contentY = [&Scroller] { return Scroller.property("contentY").toReal(); };
    EXPECT_EQ(Bar.isVisible(), Scrolls);
    if (!Scrolls) {
        // As it always was: the whole text at the dialog's width, as high as its lines.
        EXPECT_EQ(Text.width(), PlainWidth);
        EXPECT_EQ(Text.height(), Text.implicitHeight());
        EXPECT_EQ(Scroller.height(), Text.height());
        return;
    }
    EXPECT_LT(Scroller.height(), Text.height());
    EXPECT_EQ(contentY(), 0);
    testsupport::turnWheelOver(Window, Scroller, -1);
    // Needs a text at least 30 pixels higher than its scroller.
    EXPECT_EQ(contentY(), 30) << "a notch scrolls the text";
    // At 30 pixels a notch this asks for 30,000, so the exact match below proves the stop at the
    // end.
    testsupport::turnWheelOver(Window, Scroller, -1000);
    EXPECT_EQ(contentY(), Text.height() - Scroller.height()) << "the wheel reaches the text's end, and no further";
    testsupport::turnWheelOver(Window, Scroller, 1000);
    EXPECT_EQ(contentY(), 0) << "and its top again";
}

} // namespace gamewindowtest
