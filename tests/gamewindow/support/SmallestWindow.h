#pragma once

class QQuickItem;
class QQuickWindow;

namespace gamewindowtest {

// Shows Window at the smallest size the game window allows, 1,024 by 700 pixels, once its content item knows it; a
// window that never gets there stops the test (callers wrap the step in ASSERT_NO_FATAL_FAILURE).
void showAtTheSmallestWindowSize(QQuickWindow& Window);

// The dialog, laid out as its first frame does, lies wholly inside the smallest window.
void expectInsideTheSmallestWindow(QQuickWindow& Window, const QQuickItem& Dialog);

// Clicks the middle of the button, which must lie wholly inside the smallest window (a button outside it stops the
// test; callers wrap the step in ASSERT_NO_FATAL_FAILURE).
void clickInsideTheSmallestWindow(QQuickWindow& Window, const QQuickItem& Button);

// A dialog's text in a scrolling area of its own, with its bar: a short text shows whole at PlainWidth, as high as its
// lines, without the bar; a long one shows the bar, starts at its top, a notch of the wheel scrolls it by 30 pixels,
// and the wheel reaches its end and no further, and its top again.
void expectTextScrollsOnlyWhenLong(QQuickWindow& Window, const QQuickItem& Text, const QQuickItem& Scroller,
    const QQuickItem& Bar, bool Scrolls, double PlainWidth);

} // namespace gamewindowtest
