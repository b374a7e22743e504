#include "TQmlViewTest.h"
#include "qmlcomponents/QuickItemSearch.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickView>
#include <QTest>

namespace {

// A dialog of 200 px width in a window of 400 by 300 px.
const char* const DialogDocument = R"(
import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0
Item {
    width: 400
    height: 300
    ZarnoDialog {
        objectName: "dialog"
        caption: "Sample"
        width: 200
        Item { width: 180; height: 100 }
    }
})";

class DialogPlacementTest : public qmlcomponentstest::TQmlViewTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(showDocument(QStringLiteral("Dialog.qml"), QString::fromLatin1(DialogDocument)));
    }

    QQuickItem* root() const { return qobject_cast<QQuickItem*>(m_pView->rootObject()); }
    QQuickItem* dialog() const { return zarno::qmlcomponents::findDescendantItem(root(), QStringLiteral("dialog")); }

    // Drags the dialog by the middle of its caption, in steps of a few pixels as a hand does.
    void dragCaptionBy(const QPoint& Distance)
    {
        QPoint Mouse = dialog()->mapToScene(QPointF(dialog()->width() / 2, 8)).toPoint();
        const QPoint End = Mouse + Distance;
        QTest::mousePress(m_pView.get(), Qt::LeftButton, Qt::NoModifier, Mouse);
        for (int Step = 1; Step <= 50; ++Step) {
            QTest::mouseMove(m_pView.get(), Mouse + Distance * Step / 50);
        }
        QTest::mouseRelease(m_pView.get(), Qt::LeftButton, Qt::NoModifier, End);
    }
    QPointF farthestCorner() const
    {
        return QPointF(root()->width() - dialog()->width(), root()->height() - dialog()->height());
    }
};

} // namespace

// However far the caption is dragged, the whole dialog stays in the window, its caption in reach.
TEST_F(DialogPlacementTest, ADraggedDialogStaysInsideTheWindow)
{
    ASSERT_NE(dialog(), nullptr);
    ASSERT_LT(dialog()->height(), 300.0);
    const QPointF Corner = farthestCorner();
    const struct
    {
        const char* towards;
        QPoint distance;
        QPointF expected;
    } Drags[] = {
        { "top left", QPoint(-800, -800), QPointF(0, 0) },
        { "bottom right", QPoint(900, 900), Corner },
        { "left, below", QPoint(-900, 900), QPointF(0, Corner.y()) },
        { "right, above", QPoint(900, -900), QPointF(Corner.x(), 0) },
    };
    for (const auto& Drag : Drags) {
        dragCaptionBy(Drag.distance);
        EXPECT_EQ(dialog()->position(), Drag.expected) << Drag.towards;
    }
}

// A smaller window brings a dialog moved to its far corner back inside; a dialog never moved stays centred.
TEST_F(DialogPlacementTest, ASmallerWindowKeepsTheDialogInside)
{
    ASSERT_NE(dialog(), nullptr);
    root()->setSize(QSizeF(300, 250));
    EXPECT_EQ(dialog()->x(), 50.0) << "centred";

    dragCaptionBy(QPoint(900, 900));
    ASSERT_EQ(dialog()->position(), farthestCorner());
    root()->setSize(QSizeF(260, 200));
    EXPECT_EQ(dialog()->position(), farthestCorner());
}

// A dialog higher than its window opens at the window's top, its caption inside, not centred above the edge.
TEST_F(DialogPlacementTest, ADialogHigherThanTheWindowOpensWithItsCaptionInside)
{
    ASSERT_NE(dialog(), nullptr);
    root()->setSize(QSizeF(150, 60));
    EXPECT_EQ(dialog()->position(), QPointF(0, 0));
    dragCaptionBy(QPoint(40, 40));
    EXPECT_EQ(dialog()->position(), QPointF(0, 0)) << "no room to move into";
}
