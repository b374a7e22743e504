/*
 * Opens, closes and converts battle lists through game actions against real sidebars, and checks
 * three results: the open controllers, the saved options and the signals. The fixture wires a
 * storage to a sidebar manager, a premium storage and a session, and records each published
 * action. An open list saves its options under its own id, while a closed primary list keeps them
 * under 254. A list closed by toggling goes later, from the event loop, while closeAllBattleLists
 * and a session change remove lists at once, so tests of the first kind have to wait for a signal.
 */
#include "TSidebarStorageTestSession.h"

#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/sidebars/ESidebarPosition.h"
#include "gamewindow/sidebars/EWidgetType.h"
#include "gamewindow/sidebars/TBattleListController.h"
#include "gamewindow/sidebars/TBattleListControllerStorage.h"
#include "gamewindow/sidebars/TSidebarManager.h"
#include "client/RegisterQmlTypes.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"
#include "gameactions/actions/client/TGameActionToggleWidget.h"
#include "gameactions/actions/player/TGameActionMakeBattleListPrimary.h"
#include "gameactions/actions/player/TGameActionOpenSecondaryBattleListInSpecificSidebar.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <algorithm>

#include <vector>

using namespace zarno::gamewindow;

namespace {

using TActionPointer = std::shared_ptr<zarno::input::IGameAction>;

// Battle lists in the real sidebars of a bare window, for a session whose character options the test reads.
class BattleListStorageTest : public ::testing::Test
{
protected:
    // The QML types have to be known before an engine creates items from them, and one
    // registration serves the whole suite.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override { build(); }

    // A fresh sidebar manager, session and storage; the table test starts each case from here.
    void build()
    {
        // The old storage goes first, while the session and sidebar manager it was connected to
        // still exist, and before the recorded actions are cleared. Anything it publishes while
        // going is thus not taken for a result of the new one.
        m_pStorage.reset();
        m_Published.clear();
        // A new session also means new sidebar options, so no saved list carries over into the
        // next table case.
        m_pSession = std::make_shared<gamewindowtest::TSidebarStorageTestSession>(m_pClock);
        m_Window.resize(900, 700);
        // The manager gets these items by pointer and does its layout in them, so they need a
        // place in the window and a height first.
        for (QQuickItem* pItem : { &m_RightPlaceholder, &m_RightManager, &m_LeftPlaceholder, &m_LeftManager }) {
            pItem->setParentItem(m_Window.contentItem());
            pItem->setHeight(700);
        }
        m_pSidebarManager = std::make_shared<TSidebarManager>(
            &m_Engine, &m_RightPlaceholder, &m_RightManager, &m_LeftPlaceholder, &m_LeftManager);
        // Comes before the storage is connected below, so that the session already has its
        // character options at that moment.
        m_pSession->giveCharacterConfiguration();
        m_pStorage = std::make_unique<TBattleListControllerStorage>(m_pSidebarManager, nullptr, m_Window.contentItem());
        // Connected before the session is, so actions published during the connection would be
        // recorded too.
        QObject::connect(m_pStorage.get(), &TBattleListControllerStorage::publishGameAction,
            [this](TActionPointer pAction) { m_Published.push_back(pAction); });
        m_pStorage->setPremiumTimeStorage(m_pPremium);
        m_pStorage->connectToGameSession(m_pSession);
    }

    // Passes 0 as the second value, and may be called in the middle of a test: lists opened with
    // premium stay open while a later opening is judged without it.
    void setPremium(bool Premium) { m_pPremium->setPremiumTime(Premium, 0); }
    void act(const TActionPointer& pAction) { m_pStorage->handleGameAction(pAction); }
    // Opens the primary list when it is closed and requests its closing when it is open. Tests
    // pass 255 where the sidebar does not matter to them.
    void togglePrimary(quint8 Sidebar = 255)
    {
        act(std::make_shared<zarno::input::TGameActionToggleWidget>(BATTLE_LIST, Sidebar));
    }
    // The name covers one exception: id 254 asks for the primary list, which then opens under a
    // normal id such as 0 and needs no premium.
    void openSecondary(quint8 Sidebar, quint8 BattleListId)
    {
        act(std::make_shared<zarno::input::TGameActionOpenSecondaryBattleListInSpecificSidebar>(Sidebar, BattleListId));
    }
    // The expected lists in the tests are written in ascending id order, as the storage's
    // container gives them.
    std::vector<int> openIds() const
    {
        std::vector<int> Ids;
        for (const auto& Entry : m_pStorage->battleListControllers()) {
            Ids.push_back(Entry.first);
        }
        return Ids;
    }
    // Looks at the last published action alone. Null means that nothing was published or that the
    // last action is no status line.
    const zarno::input::TGameActionSetStatusLine* lastStatusLine() const
    {
        return m_Published.empty()
            ? nullptr
            : dynamic_cast<const zarno::input::TGameActionSetStatusLine*>(m_Published.back().get());
    }
    // Goes through the current session on each call, so after build() it reads the new session's
    // options. A reference kept across build() would belong to the old ones.
    const zarno::config::TBattleListsOptions& savedLists() const
    {
        return m_pSession->pSidebarOptions->getBattleListsOptions();
    }

    // Members are destroyed from the bottom up. The storage and the sidebar manager therefore go
    // before the items, the window and the engine, to which they hold plain pointers.
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    QQuickItem m_RightPlaceholder;
    QQuickItem m_RightManager;
    QQuickItem m_LeftPlaceholder;
    QQuickItem m_LeftManager;
    std::shared_ptr<TSidebarManager> m_pSidebarManager;
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremium
        = std::make_shared<zarno::game::TPremiumTimeStorage>(m_pClock);
    std::shared_ptr<gamewindowtest::TSidebarStorageTestSession> m_pSession
        = std::make_shared<gamewindowtest::TSidebarStorageTestSession>(m_pClock);
    std::unique_ptr<TBattleListControllerStorage> m_pStorage;
    std::vector<TActionPointer> m_Published;
};

struct TOpeningCase
{
    const char* pName;
    // Applies to the opening under test. The lists counted by AlreadyOpen are opened with premium
    // in any case.
    bool Premium;
    int AlreadyOpen;
    int WidgetType; // 1 or 2 toggles; otherwise the open-by-id action with BattleListId
    int BattleListId;
    // The complete set of open ids after a success, including those opened beforehand. It is not
    // compared when a status line is expected.
    std::vector<int> ExpectedIds;
    // Null means that the opening has to succeed; otherwise the message id of the refusal.
    const char* pExpectedStatus;
    QColor ExpectedColour;
};

} // namespace

TEST_F(BattleListStorageTest, OpeningFollowsTheLimitThePremiumRuleAndTheIdChoice)
{
    const QColor Grey(0xF0, 0xF0, 0xF0);
    const QColor Blue(24, 114, 195);
    // An id is kept when it is free and below 20. With 0, 1 and 2 open, a wish for 1 gives 3; with
    // 0 and 1 open, a wish for 20 gives 2. The limit is 20 lists, and a refused party view has a
    // message of its own.
    const std::vector<TOpeningCase> Cases = {
        { "primary without premium", false, 0, BATTLE_LIST, 0, { 0 }, nullptr, {} },
        { "254 asks for the primary", false, 0, 0, 254, { 0 }, nullptr, {} },
        { "secondary without premium", false, 0, 0, 3, {}, "battlelist_need_premium", Blue },
        { "party view without premium", false, 0, PARTY_BATTLE_LIST, 0, {}, "battlelist_need_premium", Blue },
        { "a free wanted id is kept", true, 0, 0, 7, { 7 }, nullptr, {} },
        { "a taken id gives the lowest free one", true, 3, 0, 1, { 0, 1, 2, 3 }, nullptr, {} },
        { "an id of 20 or more gives the lowest free one", true, 2, 0, 20, { 0, 1, 2 }, nullptr, {} },
        { "a 21st list", true, 20, BATTLE_LIST, 0, {}, "battlelist_can_not_open_more", Grey },
        { "a 21st party view", true, 20, PARTY_BATTLE_LIST, 0, {}, "battlelist_party_can_not_open_more", Grey },
    };
    for (const TOpeningCase& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        build();
        setPremium(true);
        // Opens ids 0 to AlreadyOpen - 1 as secondary lists. None of them is primary, so the
        // toggle in the 21st-list case tries to open one instead of closing one.
        for (int Id = 0; Id < Case.AlreadyOpen; ++Id) {
            openSecondary(255, quint8(Id));
        }
        const std::vector<int> Before = openIds();
        setPremium(Case.Premium);
        // Created after the preparation, so it counts signals of the opening under test alone. It
        // ends with the iteration, before the next build() replaces the storage it watches.
        QSignalSpy Visible(m_pStorage.get(), &TBattleListControllerStorage::widgetVisible);

        if (Case.WidgetType == BATTLE_LIST || Case.WidgetType == PARTY_BATTLE_LIST) {
            act(std::make_shared<zarno::input::TGameActionToggleWidget>(Case.WidgetType, 255));
        } else {
            openSecondary(255, quint8(Case.BattleListId));
        }

        // The difference to the ids from before shows that exactly one list was added, or none
        // after a refusal.
        std::vector<int> Opened;
        for (int Id : openIds()) {
            if (std::find(Before.begin(), Before.end(), Id) == Before.end()) {
                Opened.push_back(Id);
            }
        }
        if (Case.pExpectedStatus == nullptr) {
            EXPECT_EQ(lastStatusLine(), nullptr);
            EXPECT_EQ(Opened.size(), 1U);
            EXPECT_EQ(openIds(), Case.ExpectedIds);
            // The checks below are for refusals, where no list may open, no widget may be reported
            // visible and the status line has to explain why.
            continue;
        }
        EXPECT_TRUE(Opened.empty());
        EXPECT_EQ(Visible.count(), 0);
        ASSERT_NE(lastStatusLine(), nullptr);
        EXPECT_EQ(lastStatusLine()->text(), Case.pExpectedStatus);
        EXPECT_EQ(lastStatusLine()->color(), Case.ExpectedColour);
    }
}

TEST_F(BattleListStorageTest, APrimaryOrPartyListIsReportedAndARefusedSecondaryLeavesNoSavedOptions)
{
    QSignalSpy Visible(m_pStorage.get(), &TBattleListControllerStorage::widgetVisible);
    // No premium has been set yet. The primary list opens regardless, under id 0, and the
    // secondary one with id 4 is refused.
    openSecondary(255, 254);
    openSecondary(255, 4);
    ASSERT_EQ(openIds(), std::vector<int>({ 0 }));
    EXPECT_TRUE(m_pStorage->battleListControllers().at(0)->isPrimary());
    // The refusal must not leave an entry for a list that never opened. The entry under 254 is
    // gone as well, because the primary list is open and now saves under 0.
    EXPECT_EQ(savedLists().count(4), 0U);
    EXPECT_EQ(savedLists().count(254), 0U);

    setPremium(true);
    act(std::make_shared<zarno::input::TGameActionToggleWidget>(PARTY_BATTLE_LIST, 255));
    ASSERT_EQ(openIds(), std::vector<int>({ 0, 1 }));
    EXPECT_TRUE(m_pStorage->battleListControllers().at(1)->isPartyView());
    // Two reports for three requests: the refused list sent none.
    ASSERT_EQ(Visible.count(), 2);
    EXPECT_EQ(Visible.at(0).at(0).value<EWidgetType>(), BATTLE_LIST);
    EXPECT_EQ(Visible.at(1).at(0).value<EWidgetType>(), PARTY_BATTLE_LIST);
}

TEST_F(BattleListStorageTest, TogglingThePrimaryTwiceClosesItAndKeepsItsOptionsUnder254)
{
    QSignalSpy Removed(m_pStorage.get(), &TBattleListControllerStorage::battleListRemovedFromStorage);
    QSignalSpy Hidden(m_pStorage.get(), &TBattleListControllerStorage::widgetHidden);
    togglePrimary();
    ASSERT_EQ(openIds(), std::vector<int>({ 0 }));
    ASSERT_EQ(savedLists().count(0), 1U);
    EXPECT_TRUE(savedLists().at(0).isPrimary);

    togglePrimary();
    // The list goes once its own close request has returned.
    EXPECT_EQ(openIds(), std::vector<int>({ 0 }));
    // Running the event loop here lets the pending removal happen; the checks below would fail
    // without it.
    ASSERT_TRUE(Removed.wait(1000));
    EXPECT_TRUE(openIds().empty());
    ASSERT_EQ(Hidden.count(), 1);
    EXPECT_EQ(Hidden.at(0).at(0).value<EWidgetType>(), BATTLE_LIST);
    // The options move from 0 to 254, still marked primary, so the next opening can find them
    // although no list is open.
    EXPECT_EQ(savedLists().count(0), 0U);
    ASSERT_EQ(savedLists().count(254), 1U);
    EXPECT_TRUE(savedLists().at(254).isPrimary);
}

TEST_F(BattleListStorageTest, ClosingAllReportsThePrimaryAndThePartyViewAndNothingElse)
{
    setPremium(true);
    togglePrimary();
    // The secondary list is there to show that its closing is not reported, unlike that of the
    // other two.
    openSecondary(255, 5);
    act(std::make_shared<zarno::input::TGameActionToggleWidget>(PARTY_BATTLE_LIST, 255));
    ASSERT_EQ(openIds().size(), 3U);

    QSignalSpy Hidden(m_pStorage.get(), &TBattleListControllerStorage::widgetHidden);
    QSignalSpy Removed(m_pStorage.get(), &TBattleListControllerStorage::battleListRemovedFromStorage);
    m_pStorage->closeAllBattleLists(false);
    // No event loop is needed here, unlike after a toggle.
    EXPECT_TRUE(openIds().empty());
    ASSERT_EQ(Hidden.count(), 2);
    EXPECT_EQ(Hidden.at(0).at(0).value<EWidgetType>(), BATTLE_LIST);
    EXPECT_EQ(Hidden.at(1).at(0).value<EWidgetType>(), PARTY_BATTLE_LIST);
    // A second call finds nothing open and must not report the same widgets again. Closing all
    // lists also never sends battleListRemovedFromStorage, which belongs to the closing of a
    // single one.
    m_pStorage->closeAllBattleLists(false);
    EXPECT_EQ(Hidden.count(), 2);
    EXPECT_EQ(Removed.count(), 0);
}

TEST_F(BattleListStorageTest, OpenByIdGoesIntoTheNamedSidebarOrTheFirstWithRoom)
{
    // The sidebars come first, because an id that does not exist when a list is opened is replaced
    // by another sidebar, as id 7 is below.
    m_pSidebarManager->setNumberOfSidebars(ESidebarPosition::RIGHT, 2);
    m_pSidebarManager->setNumberOfSidebars(ESidebarPosition::LEFT, 1);
    setPremium(true);
    openSecondary(100, 254);
    openSecondary(1, 3);
    openSecondary(7, 4);
    const auto& Lists = m_pStorage->battleListControllers();
    ASSERT_EQ(openIds(), std::vector<int>({ 0, 3, 4 }));
    EXPECT_EQ(Lists.at(0)->sidebarId(), 100);
    EXPECT_EQ(Lists.at(3)->sidebarId(), 1);
    // No sidebar 7: another one takes it.
    EXPECT_TRUE(m_pSidebarManager->isValidSidebarId(Lists.at(4)->sidebarId()));
}

TEST_F(BattleListStorageTest, MakingAListPrimaryMarksExactlyThatSavedEntry)
{
    setPremium(true);
    togglePrimary();
    openSecondary(255, 3);
    // Both spies start after the two lists are open, so they count the change of primary alone.
    QSignalSpy Hidden(m_pStorage.get(), &TBattleListControllerStorage::widgetHidden);
    QSignalSpy Visible(m_pStorage.get(), &TBattleListControllerStorage::widgetVisible);

    act(std::make_shared<zarno::input::TGameActionMakeBattleListPrimary>(3));
    // The change is reported as one hidden and one visible widget although both lists stay open.
    EXPECT_EQ(Hidden.count(), 1);
    EXPECT_EQ(Visible.count(), 1);
    // Counting the marks catches an old primary that kept its flag, which a look at entry 3 alone
    // would miss.
    int Primaries = 0;
    for (const auto& Entry : savedLists()) {
        Primaries += Entry.second.isPrimary ? 1 : 0;
    }
    EXPECT_EQ(Primaries, 1);
    EXPECT_TRUE(savedLists().at(3).isPrimary);
    EXPECT_TRUE(m_pStorage->battleListControllers().at(3)->isPrimary());
    EXPECT_FALSE(m_pStorage->battleListControllers().at(0)->isPrimary());

    // A list that is not open cannot become primary; the primary stays.
    act(std::make_shared<zarno::input::TGameActionMakeBattleListPrimary>(9));
    EXPECT_TRUE(savedLists().at(3).isPrimary);
    // The count rises from 1 to 2: the request for list 9 changes no saved entry, but a visible
    // report is sent all the same.
    EXPECT_EQ(Visible.count(), 2);
    // The toggle now acts on list 3, the new primary. List 0 is an ordinary list by now and stays
    // open.
    togglePrimary();
    // The spy may be created after the toggle, because the removal waits for the event loop that
    // wait() runs.
    ASSERT_TRUE(QSignalSpy(m_pStorage.get(), &TBattleListControllerStorage::battleListRemovedFromStorage).wait(1000));
    EXPECT_EQ(openIds(), std::vector<int>({ 0 }));
}

TEST_F(BattleListStorageTest, AListIsMaximizedOnlyAfterTheLoginRampUpAndTheRampUpPrunesStaleOptions)
{
    setPremium(true);
    // A saved state that is folded. Whether the opened list is folded or maximized then tells if
    // the saved value was kept.
    zarno::config::TBattleListOptions Folded;
    Folded.contentMaximized = false;
    Folded.contentHeight = 120;
    m_pSession->pSidebarOptions->setBattleListOptions(2, Folded);
    m_pSession->pSidebarOptions->setBattleListOptions(6, Folded);
    openSecondary(255, 2);
    // During the login ramp-up a list is restored as it was saved, here folded.
    EXPECT_FALSE(m_pStorage->battleListControllers().at(2)->isMaximized());

    m_pSession->finishLoginRampUp();
    // Entry 2 belongs to an open list and stays, and 6 has no list and is removed. The entries 254
    // and 253 remain although no open list has those ids.
    EXPECT_EQ(savedLists().count(2), 1U);
    EXPECT_EQ(savedLists().count(6), 0U);
    EXPECT_EQ(savedLists().count(254), 1U);
    EXPECT_EQ(savedLists().count(253), 1U);

    m_pSession->pSidebarOptions->setBattleListOptions(8, Folded);
    openSecondary(255, 8);
    // After the ramp-up an opening counts as a fresh one, so the list is maximized in spite of its
    // folded options.
    EXPECT_TRUE(m_pStorage->battleListControllers().at(8)->isMaximized());
}

TEST_F(BattleListStorageTest, ANewSessionClosesTheListsWithTheirOptionsSaved)
{
    setPremium(true);
    openSecondary(255, 4);
    auto pList = m_pStorage->battleListControllers().at(4);
    // Changes a value from its state at opening, so the check below proves that the current state
    // is written when the session goes.
    pList->minimize();
    // Keeps the options of the session that is left, since the lists have to be saved there before
    // they are closed.
    const auto pOldOptions = m_pSession->pSidebarOptions;
    QSignalSpy Hidden(m_pStorage.get(), &TBattleListControllerStorage::widgetHidden);

    m_pStorage->connectToGameSession(nullptr);
    EXPECT_TRUE(openIds().empty());
    EXPECT_FALSE(pOldOptions->getBattleListsOptions().at(4).contentMaximized);
    EXPECT_EQ(Hidden.count(), 0);
}

TEST_F(BattleListStorageTest, ALateCloseRequestLeavesAListReopenedUnderTheSameIdOpen)
{
    togglePrimary();
    // Requests the closing of the first list; nothing removes it before the event loop runs.
    togglePrimary();
    m_pStorage->closeAllBattleLists(false);
    // The new list takes id 0 again, so the pending request can be told from a valid one by the
    // list it was made for, not by the id.
    togglePrimary();
    ASSERT_EQ(openIds(), std::vector<int>({ 0 }));
    QSignalSpy Removed(m_pStorage.get(), &TBattleListControllerStorage::battleListRemovedFromStorage);
    // Runs twice, so that a call queued while the first round was being handled gets its turn too.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(openIds(), std::vector<int>({ 0 }));
    EXPECT_EQ(Removed.count(), 0);
}
