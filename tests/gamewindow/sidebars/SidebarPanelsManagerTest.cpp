/*
 * Drives a real TSidebarPanelsManager against a real TSidebarManager and window, and checks which
 * order the five panels take and what is saved of it. Each test starts with freshly built panels
 * and no session connected; connecting a session applies its saved order, while panel movements
 * flow back into its options once the sidebar has announced its configuration. That announcement
 * is delayed, so tests about saving must run the event loop before they look. Expected orders are
 * written as positions in one fixed panel list.
 */
#include "TStatusTestSession.h"

#include "config/TClientOptions.h"
#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/sidebars/TButtonBarController.h"
#include "gamewindow/sidebars/TSidebarManager.h"
#include "gamewindow/sidebars/TSidebarPanelsManager.h"
#include "gamewindow/status/THitpointManabarController.h"
#include "gamewindow/status/TMinimapController.h"
#include "gamewindow/status/TPlayerInventoryAndStatusController.h"
#include "gamewindow/status/TPremiumPanelController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "client/RegisterQmlTypes.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <algorithm>
#include <memory>
#include <vector>

using zarno::gamewindow::TSidebarManager;
using zarno::gamewindow::TSidebarPanelControllerBase;
using zarno::gamewindow::TSidebarPanelsManager;

namespace {

class SidebarPanelsManagerTest : public ::testing::Test
{
protected:
    // Runs once before the first test, because the QML types have to be known before an engine
    // loads components that use them.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override
    {
        // setParentItem only sets the visual parent. The items remain members of the fixture,
        // which is why they are declared after the window and so are destroyed before it.
        for (QQuickItem* pItem : { &m_RightPlaceholder, &m_RightButtons, &m_LeftPlaceholder, &m_LeftButtons }) {
            pItem->setParentItem(m_Window.contentItem());
        }
        m_RightPlaceholder.setHeight(768);
        m_LeftPlaceholder.setHeight(768);
        m_pSidebarManager = std::make_shared<TSidebarManager>(
            &m_Engine, &m_RightPlaceholder, &m_RightButtons, &m_LeftPlaceholder, &m_LeftButtons);
        m_pPanels = createPanelsManager(m_pSidebarManager);
    }

    void TearDown() override
    {
        // The panels go first, while the sidebar and window they were placed in still exist. A
        // test may already have reset them; resetting an empty pointer does nothing.
        m_pPanels.reset();
        m_pSidebarManager.reset();
    }

    // Takes the sidebar manager as a parameter instead of using the member, so that a test can
    // also pass null.
    std::unique_ptr<TSidebarPanelsManager> createPanelsManager(const std::shared_ptr<TSidebarManager>& pSidebarManager)
    {
        return std::make_unique<TSidebarPanelsManager>(
            pSidebarManager, m_pOptions, m_pMouseInputToGameActionMapper, m_Window.contentItem(), &m_Engine, nullptr);
    }

    // The panels in the order the sidebar shows them: by their identifier.
    std::vector<TSidebarPanelControllerBase*> shownOrder() const
    {
        std::vector<TSidebarPanelControllerBase*> Panels = allPanels();
        std::sort(Panels.begin(), Panels.end(),
            [](const auto* pLeft, const auto* pRight) { return pLeft->identifier() < pRight->identifier(); });
        return Panels;
    }

    // The position in this list is the panel number used in all expectations: 0 minimap, 1
    // inventory, 2 hitpoints, 3 buttons, 4 premium. Reordering the list would change the meaning
    // of every expected order.
    std::vector<TSidebarPanelControllerBase*> allPanels() const
    {
        return { m_pPanels->minimapController(), m_pPanels->inventoryAndStatusController(),
            m_pPanels->hitpointManabarController(), m_pPanels->buttonBarController(),
            m_pPanels->premiumPanelController() };
    }

    // Translates panel numbers into controllers, so { 3, 0 } gives the button bar followed by the
    // minimap. A number above 4 makes at() throw.
    std::vector<TSidebarPanelControllerBase*> panels(const std::vector<int>& Order) const
    {
        const std::vector<TSidebarPanelControllerBase*> All = allPanels();
        std::vector<TSidebarPanelControllerBase*> Result;
        for (const int Panel : Order) {
            Result.push_back(All.at(static_cast<size_t>(Panel)));
        }
        return Result;
    }

    // Reads the order from the serialised options, so tests see the names that would be stored. A
    // missing key gives an undefined value, which equals no array.
    QJsonValue savedPanelsOrder() const
    {
        return m_pSession->pSidebarOptions->toJson()
            .value(QStringLiteral("sidebarPanelsMangerOptions"))
            .toObject()
            .value(QStringLiteral("panelsOrder"));
    }

    // Goes through fromJson, so the names take the same path as a stored configuration. The keys
    // must be spelled exactly as in savedPanelsOrder().
    void loadSavedPanelsOrder(const QJsonArray& Names)
    {
        m_pSession->pSidebarOptions->fromJson(QJsonObject { { QStringLiteral("sidebarPanelsMangerOptions"),
            QJsonObject { { QStringLiteral("panelsOrder"), Names } } } });
    }

    // The sidebar announces its panel configuration 100 ms after the last change.
    void waitForPanelConfiguration()
    {
        // The spy only sees signals sent after its creation, so an announcement must still be
        // pending here. A failed assertion leaves just this helper; callers therefore wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(QSignalSpy(m_pSidebarManager.get(), &TSidebarManager::panelConfigurationChanged).wait(2000));
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    QQuickItem m_RightPlaceholder;
    QQuickItem m_RightButtons;
    QQuickItem m_LeftPlaceholder;
    QQuickItem m_LeftButtons;
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionMapper
        = std::make_shared<zarno::input::TMouseInputToGameActionMapper>();
    std::shared_ptr<gamewindowtest::TStatusTestSession> m_pSession
        = std::make_shared<gamewindowtest::TStatusTestSession>();
    std::shared_ptr<TSidebarManager> m_pSidebarManager;
    std::unique_ptr<TSidebarPanelsManager> m_pPanels;
};

TEST_F(SidebarPanelsManagerTest, PanelsLandInTheFirstSidebarInConstructionOrder)
{
    const std::vector<TSidebarPanelControllerBase*> Expected = panels({ 0, 1, 2, 3, 4 });
    EXPECT_EQ(shownOrder(), Expected);
    for (size_t Index = 0; Index < Expected.size(); ++Index) {
        // Identifiers count from 1: the minimap at index 0 has 1, the premium panel at index 4 has
        // 5.
        EXPECT_EQ(Expected[Index]->identifier(), static_cast<int>(Index) + 1);
        ASSERT_NE(Expected[Index]->panelQuickItem(), nullptr);
        EXPECT_EQ(Expected[Index]->panelQuickItem()->parentItem()->objectName(), QStringLiteral("sidebarUpperPane"));
    }
}

TEST_F(SidebarPanelsManagerTest, SavedOrderIsAppliedForEachNewSession)
{
    struct TCase
    {
        const char* Name;
        QJsonArray SavedNames;
        // When this is empty, SavedNames is loaded instead. Numbers allow entries that are
        // repeated or out of range.
        QList<uint32_t> SavedValues;
        std::vector<int> Shown;
    };
    // Saved panels come first and the remaining ones follow in their default order. With { 7, 1, 4
    // }, 7 and 4 are ignored, leaving 1 in front of 0, 2, 3; the premium panel stays last even
    // though 4 is its position in allPanels().
    const std::vector<TCase> Cases {
        { "two names", { QStringLiteral("buttons"), QStringLiteral("minimap") }, {}, { 3, 0, 1, 2, 4 } },
        { "nothing saved", {}, {}, { 0, 1, 2, 3, 4 } },
        { "unknown names dropped", { QStringLiteral("radar"), QStringLiteral("hitpointManabar") }, {},
            { 2, 0, 1, 3, 4 } },
        { "repeated panel", {}, { 2, 2, 0 }, { 2, 0, 1, 3, 4 } },
        { "values out of range", {}, { 7, 1, 4 }, { 1, 0, 2, 3, 4 } },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // Disconnects before the session is replaced, so each case starts without the previous
        // options.
        m_pPanels->connectToGameSession(nullptr);
        m_pSession = std::make_shared<gamewindowtest::TStatusTestSession>();
        if (Case.SavedValues.isEmpty()) {
            loadSavedPanelsOrder(Case.SavedNames);
        } else {
            m_pSession->pSidebarOptions->setSidebarPanelsManagerOptions(Case.SavedValues);
        }

        // The options are filled beforehand, and the order is expected as soon as this call
        // returns, without waiting.
        m_pPanels->connectToGameSession(m_pSession);

        EXPECT_EQ(shownOrder(), panels(Case.Shown));
    }
}

TEST_F(SidebarPanelsManagerTest, SwappedPanelsAreSavedAsFourNamesAfterTheSidebarSettles)
{
    m_pPanels->connectToGameSession(m_pSession);
    // Lets the announcement caused by setup and connecting pass first. Otherwise the later wait
    // could end on it instead of on the swap.
    ASSERT_NO_FATAL_FAILURE(waitForPanelConfiguration());
    QSignalSpy Saved(
        m_pSession->pSidebarOptions.get(), &zarno::config::TSidebarOptions::sidebarPanelsManagerOptionsChanged);

    // The user drags the minimap below the inventory: the two items swap their rows.
    QQuickItem* pMinimap = m_pPanels->minimapController()->panelQuickItem();
    QQuickItem* pInventory = m_pPanels->inventoryAndStatusController()->panelQuickItem();
    // Copied before the minimap's row is overwritten, or both items would end up with the same
    // row.
    const QVariant MinimapRow = pMinimap->property("identifier");
    pMinimap->setProperty("identifier", pInventory->property("identifier"));
    pInventory->setProperty("identifier", MinimapRow);
    QMetaObject::invokeMethod(pMinimap, "positionInSidebarChanged");
    // Nothing may be saved yet, as the change is only written after the delayed announcement.
    EXPECT_EQ(Saved.count(), 0);

    ASSERT_NO_FATAL_FAILURE(waitForPanelConfiguration());

    EXPECT_EQ(Saved.count(), 1);
    EXPECT_EQ(savedPanelsOrder(),
        QJsonArray({ QStringLiteral("inventoryStatus"), QStringLiteral("minimap"), QStringLiteral("hitpointManabar"),
            QStringLiteral("buttons") }));
    // The saved order comes back as a change and puts the panels into the same order, the premium panel last.
    EXPECT_EQ(shownOrder(), panels({ 1, 0, 2, 3, 4 }));
}

TEST_F(SidebarPanelsManagerTest, SameSavedOrderInANewSessionChangesNothingVisible)
{
    loadSavedPanelsOrder({ QStringLiteral("hitpointManabar"), QStringLiteral("buttons") });
    m_pPanels->connectToGameSession(m_pSession);
    ASSERT_NO_FATAL_FAILURE(waitForPanelConfiguration());
    const std::vector<TSidebarPanelControllerBase*> Before = shownOrder();
    const QJsonValue SavedBefore = savedPanelsOrder();

    m_pPanels->connectToGameSession(m_pSession);

    EXPECT_EQ(shownOrder(), Before);
    EXPECT_EQ(savedPanelsOrder(), SavedBefore);
    // Comparing with Before alone would also pass if the saved order had never been applied; this
    // pins the actual result.
    EXPECT_EQ(shownOrder(), panels({ 2, 3, 0, 1, 4 }));
}

TEST_F(SidebarPanelsManagerTest, SessionEndReleasesTheCharactersOptions)
{
    m_pPanels->connectToGameSession(m_pSession);
    m_pPanels->connectToGameSession(nullptr);
    const std::vector<TSidebarPanelControllerBase*> Before = shownOrder();

    // Tests both directions after the disconnect: changed options must not move the panels, and a
    // moved panel must not overwrite the options.
    m_pSession->pSidebarOptions->setSidebarPanelsManagerOptions({ 3, 2, 1, 0 });
    QMetaObject::invokeMethod(m_pPanels->minimapController()->panelQuickItem(), "positionInSidebarChanged");
    ASSERT_NO_FATAL_FAILURE(waitForPanelConfiguration());

    EXPECT_EQ(shownOrder(), Before);
    EXPECT_EQ(m_pSession->pSidebarOptions->getSidebarPanelsManagerOptions(), QList<uint32_t>({ 3, 2, 1, 0 }));
}

TEST_F(SidebarPanelsManagerTest, WithoutSidebarManagerPanelsExistButArePlacedNowhere)
{
    m_pPanels.reset();
    m_pPanels = createPanelsManager(nullptr);

    loadSavedPanelsOrder({ QStringLiteral("buttons") });
    m_pPanels->connectToGameSession(m_pSession);
    // Also changes the options while connected, so both the initial order and a later change are
    // handled without a sidebar.
    m_pSession->pSidebarOptions->setSidebarPanelsManagerOptions({ 2, 1 });

    for (const TSidebarPanelControllerBase* pPanel : allPanels()) {
        ASSERT_NE(pPanel->panelQuickItem(), nullptr);
        EXPECT_EQ(pPanel->panelQuickItem()->parentItem(), nullptr);
    }
    EXPECT_EQ(m_pSession->pSidebarOptions->getSidebarPanelsManagerOptions(), QList<uint32_t>({ 2, 1 }));
}

TEST_F(SidebarPanelsManagerTest, DestructionTakesThePanelItemsOutOfTheSidebar)
{
    // A QPointer becomes null when its object is destroyed, so the check proves deletion, not just
    // removal from the sidebar. No event loop runs in between, so deferred deletion would fail.
    std::vector<QPointer<QQuickItem>> Items;
    for (const TSidebarPanelControllerBase* pPanel : allPanels()) {
        Items.emplace_back(pPanel->panelQuickItem());
    }

    m_pPanels.reset();

    for (const QPointer<QQuickItem>& pItem : Items) {
        EXPECT_TRUE(pItem.isNull());
    }
}

TEST_F(SidebarPanelsManagerTest, ActionsReachTheButtonBar)
{
    m_pPanels->handleGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
        zarno::input::GAMEACTION_HighlightRewardWallButton));
    EXPECT_TRUE(m_pPanels->buttonBarController()->highlightRewardWallButton());

    m_pPanels->handleGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
        zarno::input::GAMEACTION_StopHighlightingRewardWallButton));
    EXPECT_FALSE(m_pPanels->buttonBarController()->highlightRewardWallButton());
}

TEST_F(SidebarPanelsManagerTest, PremiumPanelVisibilityIsPassedOn)
{
    QSignalSpy Visibility(m_pPanels.get(), &TSidebarPanelsManager::premiumPanelIsVisibleChanged);

    m_pPanels->premiumPanelController()->showPanel();

    // Stops the test if nothing was emitted, since at(0) below needs a recorded signal; its first
    // argument is the new visibility.
    ASSERT_EQ(Visibility.count(), 1);
    EXPECT_TRUE(Visibility.at(0).at(0).toBool());
}

} // namespace
