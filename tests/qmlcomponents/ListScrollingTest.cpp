#include "TQmlViewTest.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "support/PointerMoves.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickView>
#include <QTest>

namespace {

// Twenty rows of 20 px in a view of 100 px: the content can move by 300 px. The list does not follow a drag; the
// area above it takes the wheel, and a row still takes its click.
const char* const WheelAreaDocument = R"(
import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0
Item {
    id: root
    width: 200
    height: 200
    property int clickedRow: -1
    ZarnoScrollView {
        id: view
        objectName: "view"
        width: 100
        height: 100
        ListView {
            id: rows
            objectName: "rows"
            interactive: false
            model: 20
            delegate: Rectangle {
                width: rows.width
                height: 20
                MouseArea { anchors.fill: parent; onClicked: root.clickedRow = index }
            }
        }
    }
    ZarnoWheelArea {
        objectName: "wheelArea"
        anchors.fill: view
        flickable: rows
    }
})";

// Spells with the roles the list's rows read; a filter is a row less.
const char* const SpellListDocument = R"(
import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0
SpellListView {
    width: 150
    height: 100
    model: ListModel {
        id: spells
        Component.onCompleted: {
            for (var Id = 1; Id <= 20; ++Id)
                append({ enumId: Id, iconUrl: "", name: "Spell " + Id, castPossible: true })
        }
    }
    function filterOne() { spells.remove(spells.count - 1) }
})";

class ListScrollingTest : public qmlcomponentstest::TQmlViewTest
{
protected:
    QQuickItem* item(const char* pName) const
    {
        return zarno::qmlcomponents::findDescendantItem(m_pView->rootObject(), QString::fromLatin1(pName));
    }
};

} // namespace

// Each notch moves the content by 30 px, never past its ends; with scrolling off the area leaves the content alone,
// and the rows below the area keep their clicks.
TEST_F(ListScrollingTest, TheWheelAreaScrollsAListThatDoesNotFollowADrag)
{
    ASSERT_NO_FATAL_FAILURE(showDocument(QStringLiteral("WheelArea.qml"), QString::fromLatin1(WheelAreaDocument)));
    QQuickItem* pRows = item("rows");
    QQuickItem* pArea = item("wheelArea");
    ASSERT_NE(pRows, nullptr);
    ASSERT_NE(pArea, nullptr);

    const struct
    {
        const char* what;
        int notches;
        qreal contentY;
    } Turns[] = { { "a notch towards the player", -1, 30 }, { "past the end", -20, 300 },
        { "two notches back", 2, 240 }, { "past the start", 100, 0 } };
    for (const auto& Turn : Turns) {
        testsupport::turnWheelOver(*m_pView, *pRows, Turn.notches);
        EXPECT_EQ(pRows->property("contentY").toReal(), Turn.contentY) << Turn.what;
    }

    pArea->setProperty("scrollsOnWheel", false);
    testsupport::turnWheelOver(*m_pView, *pRows, -1);
    EXPECT_EQ(pRows->property("contentY").toReal(), 0.0) << "scrolling off";
    pArea->setProperty("scrollsOnWheel", true);

    // A click still reaches the row under the pointer.
    testsupport::heldClick(m_pView.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 45));
    EXPECT_EQ(m_pView->rootObject()->property("clickedRow").toInt(), 2);
}

// A filter selects the first row again and shows it, also when it was current already and the player had scrolled
// away from it.
TEST_F(ListScrollingTest, AFilterShowsTheFirstRowAlsoWhenItWasCurrentAlready)
{
    ASSERT_NO_FATAL_FAILURE(showDocument(QStringLiteral("SpellList.qml"), QString::fromLatin1(SpellListDocument)));
    QQuickItem* pList = m_pView->rootObject();
    ASSERT_EQ(pList->property("count").toInt(), 20);
    ASSERT_EQ(pList->property("currentIndex").toInt(), 0);

    pList->setProperty("contentY", 300);
    ASSERT_TRUE(QMetaObject::invokeMethod(pList, "filterOne"));
    // The list takes the change in on its next layout.
    m_pView->grabWindow();
    ASSERT_EQ(pList->property("count").toInt(), 19);
    EXPECT_EQ(pList->property("currentIndex").toInt(), 0);
    EXPECT_EQ(pList->property("contentY").toReal(), 0.0);
}
