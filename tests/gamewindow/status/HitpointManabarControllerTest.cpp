/*
 * Checks the hitpoint and mana controller from the player data and client options at one end to
 * the QML panel's bars at the other. Player data and options both announce changes from the event
 * loop, so the fixture's helpers change a value and then wait for the signal before a test looks
 * at the result. The controller takes its values from the connected session, its visibility from
 * the options, and writes back to the options through the context menu entries. Menu and
 * translator are process-wide and are taken out again after a test.
 */
#include "TStatusTestSession.h"
#include "TStatusTextTranslator.h"

#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/status/THitpointManabarController.h"
#include "qmlcomponents/ComponentCreation.h"
#include "client/RegisterQmlTypes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <cmath>
#include <memory>

using zarno::config::EClientOption;
using zarno::gamewindow::THitpointManabarController;

namespace {

// The controller starts without a session and without a panel item. A test adds what it needs, so
// the state before either exists can be checked too.
class HitpointManabarControllerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override { QCoreApplication::installTranslator(&m_Translator); }
    void TearDown() override
    {
        // Done here and not at the end of the menu test, because TearDown also runs after a failed
        // assertion. The translator is a member and must be uninstalled before the fixture is
        // destroyed.
        zarno::gamewindow::TContextMenuController::setInstance(nullptr);
        QCoreApplication::removeTranslator(&m_Translator);
    }

    // The player data tells its listeners one turn later, coalesced.
    void setPlayerValues(int Hitpoints, int MaxHitpoints, int Mana, int MaxMana)
    {
        const auto& pPlayerData = m_pSession->pPlayerData;
        pPlayerData->setMaxHitpoints(MaxHitpoints);
        pPlayerData->setHitpoints(Hitpoints);
        pPlayerData->setMaxMana(MaxMana);
        pPlayerData->setMana(Mana);
        // The spy starts after the setters, which works only because the signal comes later from
        // the event loop. A failed ASSERT leaves just this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(QSignalSpy(pPlayerData.get(), &zarno::game::TPlayerData::playerDataChanged).wait(1000));
    }

    // The options announce a switched group one turn later.
    void setOption(EClientOption Option, bool Value)
    {
        // Setting the value an option already has brings no announcement, and the wait below would
        // run into its timeout.
        if (m_pOptions->getBoolOption(Option) == Value) {
            return;
        }
        // Any option other than statusPanelEnabled is taken to be announced by the status bar
        // signal, so the helper fits these two options only.
        QSignalSpy Announced(m_pOptions.get(),
            Option == EClientOption::statusPanelEnabled ? &zarno::config::TClientOptions::statusPanelEnabledChanged
                                                        : &zarno::config::TClientOptions::statusBarEnabledChanged);
        m_pOptions->setBoolOption(Option, Value);
        ASSERT_TRUE(Announced.wait(1000));
    }

    // Loads the panel into the window and ties it to the controller, which from then on decides
    // whether it shows. The last test loads the same QML without this second step.
    QQuickItem* attachPanelItem()
    {
        QQuickItem* pItem = zarno::qmlcomponents::createQuickItemFromUrl(
            QUrl(QStringLiteral("qrc:/qml/HitpointsManaPanel.qml")), &m_Engine, m_Window.contentItem(), nullptr);
        m_Controller.setPanelQuickItem(pItem);
        return pItem;
    }

    gamewindowtest::TStatusTextTranslator m_Translator;
    // Declared before the controller, whose initializer uses it. The controller is the last member
    // and so goes first, while options, engine and window still exist.
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<gamewindowtest::TStatusTestSession> m_pSession
        = std::make_shared<gamewindowtest::TStatusTestSession>();
    std::shared_ptr<zarno::gamewindow::TContextMenuController> m_pMenu
        = std::make_shared<zarno::gamewindow::TContextMenuController>();
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    THitpointManabarController m_Controller { m_pOptions };
};

TEST_F(HitpointManabarControllerTest, OnlyTheValuesThatChangedAreAnnouncedAndTheyOutliveTheSession)
{
    // The values are announced before the controller is connected, so it has to read them on
    // connecting and cannot wait for a signal.
    ASSERT_NO_FATAL_FAILURE(setPlayerValues(80, 100, 40, 60));
    m_Controller.connectToGameSession(m_pSession);
    EXPECT_EQ(m_Controller.currentHitpoints(), 80);
    EXPECT_EQ(m_Controller.maxHitpoints(), 100);
    EXPECT_EQ(m_Controller.currentMana(), 40);
    EXPECT_EQ(m_Controller.maxMana(), 60);

    // The spies start after the connection, so its own announcements are not counted.
    QSignalSpy Hitpoints(&m_Controller, &THitpointManabarController::currentHitpointsChanged);
    QSignalSpy MaxHitpoints(&m_Controller, &THitpointManabarController::maxHitpointsChanged);
    QSignalSpy Mana(&m_Controller, &THitpointManabarController::currentManaChanged);
    QSignalSpy MaxMana(&m_Controller, &THitpointManabarController::maxManaChanged);
    ASSERT_NO_FATAL_FAILURE(setPlayerValues(80, 100, 25, 60));
    EXPECT_EQ(m_Controller.currentMana(), 25);
    // Only the mana went from 40 to 25. Comparing the four counts as one vector shows them
    // together when the check fails.
    EXPECT_EQ((std::vector<int> { Hitpoints.count(), MaxHitpoints.count(), Mana.count(), MaxMana.count() }),
        (std::vector<int> { 0, 0, 1, 0 }));

    // Without a session nothing is read any more; the bars keep the last values.
    m_Controller.connectToGameSession(nullptr);
    // The fixture still owns the session, so its player data really changes and signals here; the
    // controller must no longer hear it.
    ASSERT_NO_FATAL_FAILURE(setPlayerValues(1, 2, 3, 4));
    EXPECT_EQ(m_Controller.currentHitpoints(), 80);
    EXPECT_EQ(m_Controller.currentMana(), 25);
    // The one signal is the mana change from before. Neither the disconnect nor the later values
    // added another.
    EXPECT_EQ(Hitpoints.count() + MaxHitpoints.count() + Mana.count() + MaxMana.count(), 1);
}

TEST_F(HitpointManabarControllerTest, TheStatusPanelOptionShowsAndHidesThePanel)
{
    // Set before the local controller is built, which therefore has to read the option in its
    // constructor.
    ASSERT_NO_FATAL_FAILURE(setOption(EClientOption::statusPanelEnabled, true));
    THitpointManabarController Controller { m_pOptions };
    EXPECT_TRUE(Controller.visible());
    QSignalSpy Visibility(&Controller, &THitpointManabarController::visibilityChanged);

    ASSERT_NO_FATAL_FAILURE(setOption(EClientOption::statusPanelEnabled, false));
    EXPECT_FALSE(Controller.visible());
    EXPECT_EQ(Visibility.count(), 1);

    // A new session announces the visibility again, unchanged as it is.
    Controller.connectToGameSession(m_pSession);
    EXPECT_FALSE(Controller.visible());
    EXPECT_EQ(Visibility.count(), 2);
}

TEST_F(HitpointManabarControllerTest, TheMenuSwitchesTheStatusBarAndThisPanelAndNeedsASession)
{
    zarno::gamewindow::TContextMenuController::setInstance(m_pMenu);
    ASSERT_NO_FATAL_FAILURE(setOption(EClientOption::statusBarEnabled, false));
    ASSERT_NO_FATAL_FAILURE(setOption(EClientOption::statusPanelEnabled, true));
    // This entry is a witness. Without a session the request must not even clear the menu; with
    // one, the old entry is replaced, giving two entries and not three.
    m_pMenu->addEntry(QStringLiteral("earlier entry"));

    m_Controller.requestContextMenu();
    ASSERT_EQ(m_pMenu->entries().size(), 1);
    EXPECT_EQ(m_pMenu->entries().at(0)->text(), QStringLiteral("earlier entry"));

    m_Controller.connectToGameSession(m_pSession);
    m_Controller.requestContextMenu();
    const auto Entries = m_pMenu->entries();
    ASSERT_EQ(Entries.size(), 2);
    EXPECT_EQ(Entries.at(0)->text(), QStringLiteral("optionsmenu_statusbar_enabled"));
    EXPECT_EQ(Entries.at(1)->text(), QStringLiteral("optionsmenu_statuspanel_enabled"));
    EXPECT_TRUE(Entries.at(0)->checkable());
    // The check marks mirror the options set above: status bar off, panel on.
    EXPECT_FALSE(Entries.at(0)->checked());
    EXPECT_TRUE(Entries.at(1)->checked());

    QSignalSpy PanelSwitched(m_pOptions.get(), &zarno::config::TClientOptions::statusPanelEnabledChanged);
    // Emitting the signal stands in for the user's click. The option was on, so the entry turns it
    // off, and the wait lets the controller follow before its visibility is read.
    Q_EMIT Entries.at(1)->triggered();
    ASSERT_TRUE(PanelSwitched.wait(1000));
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::statusPanelEnabled));
    EXPECT_FALSE(m_Controller.visible());
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::statusBarEnabled));
    Q_EMIT Entries.at(0)->triggered();
    // No wait is needed here: the option's value changes at once, only its announcement comes
    // later.
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::statusBarEnabled));
}

TEST_F(HitpointManabarControllerTest, TheBarsFillByTheLimitedFractionAndShowTheCurrentValue)
{
    struct TCase
    {
        int Current;
        int Maximum;
        double Fraction;
    };
    // The fraction is current by maximum, kept between 0 and 1: 150 of 100 fills the bar, -5 of
    // 100 leaves it empty. A maximum of zero or below gives an empty bar instead of a division.
    const TCase Cases[] = { { 150, 100, 1.0 }, { 50, 100, 0.5 }, { 1, 3, 1.0 / 3.0 }, { 20, 0, 0.0 }, { -5, 100, 0.0 },
        { 7, -1, 0.0 } };

    ASSERT_NO_FATAL_FAILURE(setOption(EClientOption::statusPanelEnabled, true));
    m_Controller.connectToGameSession(m_pSession);
    QQuickItem* pPanel = attachPanelItem();
    ASSERT_NE(pPanel, nullptr);
    auto* pManaBar = pPanel->findChild<QQuickItem*>(QStringLiteral("manaBar"));
    auto* pHitpointsBar = pPanel->findChild<QQuickItem*>(QStringLiteral("hitpointsBar"));
    ASSERT_NE(pManaBar, nullptr);
    ASSERT_NE(pHitpointsBar, nullptr);
    for (const TCase& Case : Cases) {
        // The mana stays at 10 of 10, so its bar must remain full whatever the hitpoints do.
        ASSERT_NO_FATAL_FAILURE(setPlayerValues(Case.Current, Case.Maximum, 10, 10));
        // Both bars use the same object names inside, so the search has to start at the bar and
        // not at the panel.
        auto* pTrack = pHitpointsBar->findChild<QQuickItem*>(QStringLiteral("energyBarTrack"));
        auto* pFill = pHitpointsBar->findChild<QQuickItem*>(QStringLiteral("energyBarFill"));
        auto* pValue = pHitpointsBar->findChild<QQuickItem*>(QStringLiteral("energyBarValue"));
        // With a track of no width the comparison below would hold for any fraction, as 0 equals
        // 0.
        ASSERT_GT(pTrack->width(), 0.0);
        // The fill ends on a whole pixel: a third of a track 100 wide would be 33.
        EXPECT_EQ(pFill->width(), std::round(pTrack->width() * Case.Fraction))
            << Case.Current << " of " << Case.Maximum;
        // The text is not limited like the fill: it shows 150 and -5 as they are.
        EXPECT_EQ(pValue->property("text").toString(), QString::number(Case.Current));
        EXPECT_EQ(pManaBar->findChild<QQuickItem*>(QStringLiteral("energyBarFill"))->width(),
            pManaBar->findChild<QQuickItem*>(QStringLiteral("energyBarTrack"))->width());
    }
    EXPECT_EQ(pHitpointsBar->findChild<QQuickItem*>(QStringLiteral("energyBarValue"))->width(), 42.0);

    EXPECT_TRUE(pPanel->isVisible());
    ASSERT_NO_FATAL_FAILURE(setOption(EClientOption::statusPanelEnabled, false));
    EXPECT_FALSE(pPanel->isVisible());
}

TEST_F(HitpointManabarControllerTest, ThePanelShowsWhileNoControllerIsAttached)
{
    QQuickItem* pItem = zarno::qmlcomponents::createQuickItemFromUrl(
        QUrl(QStringLiteral("qrc:/qml/HitpointsManaPanel.qml")), &m_Engine, m_Window.contentItem(), nullptr);
    ASSERT_NE(pItem, nullptr);
    EXPECT_TRUE(pItem->isVisible());
    // No controller holds this item, so the test deletes it itself, before the engine and the
    // window go.
    delete pItem;
}

} // namespace
