/*
 * Offers three objects through a test session's trade storage and checks the slot items the trade
 * widget builds for them in QML. The fixture joins an engine, a window and the session to the
 * controller, so a change in the storage reaches the visual tree without another call from the
 * test. QML warnings are gathered along the way, and a single one fails the test at tear-down.
 */
#include "TWidgetTestSession.h"

#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "appearances/sprites/TAnimationInfo.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "gamewindow/trade/TPlayerTradeController.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "shared/images/ImageStrips.h"
#include "support/TStagedViewTest.h"
#include "trade/TPlayerTradeStorage.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>
#include <vector>

namespace {

using TBuilder = assetgen::TAppearancesFileBuilder;

// The local static is built on first use and kept, so the generated appearances are loaded once
// however often the factory is asked for.
zarno::appearances::TAppearanceInstanceFactory& playerTradeFactory()
{
    static zarno::appearances::TAppearanceInstanceFactory Factory(TBuilder::standard().load());
    return Factory;
}

class PlayerTradeViewTest : public testsupport::TStagedViewTest
{
protected:
    void SetUp() override
    {
        collectWarnings(m_Engine, m_Warnings);
        zarno::shared::registerImageProviders(m_Engine);
        m_Trade.connectToGameSession(m_pSession);
    }
    void TearDown() override
    {
        // The session is let go before the check, so a warning raised by detaching fails the test
        // too.
        m_Trade.connectToGameSession(nullptr);
        EXPECT_TRUE(m_Warnings.isEmpty()) << m_Warnings.join('\n').toStdString();
    }

    // Destruction runs backwards through these members: the controller goes before the window and
    // engine it was given, and the list outlives the engine whose warnings it collects.
    QStringList m_Warnings;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<gamewindowtest::TWidgetTestSession> m_pSession
        = std::make_shared<gamewindowtest::TWidgetTestSession>();
    zarno::gamewindow::TPlayerTradeController m_Trade { m_Window.contentItem(), &m_Engine };
};

// An offered object is drawn as an object slot draws it: a fluid container with its fluid, a tiered object with its
// tier mark, a stack with its count, each object animated.
TEST_F(PlayerTradeViewTest, OfferedObjectsShowTheirFluidTierAndCount)
{
    const zarno::appearances::TAnimationInfo Animation;
    m_pSession->pPlayerTradeStorage->setOwnOffer(QStringLiteral("Orrin Talvesk"),
        { playerTradeFactory().createLiquidObject(
              TBuilder::LiquidContainer, zarno::appearances::ELiquidType::MANAFLUID, Animation),
            playerTradeFactory().createUpgradeableObject(TBuilder::UpgradeableObject, 2, Animation),
            playerTradeFactory().createCumulativeObject(TBuilder::CumulativeObject, 7, Animation) });
    // The own offer's column comes first; the slots are its repeater's cells, items of the visual tree only.
    const QList<QQuickItem*> Slots
        = zarno::qmlcomponents::findDescendantItems(m_Trade.widgetQuickItem(), QStringLiteral("tradeSlot"));
    // An ASSERT, because the loop reads the list with at() and must not run past its end.
    ASSERT_EQ(Slots.size(), 3);

    // The rows keep the order of the offer. What an object lacks reads as 0 or as empty text, so a
    // single object shows no count.
    const struct
    {
        int liquid;
        int tier;
        const char* count;
    } Rows[] = { { 10, 0, "" }, { 0, 2, "" }, { 0, 0, "7" } };
    for (int Index = 0; Index < 3; ++Index) {
        SCOPED_TRACE(Index);
        const QQuickItem* pSlot = Slots.at(Index);
        EXPECT_EQ(pSlot->property("slotID").toInt(), Index);
        EXPECT_EQ(pSlot->property("objectAppearanceInstanceLiquidType").toInt(), Rows[Index].liquid);
        EXPECT_EQ(pSlot->property("objectAppearanceInstanceUpgradeTier").toInt(), Rows[Index].tier);
        const auto* pObject = pSlot->findChild<QQuickItem*>(QStringLiteral("slotObject"));
        ASSERT_NE(pObject, nullptr);
        // The fluid is checked on the slot and again on the object inside it, so the value must
        // really be passed down.
        EXPECT_EQ(pObject->property("liquidType").toInt(), Rows[Index].liquid);
        EXPECT_TRUE(pObject->property("animated").toBool());
        EXPECT_EQ(pSlot->property("slotText").toString(), QString::fromLatin1(Rows[Index].count));
    }
}

} // namespace
