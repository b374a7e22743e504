#include "WheelScrolling.h"

#include "support/PointerMoves.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>

namespace gamewindowtest {

void expectWheelScrollsUndraggableList(QQuickWindow& Window, QQuickItem* pFlickable)
{
    ASSERT_NE(pFlickable, nullptr);
    EXPECT_FALSE(pFlickable->property("interactive").toBool()) << "the list follows a drag";
    const auto contentY = [pFlickable] { return pFlickable->property("contentY").toReal(); };
    ASSERT_GE(pFlickable->property("contentHeight").toReal(), pFlickable->height() + 30) << "nothing to scroll";
    const qreal Start = contentY();

    testsupport::turnWheelOver(Window, *pFlickable, -1);
    EXPECT_EQ(contentY(), Start + 30) << "a notch on";
    testsupport::turnWheelOver(Window, *pFlickable, 1);
    EXPECT_EQ(contentY(), Start) << "a notch back";
}

} // namespace gamewindowtest
