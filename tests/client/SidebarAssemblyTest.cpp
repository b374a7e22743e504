/*
 * Starts a client inside a real QML window and checks how the sidebars, their fixed panels and
 * their movable widgets are put together. The fixture registers the QML types, shows the window,
 * starts the client and opens the game window, in that order. The tests then act from outside,
 * through a QML property, a session's signal or a published game action, and look at the sidebar
 * manager, the item tree and signal spies for the effect. They thereby cover the connections
 * between client, managers and items, not one class alone.
 */
#include "TFakeGameSession.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "client/TGameClient.h"
#include "config/TClientOptions.h"
#include "config/widgets/TSidebarOptions.h"
#include "config/TZarnoConfig.h"
#include "gamewindow/sidebars/TButtonBarController.h"
#include "gamewindow/window/TGameWindowController.h"
#include "gamewindow/status/THitpointManabarController.h"
#include "gamewindow/status/TMinimapController.h"
#include "gamewindow/status/TMinimapQuickItem.h"
#include "gamewindow/status/TPlayerInventoryAndStatusController.h"
#include "gamewindow/status/TPremiumPanelController.h"
#include "gamewindow/sidebars/TSidebarController.h"
#include "gamewindow/sidebars/TSidebarManager.h"
#include "gamewindow/sidebars/TSidebarPanelsManager.h"
#include "gamewindow/sidebars/TSidebarWidgetsManager.h"
#include "gameactions/actions/client/TGameActionToggleWidget.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "client/RegisterQmlTypes.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "support/TManualClock.h"
#include "support/TTemporaryBaseDirectory.h"
#include "support/TTestGameClient.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <algorithm>

namespace {

// The client with the audio probe and the asset loading left out.
class TSidebarAssemblyClient : public testsupport::TTestGameClient
{
public:
    using TTestGameClient::TTestGameClient;

    using TGameClient::m_pGameWindowController;
    using TGameClient::m_pSidebarManager;
    using TGameClient::m_pContainerStorageController;
    using TGameClient::m_pSidebarPanelsManager;
    using TGameClient::m_pSidebarWidgetsManager;
    using TGameClient::showGameWindow;

protected:
    // The window is real in this test, but sound device and asset files are not needed to build
    // the sidebars.
    bool probeAudioDevice() override { return false; }
    void startLoadingAssets() override { }
    // The base directory is new for each test, so the answer is fixed here to keep whatever a
    // first start brings out of the way.
    bool isFirstStart() const override { return false; }
};

class SidebarAssemblyTest : public ::testing::Test
{
protected:
    // Runs once, before the first test's SetUp(): a QML document can be loaded only when the types
    // it names are registered.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override
    {
        m_Window.resize(1024, 768);
        m_Window.show();
        m_Client.start(0);
        m_Client.showGameWindow();
        // These assertions guard the test bodies: after a fatal failure in SetUp() googletest does
        // not run the test, so the bodies use the managers without asking again.
        ASSERT_NE(m_Client.m_pSidebarManager, nullptr);
        ASSERT_NE(m_Client.m_pSidebarPanelsManager, nullptr);
        ASSERT_NE(m_Client.m_pSidebarWidgetsManager, nullptr);
        ASSERT_NE(m_Client.m_pContainerStorageController, nullptr);
    }

    // Searches below the game window's item, so it works only once showGameWindow() has made that
    // item.
    QQuickItem* item(const char* Name) const
    {
        return zarno::qmlcomponents::findDescendantItem(
            m_Client.m_pGameWindowController->gameWindowItem(), QString::fromLatin1(Name));
    }

    // The order of these members matters. Each initialiser uses members above it: the helper needs
    // the directory, options and configuration need the helper, and the client needs all of them
    // with engine and window. In reverse, the client is destroyed first, while the engine and the
    // window's content item it was given still exist.
    testsupport::TTemporaryBaseDirectory m_Base;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pHelper
        = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            m_Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions
        = std::make_shared<zarno::config::TClientOptions>(m_pHelper);
    std::shared_ptr<zarno::config::TZarnoConfig> m_pConfig = std::make_shared<zarno::config::TZarnoConfig>(m_pHelper);
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    TSidebarAssemblyClient m_Client { &m_Engine, m_Window.contentItem(), m_pHelper, m_pOptions, m_pConfig };
};

TEST_F(SidebarAssemblyTest, TheFirstSidebarStandsInTheRightColumnWithTheFivePanels)
{
    // The container maps a number to a sidebar, as the loops over Entry.second below show, so
    // at(0) looks up the key 0 and throws if there is none.
    const auto& Sidebars = m_Client.m_pSidebarManager->sidebars();
    ASSERT_EQ(Sidebars.size(), 1U);
    const auto& pFirst = Sidebars.at(0);
    EXPECT_EQ(pFirst->sidebarQuickItem()->parentItem(), item("rightSidebarPlaceholder"));
    const auto* pPanels = m_Client.m_pSidebarPanelsManager.get();
    // The casts bring five different controller types to one pointer type; without them the braced
    // list has no common element type.
    for (const zarno::gamewindow::TSidebarPanelControllerBase* pPanel :
        { static_cast<const zarno::gamewindow::TSidebarPanelControllerBase*>(pPanels->minimapController()),
            static_cast<const zarno::gamewindow::TSidebarPanelControllerBase*>(pPanels->inventoryAndStatusController()),
            static_cast<const zarno::gamewindow::TSidebarPanelControllerBase*>(pPanels->hitpointManabarController()),
            static_cast<const zarno::gamewindow::TSidebarPanelControllerBase*>(pPanels->buttonBarController()),
            static_cast<const zarno::gamewindow::TSidebarPanelControllerBase*>(pPanels->premiumPanelController()) }) {
        ASSERT_NE(pPanel->panelQuickItem(), nullptr);
        EXPECT_EQ(pPanel->panelQuickItem()->parentItem(), pFirst->upperPane());
    }
    // The map inside its 108 x 111 frame, drawing the client's tiles.
    const auto* pMinimap = pPanels->minimapController()->minimapItem();
    ASSERT_NE(pMinimap, nullptr);
    // Two less than the frame in each direction: 108 - 2 = 106 and 111 - 2 = 109.
    EXPECT_EQ(QSizeF(pMinimap->width(), pMinimap->height()), QSizeF(106, 109));
    EXPECT_NE(pPanels->minimapController()->minimapTileStorage(), nullptr);
}

TEST_F(SidebarAssemblyTest, SidebarsFollowTheWidthTheMapLeavesAndTheWindowLearnsTheirNumber)
{
    // Listens to the client and not to the manager, so the number has to be passed on to count.
    // The spy stands before the widths change: the single signal expected below also shows that a
    // new width alone reports nothing.
    QSignalSpy Number(&m_Client, &zarno::client::TGameClient::numberOfSidebarsChanged);
    // 175 and 176 lie on either side of the limit. The 0 afterwards shows that the answer can also
    // go back from true to false.
    for (const auto& [UnusedWidth, CanOpen] :
        { std::make_pair(175, false), std::make_pair(176, true), std::make_pair(0, false) }) {
        item("mapWindowPane")->setProperty("unusedWidth", UnusedWidth);
        EXPECT_EQ(m_Client.m_pSidebarManager->canOpenSidebar(), CanOpen) << UnusedWidth;
    }

    // The last round left canOpenSidebar() false, and the sidebar opens all the same: the manager
    // answers the question about the width but does not enforce it in this call.
    m_Client.m_pSidebarManager->openAdditionalSidebar(QStringLiteral("left"));

    ASSERT_EQ(Number.count(), 1);
    EXPECT_EQ(Number.at(0).at(0).value<size_t>(), 2U);
}

TEST_F(SidebarAssemblyTest, ThePlayersCreatureMakesEverySidebarCheckItsBounds)
{
    // A new session falls back to one right sidebar; the player opens another before entering the world.
    const auto pSession = std::make_shared<clienttest::TFakeGameSession>(std::make_shared<testsupport::TManualClock>());
    m_Client.changePrimaryGameSession(pSession);
    m_Client.m_pSidebarManager->openAdditionalSidebar(QStringLiteral("left"));
    // A QSignalSpy can be neither copied nor moved, hence the pointers. The spies are made after
    // both sidebars are open, as a session change or a later sidebar would leave one unwatched.
    std::vector<std::unique_ptr<QSignalSpy>> Checks;
    for (const auto& Entry : m_Client.m_pSidebarManager->sidebars()) {
        Checks.push_back(
            std::make_unique<QSignalSpy>(Entry.second.get(), &zarno::gamewindow::TSidebarController::checkBounds));
    }

    // No event loop runs between this line and the counts, so the signal has to reach the sidebars
    // directly.
    Q_EMIT pSession->playerCreatureAddedToCreatureStorage({});

    ASSERT_EQ(Checks.size(), 2U);
    for (const auto& pCheck : Checks) {
        EXPECT_EQ(pCheck->count(), 1);
    }
    // Takes the fake session off the client while the whole fixture still stands.
    m_Client.changePrimaryGameSession(nullptr);
}

TEST_F(SidebarAssemblyTest, WindowPlacementPausesTheBoundsCheckOfEverySidebar)
{
    m_Client.m_pSidebarManager->openAdditionalSidebar(QStringLiteral("right"));
    // A timer is an object but not an item, so the search for items does not find it. findChild()
    // goes through all levels of the object tree and gives null for an unknown name, which is why
    // the callers assert the pointer first.
    const auto timerOf = [](const zarno::gamewindow::TSidebarController& Sidebar, const char* pName) {
        return Sidebar.sidebarQuickItem()->findChild<QObject*>(QLatin1String(pName));
    };
    ASSERT_EQ(m_Client.m_pSidebarManager->sidebars().size(), 2U);

    m_Client.setSidebarsTriggerCheckBoundsEnabled(false);

    for (const auto& Entry : m_Client.m_pSidebarManager->sidebars()) {
        QObject* pCheck = timerOf(*Entry.second, "boundsCheckTimer");
        ASSERT_NE(pCheck, nullptr);
        EXPECT_FALSE(Entry.second->sidebarQuickItem()->property("triggerCheckBoundsEnabled").toBool());
        // Sends the request by hand that would otherwise start the timer; with the trigger
        // switched off it has to come to nothing.
        Q_EMIT Entry.second->checkBounds();
        EXPECT_FALSE(pCheck->property("running").toBool()) << "a check while the window is placed";
    }

    // Switched on again, the checks come back 50 ms later.
    m_Client.setSidebarsTriggerCheckBoundsEnabled(true);

    for (const auto& Entry : m_Client.m_pSidebarManager->sidebars()) {
        QObject* pResume = timerOf(*Entry.second, "boundsCheckResumeTimer");
        ASSERT_NE(pResume, nullptr);
        // No event loop has run since the switch, so the 50 ms cannot have passed: the resume
        // timer is still running and the check itself has not begun.
        EXPECT_TRUE(pResume->property("running").toBool());
        EXPECT_EQ(pResume->property("interval").toInt(), 50);
        EXPECT_FALSE(timerOf(*Entry.second, "boundsCheckTimer")->property("running").toBool());
    }
}

TEST_F(SidebarAssemblyTest, AToggleThroughTheRouterOpensTheWidgetBesideThePanelsAndLightsItsButton)
{
    using zarno::gamewindow::EWidgetType;
    const auto* pButtonBar = m_Client.m_pSidebarPanelsManager->buttonBarController();
    QSignalSpy Visible(m_Client.m_pSidebarWidgetsManager.get(), &zarno::gamewindow::TSidebarWidgetsManager::widgetVisible);
    QSignalSpy Hidden(m_Client.m_pSidebarWidgetsManager.get(), &zarno::gamewindow::TSidebarWidgetsManager::widgetHidden);
    QQuickItem* pLowerPane = m_Client.m_pSidebarManager->sidebars().at(0)->lowerPane();
    // Counts the direct children of the lower pane that carry a widget controller. Other children
    // lack the property, which reads as an invalid value and so as null.
    const auto widgetItems = [pLowerPane] {
        // childItems() returns a new list with each call; the local copy makes begin() and end()
        // belong to the same one.
        const QList<QQuickItem*> Children = pLowerPane->childItems();
        return std::count_if(Children.begin(), Children.end(),
            [](const QQuickItem* pChild) { return pChild->property("widgetController").value<QObject*>() != nullptr; });
    };
    ASSERT_EQ(widgetItems(), 0);

    // Published as an action on the client instead of calling the widgets manager, so the way
    // through the router is tested too.
    Q_EMIT m_Client.publishGameAction(std::make_shared<zarno::input::TGameActionToggleWidget>(EWidgetType::SKILLS));

    ASSERT_EQ(Visible.count(), 1);
    EXPECT_EQ(Visible.at(0).at(0).value<EWidgetType>(), EWidgetType::SKILLS);
    EXPECT_EQ(widgetItems(), 1);
    EXPECT_TRUE(pButtonBar->skillWidgetVisible());

    // A new session closes the movable widgets; the button follows.
    m_Client.changePrimaryGameSession(nullptr);
    // At least one, because the session change may hide more than this widget; the first to be
    // reported must be the one opened above.
    EXPECT_GE(Hidden.count(), 1);
    EXPECT_EQ(Hidden.at(0).at(0).value<EWidgetType>(), EWidgetType::SKILLS);
    EXPECT_FALSE(pButtonBar->skillWidgetVisible());
}

} // namespace
