/*
 * Checks shown lists by reading QML properties by name and turning the wheel over them. The last
 * check joins the other two: it sets the height, shows the widget, then looks at bar and rows
 * before it scrolls.
 */
#include "WheelScrolling.h"

#include "qmlcomponents/QuickItemSearch.h"
#include "ShownWidget.h"
#include "support/PointerMoves.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

namespace gamewindowtest {

void expectWheelScrollsUndraggableList(QQuickWindow& Window, QQuickItem* pFlickable)
{
    ASSERT_NE(pFlickable, nullptr);
    EXPECT_FALSE(pFlickable->property("interactive").toBool()) << "the list follows a drag";
    const auto contentY = [pFlickable] { return pFlickable->property("contentY").toReal(); };
    // A flickable 100 px high needs 130 px of content; with less, the notch would stop at the end
    // short of 30 px.
    ASSERT_GE(pFlickable->property("contentHeight").toReal(), pFlickable->height() + 30) << "nothing to scroll";
    const qreal Start = contentY();

    testsupport::turnWheelOver(Window, *pFlickable, -1);
    EXPECT_EQ(contentY(), Start + 30) << "a notch on";
    testsupport::turnWheelOver(Window, *pFlickable, 1);
    EXPECT_EQ(contentY(), Start) << "a notch back";
}

void expectScrollBarBesideRows(QQuickItem* pFlickable, const QString& RowName)
{
    ASSERT_NE(pFlickable, nullptr);
    ASSERT_GT(pFlickable->property("contentHeight").toReal(), pFlickable->height()) << "the content fits";
    QQuickItem* pBar = nullptr;
    for (QQuickItem* pChild : pFlickable->childItems()) {
        // Looks at direct children, where an attached bar sits, and not among the rows in the
        // content item.
        if (pChild->inherits("QQuickScrollBar") && pChild->property("orientation").toInt() == Qt::Vertical) {
            pBar = pChild;
        }
    }
    ASSERT_NE(pBar, nullptr) << "no vertical scroll bar";
    EXPECT_TRUE(pBar->isVisible());
    EXPECT_GT(pBar->width(), 0.0);
    EXPECT_LE(pBar->x() + pBar->width(), pFlickable->width());
    const QList<QQuickItem*> Rows = zarno::qmlcomponents::findDescendantItems(pFlickable, RowName);
    ASSERT_FALSE(Rows.isEmpty()) << qPrintable(RowName);
    for (QQuickItem* pRow : Rows) {
        // Rows lie inside the content item, so their right edge is mapped into the flickable's
        // coordinates before it is compared with the bar's x.
        const qreal RowRight = pRow->mapToItem(pFlickable, QPointF(pRow->width(), 0)).x();
        EXPECT_LE(RowRight, pBar->x()) << qPrintable(RowName) << ": a row runs under the bar";
    }
}

void expectRowsPastTheEdgeAtTheFirstHeightToScroll(
    QQuickWindow& Window, QQuickItem* pWidget, const QString& FlickableName, const QString& RowName)
{
    ASSERT_NE(pWidget, nullptr);
    // Set before showing, so the first layout already has this height.
    pWidget->setProperty("widgetHeight", pWidget->property("initialHeight"));
    // A failed ASSERT leaves just the helper it stands in; this wrapper stops the caller too.
    ASSERT_NO_FATAL_FAILURE(showWidgetInWindow(pWidget, Window));
    QQuickItem* pFlickable = zarno::qmlcomponents::findDescendantItem(pWidget, FlickableName);
    ASSERT_NO_FATAL_FAILURE(expectScrollBarBesideRows(pFlickable, RowName));
    ASSERT_NO_FATAL_FAILURE(expectWheelScrollsUndraggableList(Window, pFlickable));
}

} // namespace gamewindowtest
