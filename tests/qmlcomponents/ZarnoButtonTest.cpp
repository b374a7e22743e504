#include "TQmlViewTest.h"
#include "qmlcomponents/services/TPointerOverWatcher.h"
#include "qmlcomponents/services/TTooltipQuickItem.h"
#include "support/NextFrame.h"
#include "support/PointerMoves.h"
#include "support/TooltipRest.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {

// Three buttons side by side in a layout, two of them disabled, with room above them for the tooltips; beneath
// everything an area that follows the hover, above everything a shield that can cover the buttons, and a free
// area further down.
const char* const ButtonsDocument = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0
Item {
    width: 400; height: 300
    property bool hoverBelow: below.containsMouse
    MouseArea { id: below; anchors.fill: parent; hoverEnabled: true }
    RowLayout {
        objectName: "row"
        y: 100
        spacing: 10
        ZarnoButton {
            id: disabledButton; objectName: "disabledButton"
            Layout.preferredWidth: 100; Layout.preferredHeight: 40
            text: "Buy"; enabled: false; tooltip: "You need 50 more coins."
        }
        ZarnoButton {
            id: enabledButton; objectName: "enabledButton"
            Layout.preferredWidth: 100; Layout.preferredHeight: 40
            text: "Sell"; tooltip: "Sells the lantern."
        }
        ZarnoButton {
            id: silentButton; objectName: "silentButton"
            Layout.preferredWidth: 100; Layout.preferredHeight: 40
            text: "Keep"; enabled: false
        }
    }
    Item { objectName: "otherParent"; y: 200; width: 400; height: 100 }
    MouseArea { objectName: "shield"; anchors.fill: parent; z: 10; hoverEnabled: true; visible: false }
})";

class ZarnoButtonTest : public qmlcomponentstest::TQmlViewTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(showDocument(QStringLiteral("Buttons.qml"), QString::fromUtf8(ButtonsDocument)));
        // A real display keeps the pointer where the last test left it, over whatever this window now shows there.
        moveAway();
    }

    QQuickItem* item(const char* Name) { return m_pView->rootObject()->findChild<QQuickItem*>(Name); }
    bool shown(const char* Property) { return m_pView->rootObject()->property(Property).toBool(); }
    zarno::qmlcomponents::TTooltipQuickItem* tipOf(const char* Button)
    {
        return item(Button)->findChild<zarno::qmlcomponents::TTooltipQuickItem*>();
    }
    // Whether the button's tooltip shows once the pointer has rested where it is.
    bool tipShownAfterRest(const char* Button)
    {
        testsupport::elapseTooltipDelays(m_pView->rootObject());
        return tipOf(Button)->tooltipVisible();
    }

    void moveMouse(const QPoint& Position) { testsupport::movePointerTo(*m_pView, Position); }
    void moveMouseOnto(QQuickItem* pItem, int Offset = 20)
    {
        moveMouse(pItem->mapToScene(QPointF(Offset, Offset)).toPoint());
    }
    void moveAway() { moveMouse(QPoint(390, 290)); }

};

TEST_F(ZarnoButtonTest, ADisabledButtonShowsItsTooltipWhileThePointerIsOverIt)
{
    QQuickItem* pDisabled = item("disabledButton");
    ASSERT_NE(pDisabled, nullptr);
    ASSERT_FALSE(pDisabled->isEnabled());
    moveAway();
    EXPECT_FALSE(tipShownAfterRest("disabledButton"));

    struct Case
    {
        const char* button;
        bool disabledTip;
        bool enabledTip;
    };
    // Straight from one button onto the next: the enabled one takes the hover, the disabled one's tip still goes.
    for (const Case& Each : { Case { "disabledButton", true, false }, Case { "enabledButton", false, true },
             Case { "silentButton", false, false }, Case { "disabledButton", true, false } }) {
        moveMouseOnto(item(Each.button));
        EXPECT_EQ(tipShownAfterRest("disabledButton"), Each.disabledTip) << Each.button;
        EXPECT_EQ(tipShownAfterRest("enabledButton"), Each.enabledTip) << Each.button;
        EXPECT_FALSE(tipShownAfterRest("silentButton")) << "a button without a tooltip shows none";
        EXPECT_EQ(pDisabled->property("pointerOver").toBool(), Each.disabledTip) << Each.button;
    }
    EXPECT_EQ(tipOf("disabledButton")->text(), "You need 50 more coins.");
    EXPECT_TRUE(shown("hoverBelow")) << "watching the disabled button takes the hover from nothing beneath it";
    moveMouseOnto(pDisabled, 30);
    EXPECT_TRUE(tipShownAfterRest("disabledButton")) << "moving within the button shows it again after a rest";
    moveAway();
    EXPECT_FALSE(tipShownAfterRest("disabledButton"));
}

TEST_F(ZarnoButtonTest, ACoveredDisabledButtonShowsNoTooltip)
{
    QQuickItem* pShield = item("shield");
    pShield->setVisible(true);
    moveMouseOnto(item("disabledButton"));
    EXPECT_FALSE(tipShownAfterRest("disabledButton")) << "a shield above it takes the pointer";
    pShield->setVisible(false);
    moveMouseOnto(item("disabledButton"), 25);
    EXPECT_TRUE(tipShownAfterRest("disabledButton"));
}

TEST_F(ZarnoButtonTest, TheTooltipFollowsTheButtonThroughEnablingAndANewParent)
{
    QQuickItem* pButton = item("disabledButton");
    pButton->setEnabled(true);
    pButton->setEnabled(false);
    moveMouseOnto(pButton);
    EXPECT_TRUE(tipShownAfterRest("disabledButton")) << "disabled again, it watches the pointer again";
    pButton->setEnabled(true);
    EXPECT_FALSE(pButton->property("pointerOver").toBool() && !pButton->property("hovered").toBool())
        << "enabled, the button's own hover decides";

    QQuickItem* pRow = item("row");
    pButton->setEnabled(false);
    pButton->setParentItem(item("otherParent"));
    pButton->setPosition(QPointF(200, 30));
    moveAway();
    moveMouseOnto(pButton);
    EXPECT_TRUE(tipShownAfterRest("disabledButton")) << "in its new parent";
    moveMouse(pRow->mapToScene(QPointF(20, 20)).toPoint());
    EXPECT_FALSE(tipShownAfterRest("disabledButton")) << "its old place is empty now";
}

// The tooltip's watch of the pointer is the disabled button's only one: the button reads its answer.
TEST_F(ZarnoButtonTest, ADisabledButtonFollowsThePointerThroughItsTooltipAlone)
{
    QQuickItem* pDisabled = item("disabledButton");
    EXPECT_TRUE(pDisabled->findChildren<zarno::qmlcomponents::TPointerOverWatcher*>().isEmpty())
        << "a second watcher runs a second search on every move";
    moveAway();
    moveMouseOnto(pDisabled);
    EXPECT_TRUE(pDisabled->property("pointerOver").toBool());
    EXPECT_TRUE(tipOf("disabledButton")->pointerOverWhileDisabled());
    EXPECT_TRUE(tipShownAfterRest("disabledButton"));
    moveAway();
    EXPECT_FALSE(pDisabled->property("pointerOver").toBool());
    EXPECT_FALSE(tipOf("disabledButton")->pointerOverWhileDisabled());
}

// A button disabled under a resting pointer is still under it: no move comes to say so, and the window's next frame
// takes the hover from the disabled button.
TEST_F(ZarnoButtonTest, AButtonDisabledUnderARestingPointerKeepsThePointer)
{
    QQuickItem* pButton = item("enabledButton");
    moveMouseOnto(pButton);
    ASSERT_TRUE(pButton->property("hovered").toBool());
    pButton->setEnabled(false);
    ASSERT_TRUE(testsupport::renderNextFrame(*m_pView));
    EXPECT_FALSE(pButton->property("hovered").toBool()) << "the frame's hover leaves the disabled button";
    EXPECT_TRUE(pButton->property("pointerOver").toBool());
    EXPECT_TRUE(tipShownAfterRest("enabledButton"));
}

// A button disabled and hidden in the same turn under a resting pointer (a server answer that disables it and
// switches its page) is under no pointer any more, whether it or its row is hidden: its tooltip stays away after
// the rest. Shown again there, it is under the pointer at once.
TEST_F(ZarnoButtonTest, AButtonHiddenUnderARestingPointerShowsNoTooltip)
{
    for (const char* Hidden : { "enabledButton", "row" }) {
        SCOPED_TRACE(Hidden);
        QQuickItem* pButton = item("enabledButton");
        pButton->setEnabled(true);
        moveAway();
        moveMouseOnto(pButton);
        ASSERT_TRUE(pButton->property("hovered").toBool());

        pButton->setEnabled(false);
        item(Hidden)->setVisible(false);
        ASSERT_TRUE(testsupport::renderNextFrame(*m_pView));
        EXPECT_FALSE(pButton->property("pointerOver").toBool());
        EXPECT_FALSE(tipShownAfterRest("enabledButton"));

        item(Hidden)->setVisible(true);
        EXPECT_TRUE(pButton->property("pointerOver").toBool());
        EXPECT_TRUE(tipShownAfterRest("enabledButton"));
    }
}

// A button disabled and covered in the same turn under a resting pointer (a server answer that disables it and opens
// a dialog over it), in either order, lies under no pointer any more: its tooltip stays away after the rest.
TEST_F(ZarnoButtonTest, AButtonDisabledAndCoveredUnderARestingPointerShowsNoTooltip)
{
    QQuickItem* pButton = item("enabledButton");
    QQuickItem* pShield = item("shield");
    for (const bool CoveredFirst : { false, true }) {
        SCOPED_TRACE(CoveredFirst ? "covered, then disabled" : "disabled, then covered");
        pShield->setVisible(false);
        pButton->setEnabled(true);
        moveAway();
        moveMouseOnto(pButton);
        ASSERT_TRUE(pButton->property("hovered").toBool());

        if (CoveredFirst) {
            pShield->setVisible(true);
            pButton->setEnabled(false);
        } else {
            pButton->setEnabled(false);
            pShield->setVisible(true);
        }
        ASSERT_TRUE(testsupport::renderNextFrame(*m_pView));
        EXPECT_FALSE(pButton->property("pointerOver").toBool());
        EXPECT_FALSE(tipShownAfterRest("enabledButton"));
    }

    // Covered while its tooltip shows, a disabled button's tooltip goes with the frame that shows the cover.
    pShield->setVisible(false);
    moveAway();
    moveMouseOnto(pButton);
    ASSERT_TRUE(tipShownAfterRest("enabledButton"));
    pShield->setVisible(true);
    ASSERT_TRUE(testsupport::renderNextFrame(*m_pView));
    EXPECT_FALSE(pButton->property("pointerOver").toBool());
    EXPECT_FALSE(tipOf("enabledButton")->tooltipVisible());
    EXPECT_FALSE(tipShownAfterRest("enabledButton"));
}

// The watch lets go of a window when the button leaves it: here the window goes while the button lives on.
TEST_F(ZarnoButtonTest, ADisabledButtonFollowsThePointerIntoAnotherWindowAndBackAfterItWent)
{
    QQuickItem* pButton = item("disabledButton");
    QQuickItem* pHome = item("otherParent");
    {
        QQuickWindow Other;
        Other.resize(300, 200);
        Other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Other));
        pButton->setParentItem(Other.contentItem());
        pButton->setPosition(QPointF(50, 50));
        QTest::mouseMove(&Other, QPoint(70, 70));
        QCoreApplication::processEvents();
        EXPECT_TRUE(pButton->property("pointerOver").toBool()) << "in the other window";
    }
    EXPECT_EQ(pButton->window(), nullptr);
    pButton->setParentItem(pHome);
    pButton->setPosition(QPointF(200, 30));
    moveAway();
    moveMouseOnto(pButton);
    EXPECT_TRUE(pButton->property("pointerOver").toBool()) << "back home after the other window went";
    EXPECT_TRUE(tipShownAfterRest("disabledButton"));
}

} // namespace
