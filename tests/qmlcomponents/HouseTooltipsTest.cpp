#include "TQmlViewTest.h"
#include "qmlcomponents/services/TTooltipQuickItem.h"
#include "support/PointerMoves.h"
#include "support/TooltipRest.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

using zarno::qmlcomponents::TTooltipQuickItem;

namespace {

// Each house component with a tooltip or a help text, the help mark with a long one, a frame with help around a
// check box with its own; the bottom right corner stays free to park the pointer.
const char* const HouseDocument = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0
Item {
    width: 700; height: 640
    property int clicks: 0
    Column {
        x: 20; y: 60; spacing: 6
        ZarnoButton {
            objectName: "button"; width: 120; height: 30; text: "Sell"; tooltip: "Sells the lantern."
            onClicked: parent.parent.clicks++
        }
        ZarnoButton {
            objectName: "disabledButton"; width: 120; height: 30; text: "Buy"; enabled: false
            tooltip: "You need 50 more coins."
        }
        ZarnoIconButton { objectName: "iconButton"; tooltip: "Opens the map." }
        ZarnoCheckBox { objectName: "checkBox"; text: "Show arcs"; helpText: "Draws the arcs." }
        ZarnoRadioButton { objectName: "radioButton"; text: "Small"; helpText: "Small arcs." }
        ZarnoSlider { objectName: "slider"; width: 200; text: "Volume"; helpText: "How loud the bells ring." }
        ZarnoComboBox {
            objectName: "comboBox"; text: "Arc Size"; labelToolTip: "The size label."
            helpText: "The size of the arcs."; model: ["Small", "Large"]
        }
        ZarnoHelpIcon {
            objectName: "helpIcon"
            helpText: "The lantern burns for an hour of game time and then needs oil. ".repeat(12)
        }
        ZarnoFrame {
            objectName: "frame"; width: 300; helpText: "Settings of the lantern."
            ZarnoText { text: "Lantern" }
            ZarnoCheckBox { objectName: "frameCheckBox"; text: "Lit"; helpText: "Whether it burns." }
        }
    }
})";

class HouseTooltipsTest : public qmlcomponentstest::TQmlViewTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(showDocument(QStringLiteral("House.qml"), QString::fromUtf8(HouseDocument)));
        moveMouse(QPoint(690, 630));
    }

    QQuickItem* item(const QString& Name) { return m_pView->rootObject()->findChild<QQuickItem*>(Name); }

    // The tooltip area that carries the text, wherever in the document it is.
    TTooltipQuickItem* tipWithText(const QString& Text)
    {
        const auto Tips = m_pView->rootObject()->findChildren<TTooltipQuickItem*>();
        for (TTooltipQuickItem* pTip : Tips) {
            if (pTip->text() == Text) {
                return pTip;
            }
        }
        return nullptr;
    }

    void moveMouse(const QPoint& Position) { testsupport::movePointerTo(*m_pView, Position); }
    QPoint pointIn(QQuickItem* pItem, qreal FractionX = 0.5) const
    {
        return pItem->mapToScene(QPointF(pItem->width() * FractionX, pItem->height() / 2)).toPoint();
    }

    void wheel(const QPoint& Position) { testsupport::turnWheelAt(*m_pView, Position); }
};

struct THouseRow
{
    const char* item;
    // Where on the item the pointer rests, as a part of its width.
    qreal fractionX;
    const char* text;
    int delayMs;
    bool help;
    // The part of the component the pointer rests on, by the component's property; the whole component when null.
    const char* part = nullptr;
};

// Hovering shows nothing at once; the tooltip comes once the pointer has rested, with the component's text, and a
// help text keeps to the restricted width.
TEST_F(HouseTooltipsTest, EachHouseComponentShowsItsTooltipAfterThePointerRests)
{
    const std::vector<THouseRow> Rows = {
        { "button", 0.5, "Sells the lantern.", 500, false },
        { "disabledButton", 0.5, "You need 50 more coins.", 500, false },
        { "iconButton", 0.5, "Opens the map.", 500, false },
        { "checkBox", 0.2, "Draws the arcs.", 500, true },
        { "radioButton", 0.2, "Small arcs.", 500, true },
        { "slider", 0.5, "How loud the bells ring.", 500, true, "slider" },
        { "comboBox", 0.5, "The size label.", 500, true, "label" },
        { "comboBox", 0.5, "The size of the arcs.", 500, true, "combo" },
        { "frame", 0.9, "Settings of the lantern.", 500, true },
        { "frameCheckBox", 0.1, "Whether it burns.", 500, true },
    };
    for (const THouseRow& Row : Rows) {
        SCOPED_TRACE(std::string(Row.item) + ": " + Row.text);
        QQuickItem* pItem = item(QString::fromLatin1(Row.item));
        ASSERT_NE(pItem, nullptr);
        QQuickItem* pHovered = Row.part != nullptr ? pItem->property(Row.part).value<QQuickItem*>() : pItem;
        ASSERT_NE(pHovered, nullptr);
        TTooltipQuickItem* pTip = tipWithText(QString::fromLatin1(Row.text));
        ASSERT_NE(pTip, nullptr) << "the component's tooltip takes the house path";

        moveMouse(QPoint(690, 630));
        moveMouse(pointIn(pHovered, Row.fractionX));
        EXPECT_FALSE(pTip->tooltipVisible()) << "nothing before the rest";
        EXPECT_TRUE(pTip->isDelayTimerActive());
        EXPECT_EQ(pTip->delayInMs(), Row.delayMs);

        EXPECT_GE(testsupport::elapseTooltipDelays(m_pView->rootObject()), 1);
        ASSERT_TRUE(pTip->tooltipVisible());
        ASSERT_NE(pTip->tooltipItem(), nullptr);
        EXPECT_EQ(pTip->tooltipItem()->property("text").toString(), Row.text);
        EXPECT_EQ(pTip->maxWidth(), Row.help ? 450 : 0);
        const auto Shown = m_pView->rootObject()->findChildren<TTooltipQuickItem*>();
        EXPECT_EQ(std::count_if(Shown.begin(), Shown.end(), [](auto* pOther) { return pOther->tooltipVisible(); }), 1)
            << "one tooltip at a time";
    }
}

// The help mark answers at once, and its long text wraps within the restricted width instead of running across the
// window.
TEST_F(HouseTooltipsTest, ALongHelpTextWrapsWithinTheRestrictedWidth)
{
    QQuickItem* pMark = item(QStringLiteral("helpIcon"));
    auto* pTip = pMark->findChild<TTooltipQuickItem*>();
    ASSERT_NE(pTip, nullptr);
    EXPECT_EQ(pTip->delayInMs(), 0);
    moveMouse(pointIn(pMark));
    testsupport::elapseTooltipDelays(m_pView->rootObject());
    ASSERT_TRUE(pTip->tooltipVisible());
    QQuickItem* pShown = pTip->tooltipItem();
    EXPECT_LE(pShown->width(), 450);
    EXPECT_GT(pShown->width(), 300) << "a long text uses the width it has";
    const auto Texts = pShown->findChildren<QQuickItem*>();
    const auto Label
        = std::find_if(Texts.begin(), Texts.end(), [](QQuickItem* p) { return p->inherits("QQuickText"); });
    ASSERT_NE(Label, Texts.end());
    EXPECT_GT((*Label)->property("lineCount").toInt(), 3);
    EXPECT_GE(pShown->x(), 0);
    EXPECT_LE(pShown->x() + pShown->width(), m_pView->width());
}

// A click, a key or a wheel turn ends a shown tooltip and a waiting one, over an enabled button and a disabled one;
// the click still reaches the button beneath the tooltip's area.
TEST_F(HouseTooltipsTest, AClickAKeyOrAWheelTurnEndsTheTooltip)
{
    struct TEnd
    {
        const char* name;
        std::function<void(const QPoint&)> act;
    };
    const std::vector<TEnd> Ends = {
        { "click",
            [this](const QPoint& At) { testsupport::heldClick(m_pView.get(), Qt::LeftButton, Qt::NoModifier, At); } },
        { "key", [this](const QPoint&) { QTest::keyClick(m_pView.get(), Qt::Key_A); } },
        { "wheel", [this](const QPoint& At) { wheel(At); } },
    };
    for (const char* Button : { "button", "disabledButton" }) {
        for (const TEnd& End : Ends) {
            SCOPED_TRACE(std::string(Button) + ", " + End.name);
            QQuickItem* pButton = item(QString::fromLatin1(Button));
            auto* pTip = pButton->findChild<TTooltipQuickItem*>();
            ASSERT_NE(pTip, nullptr);
            const QPoint At = pointIn(pButton);

            moveMouse(QPoint(690, 630));
            moveMouse(At);
            ASSERT_TRUE(pTip->isDelayTimerActive());
            End.act(At);
            EXPECT_FALSE(pTip->isDelayTimerActive()) << "the wait ends";
            testsupport::elapseTooltipDelays(m_pView->rootObject());
            EXPECT_FALSE(pTip->tooltipVisible());

            moveMouse(At + QPoint(1, 0));
            testsupport::elapseTooltipDelays(m_pView->rootObject());
            ASSERT_TRUE(pTip->tooltipVisible());
            End.act(At + QPoint(1, 0));
            EXPECT_FALSE(pTip->tooltipVisible()) << "the shown tooltip ends";
        }
    }
    EXPECT_EQ(m_pView->rootObject()->property("clicks").toInt(), 2) << "both clicks reached the enabled button";
}

// Leaving the component ends the wait and the tooltip; a check box under its tooltip's area still toggles.
TEST_F(HouseTooltipsTest, LeavingEndsTheTooltipAndTheControlStillTakesItsClick)
{
    QQuickItem* pBox = item(QStringLiteral("checkBox"));
    auto* pTip = pBox->findChild<TTooltipQuickItem*>();
    ASSERT_NE(pTip, nullptr);
    moveMouse(pointIn(pBox, 0.2));
    testsupport::elapseTooltipDelays(m_pView->rootObject());
    ASSERT_TRUE(pTip->tooltipVisible());
    moveMouse(QPoint(690, 630));
    EXPECT_FALSE(pTip->tooltipVisible());
    EXPECT_FALSE(pTip->isDelayTimerActive());

    const bool Before = pBox->property("checked").toBool();
    testsupport::heldClick(m_pView.get(), Qt::LeftButton, Qt::NoModifier, pointIn(pBox, 0.1));
    EXPECT_NE(pBox->property("checked").toBool(), Before);
}

} // namespace
