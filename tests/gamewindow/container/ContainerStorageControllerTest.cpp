/*
 * Checks how the storage controller keeps a widget controller for each open container and puts it
 * into a sidebar. Opening and closing containers in the session's storage creates and removes
 * widgets at once, whereas automatic placement is queued and needs turns of the event loop. The
 * end of the login ramp-up divides the behaviour: before it new containers wait for an explicit
 * move, after it they are placed on their own. Saved sizes live in the session's sidebar options
 * and go when their container does.
 */
#include "TSidebarStorageTestSession.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/widgets/TSidebarOptions.h"
#include "config/widgets/TSidebarWidgetOptions.h"
#include "container/TContainer.h"
#include "gamewindow/sidebars/ESidebarPosition.h"
#include "gamewindow/container/TContainerController.h"
#include "gamewindow/container/TContainerStorageController.h"
#include "gamewindow/sidebars/TSidebarManager.h"
#include "client/RegisterQmlTypes.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/objects/TGameActionOpenContainerInSpecificSidebar.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <vector>

using namespace zarno::gamewindow;

namespace {

// Container widgets in the real sidebars of a bare window, for a session whose container storage the test fills.
class ContainerStorageControllerTest : public ::testing::Test
{
protected:
    // Type registration is process-wide, so it is done once for the suite and before any test
    // creates its engine.
    static void SetUpTestSuite()
    {
        zarno::qmlcomponents::registerQmlTypes();
    }

    void SetUp() override
    {
        m_Window.resize(900, 700);
        for (QQuickItem* pItem : { &m_RightPlaceholder, &m_RightManager, &m_LeftPlaceholder, &m_LeftManager }) {
            pItem->setParentItem(m_Window.contentItem());
            pItem->setHeight(700);
        }
        m_pSidebarManager = std::make_shared<TSidebarManager>(
            &m_Engine, &m_RightPlaceholder, &m_RightManager, &m_LeftPlaceholder, &m_LeftManager);
        // The tests move widgets into sidebars 0 and 1, so there has to be more than one.
        m_pSidebarManager->setNumberOfSidebars(ESidebarPosition::RIGHT, 2);
        // The character configuration is given before the controller gets the session, so it is
        // already there when the controller connects.
        m_pSession->giveCharacterConfiguration();
        m_pController = std::make_unique<TContainerStorageController>(
            m_pSidebarManager, nullptr, nullptr, m_Window.contentItem());
        m_pController->setGameSession(m_pSession);
    }

    void openContainer(quint8 ContainerId)
    {
        // Only the id is set and all other properties keep their defaults. Opening an id that is
        // already in the storage replaces it, which the last test uses as a reopening by the
        // server.
        m_pSession->pContainerStorage->addOrReplaceContainer(
            std::make_shared<zarno::container::TContainer>(zarno::container::TContainer::TProperties { ContainerId }));
    }
    void closeContainer(quint8 ContainerId) { m_pSession->pContainerStorage->removeContainer(ContainerId); }
    void moveInto(quint8 SidebarId, quint8 ContainerId)
    {
        m_pController->handleGameAction(
            std::make_shared<zarno::input::TGameActionOpenContainerInSpecificSidebar>(SidebarId, ContainerId));
    }
    std::shared_ptr<TContainerController> widgetOf(quint8 ContainerId) const
    {
        // Null means that there is no widget for the id. The lookup is repeated at each use, so a
        // removed widget is noticed at the next call.
        const auto& Widgets = m_pController->containerControllers();
        const auto Found = Widgets.find(ContainerId);
        return Found != Widgets.end() ? Found->second : nullptr;
    }
    // Lets the queued placements run, one per event-loop turn.
    static void runEventLoopTurns(int Turns)
    {
        for (int Turn = 0; Turn < Turns; ++Turn) {
            QCoreApplication::processEvents();
        }
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    QQuickItem m_RightPlaceholder;
    QQuickItem m_RightManager;
    QQuickItem m_LeftPlaceholder;
    QQuickItem m_LeftManager;
    std::shared_ptr<TSidebarManager> m_pSidebarManager;
    std::shared_ptr<gamewindowtest::TSidebarStorageTestSession> m_pSession
        = std::make_shared<gamewindowtest::TSidebarStorageTestSession>();
    // Declared last and so destroyed first, before the sidebar manager, the items and the engine
    // it works with.
    std::unique_ptr<TContainerStorageController> m_pController;
};

} // namespace

TEST_F(ContainerStorageControllerTest, BeforeTheRampUpContainersWaitUntilTheLayoutPutsThemIntoTheirSidebar)
{
    openContainer(2);
    // Three turns would be enough for one queued placement, so still having no sidebar shows that
    // none was queued.
    runEventLoopTurns(3);
    ASSERT_NE(widgetOf(2), nullptr);
    EXPECT_EQ(widgetOf(2)->sidebarId(), NoSidebarId);

    // An explicit move works before the ramp-up and takes effect within the call; no turn of the
    // event loop is needed.
    moveInto(1, 2);
    EXPECT_EQ(widgetOf(2)->sidebarId(), 1);
    moveInto(0, 2);
    EXPECT_EQ(widgetOf(2)->sidebarId(), 0);

    // A container without a widget gets one at once.
    moveInto(1, 5);
    ASSERT_NE(widgetOf(5), nullptr);
    EXPECT_EQ(widgetOf(5)->sidebarId(), 1);
}

TEST_F(ContainerStorageControllerTest, AfterTheRampUpNewContainersArePlacedInOpeningOrderUnlessPlacementIsOff)
{
    m_pSession->finishLoginRampUp();
    // The ids are opened as 6, 3, 9 and not in ascending order, so that opening order and id order
    // can be told apart.
    openContainer(6);
    openContainer(3);
    openContainer(9);
    // Closed while its placement is still waiting: the queue then holds an id without a widget,
    // which must be passed over without harm to the others.
    closeContainer(9);
    EXPECT_EQ(widgetOf(6)->sidebarId(), NoSidebarId);
    runEventLoopTurns(5);
    ASSERT_NE(widgetOf(6), nullptr);
    ASSERT_NE(widgetOf(3), nullptr);
    EXPECT_EQ(widgetOf(9), nullptr);
    EXPECT_TRUE(m_pSidebarManager->isValidSidebarId(widgetOf(6)->sidebarId()));
    EXPECT_TRUE(m_pSidebarManager->isValidSidebarId(widgetOf(3)->sidebarId()));
    // The two may end up in different sidebars, and the identifiers are compared only when they
    // share one. There 6 must have the lower one, as it was opened first.
    if (widgetOf(6)->sidebarId() == widgetOf(3)->sidebarId()) {
        EXPECT_LT(widgetOf(6)->identifier(), widgetOf(3)->identifier());
    }

    m_pController->setAutomaticPlacementEnabled(false);
    openContainer(4);
    runEventLoopTurns(3);
    // With placement off the container still gets its widget; it just stays outside the sidebars
    // until it is queued by hand below.
    EXPECT_EQ(widgetOf(4)->sidebarId(), NoSidebarId);

    m_pController->setAutomaticPlacementEnabled(true);
    m_pController->queueContainerForPlacement(4);
    runEventLoopTurns(3);
    EXPECT_TRUE(m_pSidebarManager->isValidSidebarId(widgetOf(4)->sidebarId()));
}

TEST_F(ContainerStorageControllerTest, AClosedContainerLeavesWithItsSavedSizeAndIsAnnouncedOnce)
{
    openContainer(2);
    moveInto(0, 2);
    widgetOf(2)->saveWidgetOptions();
    // Confirms that there is an entry to lose before the container is closed.
    ASSERT_EQ(m_pSession->pSidebarOptions->getContainersOptions().count(2), 1U);
    QSignalSpy Removed(m_pController.get(), &TContainerStorageController::containerRemovedFromStorage);

    closeContainer(2);
    EXPECT_EQ(widgetOf(2), nullptr);
    EXPECT_EQ(Removed.count(), 1);
    EXPECT_EQ(m_pSession->pSidebarOptions->getContainersOptions().count(2), 0U);
    // The id is no longer in the storage, so a second close must not announce anything: the count
    // stays at 1.
    closeContainer(2);
    EXPECT_EQ(Removed.count(), 1);
}

TEST_F(ContainerStorageControllerTest, TheRampUpDropsRestoredWidgetsOfContainersTheServerDidNotReopen)
{
    openContainer(1);
    moveInto(0, 1);
    // Container 7 gets a widget by the move alone and is never opened in the storage, which is the
    // state of a widget restored from a saved layout. Container 1 is in both and has to survive.
    moveInto(1, 7);
    zarno::config::TContainersOptions Saved;
    Saved[7].contentHeight = 90;
    m_pSession->pSidebarOptions->setContainersOptions(Saved);

    m_pSession->finishLoginRampUp();
    EXPECT_NE(widgetOf(1), nullptr);
    EXPECT_EQ(widgetOf(7), nullptr);
    EXPECT_EQ(m_pSession->pSidebarOptions->getContainersOptions().count(7), 0U);
}

TEST_F(ContainerStorageControllerTest, ASavedSizeComesBackForAContainerReopenedUnderItsId)
{
    zarno::config::TContainersOptions Saved;
    Saved[3].contentHeight = 111;
    Saved[3].contentMaximized = false;
    // The sizes are stored before the container is opened, because the new widget picks them up
    // when it is created.
    m_pSession->pSidebarOptions->setContainersOptions(Saved);
    openContainer(3);
    EXPECT_FALSE(widgetOf(3)->isMaximized());

    // Container 3 is still in the storage here; taking the session away has to remove the widgets
    // all the same.
    m_pController->setGameSession(nullptr);
    EXPECT_TRUE(m_pController->containerControllers().empty());
}

TEST_F(ContainerStorageControllerTest, ClosingEveryContainerAtOnceRemovesEachWidget)
{
    openContainer(0);
    openContainer(4);
    QSignalSpy Removed(m_pController.get(), &TContainerStorageController::containerRemovedFromStorage);
    // One call on the storage, but the removal is announced per container, hence two signals. Id 0
    // is among them as an ordinary id.
    m_pSession->pContainerStorage->removeAllContainers();
    EXPECT_TRUE(m_pController->containerControllers().empty());
    EXPECT_EQ(Removed.count(), 2);
}

TEST_F(ContainerStorageControllerTest, OnlyANewlyOpenedContainerScrollsItsWidgetToTheTop)
{
    openContainer(2);
    ASSERT_NE(widgetOf(2), nullptr);
    auto* pView = widgetOf(2)->widgetQuickItem()->findChild<QQuickItem*>(QStringLiteral("containerSlots"));
    ASSERT_NE(pView, nullptr);
    // Sets the position and reads it back. If the view did not accept 40, the later check for 0
    // would pass without any scrolling to the top.
    const auto scrolledDown = [pView] {
        pView->setProperty("contentY", 40);
        return pView->property("contentY").toInt() == 40;
    };

    ASSERT_TRUE(scrolledDown());
    Q_EMIT m_pSession->getCharacterConfigurationManager()->configurationChangedFromUserInput();
    EXPECT_EQ(pView->property("contentY").toInt(), 40) << "an options change keeps the place";

    // The server opens the container again under the same id.
    openContainer(2);
    // The view found before the reopening is still the one in use: the widget is kept and only its
    // position goes from 40 back to 0.
    EXPECT_EQ(pView->property("contentY").toInt(), 0);
}
