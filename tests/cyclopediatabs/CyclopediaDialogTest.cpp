/*
 * Drives the cyclopedia's frame against a test session: tab switches, the history behind Back,
 * balances, links between tabs, and the views with their mouse and keyboard handling. Tests of
 * behaviour use m_Dialog, which has no engine and so no view; tests of the views build another
 * frame with frameWithView(). Requests go in as tab switches or open actions, and results are read
 * from the current tab, the remembered contexts and the actions collected in m_Published. Where a
 * link ends in a published action, the test itself hands that action back to handleGameAction().
 * The last test covers the button that opens the cyclopedia.
 */
#include "TCyclopediaTabFixture.h"
#include "TItemsAndMapTestSession.h"

#include "assetgen/TStaticMapBuilder.h"

#include "bossbestiary/TBosstiaryStorage.h"
#include "cyclopedia/RaceTables.h"
#include "cyclopedia/TMonsterBonusEffectStorage.h"
#include "cyclopedia/TMonsterRaceStorage.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/map/TCyclopediaMapStorage.h"
#include "cyclopedia/map/TMinimapRenderInfoStorage.h"
#include "gamewindow/bestiary/TMonsterBonusEffectsDialogController.h"
#include "gamewindow/bestiary/TMonsterDialogController.h"
#include "gamewindow/bosstiary/TBosstiaryDialogController.h"
#include "gamewindow/characterinfo/TCharacterInfoDialogController.h"
#include "gamewindow/cyclopedia/TCyclopediaButtonController.h"
#include "gamewindow/cyclopedia/TCyclopediaDialogController.h"
#include "gamewindow/items/TItemInfoDialogController.h"
#include "gamewindow/map/TCyclopediaMapDialogController.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionShowMessageDialog.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "worldmap/TGameActionCyclopediaMapSelectionItem.h"
#include "gameactions/actions/features/TGameActionOpenCyclopedia.h"
#include "gameactions/actions/features/TGameActionRequestResourceBalance.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "player/TPlayerData.h"
#include "protobuf/gameserver_session.pb.h"
#include "qmlcomponents/appearance/TWorldMapCameraQmlType.h"
#include "gamewindow/map/TMinimapRendererQuickItem.h"
#include "renderer/TWorldMapCamera.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "shared/images/ImageStrips.h"
#include "support/AppearanceRendererFilters.h"
#include "support/EventLoop.h"
#include "support/PointerMoves.h"
#include "support/TLogCapture.h"
#include "support/TScopedRaceTables.h"
#include "support/TSteppedAnimationDriver.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <vector>

namespace {

using cyclopediatabstest::TItemsAndMapTestSession;
using zarno::gamewindow::TCyclopediaDialogController;
using zarno::worldmap::TWorldMapCoordinate;
using Tab = zarno::gamewindow::TCyclopediaDialogController::DialogTab;

// Qt's separator for texts of several lengths: a Text item shows the longest variant that fits, so
// the variants are joined from long to short.
const QChar Variants(0x9C);

// The items and map tabs' session with a bosstiary of its own.
class TCyclopediaDialogTestSession : public TItemsAndMapTestSession
{
public:
    // Hands out the public member below, so a test can set or read the filter on the same object
    // the frame gets.
    std::shared_ptr<zarno::bossbestiary::TBosstiaryStorage> getBosstiaryStorage() const override { return pBosstiary; }

    std::shared_ptr<zarno::bossbestiary::TBosstiaryStorage> pBosstiary
        = std::make_shared<zarno::bossbestiary::TBosstiaryStorage>();
};

class CyclopediaDialogTest : public cyclopediatabstest::TCyclopediaTabFixture
{
protected:
    // Without an engine: the frame's behaviour without its view.
    CyclopediaDialogTest()
    {
        m_Dialog.connectToGameSession(m_pSession);
        // Sender and receiver are the same object, so the lambda runs inside the emitting call.
        // Tests can read m_Published straight after a call without running the event loop. As the
        // connection is made after connectToGameSession(), anything published while connecting is
        // not recorded.
        QObject::connect(&m_Dialog, &TCyclopediaDialogController::publishGameAction, &m_Dialog,
            [this](std::shared_ptr<zarno::input::IGameAction> pAction) { m_Published.push_back(std::move(pAction)); });
    }

    // A frame that makes its view on the fixture's engine and window, connected to the session; pOptions may be null.
    std::unique_ptr<TCyclopediaDialogController> frameWithView(
        std::shared_ptr<zarno::config::TClientOptions> pOptions = nullptr)
    {
        // The providers have to be on the engine before a view asks for an image through them, so
        // they are registered before the frame is made.
        zarno::shared::registerImageProviders(m_Engine);
        auto pFrame = std::make_unique<TCyclopediaDialogController>(&m_Engine, m_Window.contentItem(),
            m_pSession->pItemAppearances, std::move(pOptions),
            std::make_shared<zarno::input::TMouseInputToGameActionMapper>());
        // m_Dialog stays connected to the same session, so both frames hear its changes. The
        // recorder listens to m_Dialog alone: what this frame publishes does not show up in
        // m_Published.
        pFrame->connectToGameSession(m_pSession);
        return pFrame;
    }

    // Shows Dialog's map tab in a window large enough for it; pMap is the map once it has its size.
    void showMap(TCyclopediaDialogController& Dialog, zarno::qmlcomponents::TMinimapRendererQuickItem*& pMap)
    {
        // The map comes back through pMap because fatal assertions need a function that returns
        // void. They end this helper but not the test, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE before they use the pointer.
        m_Window.resize(1200, 900);
        m_Window.show();
        Dialog.showDialog(Tab::Map);
        ASSERT_NE(Dialog.dialogItem(), nullptr);
        pMap = qobject_cast<zarno::qmlcomponents::TMinimapRendererQuickItem*>(
            zarno::qmlcomponents::findDescendantItem(Dialog.dialogItem(), QStringLiteral("map")));
        ASSERT_NE(pMap, nullptr);
        // The item exists before the layout has given it a size. More than 200 pixels each way
        // also keeps fixed view points, such as (120, 100) dragged to (160, 130), inside the map.
        ASSERT_TRUE(testsupport::waitUntil([pMap] { return pMap->width() > 200 && pMap->height() > 200; }));
    }

    void open(int TabNumber, quint16 Race = 0, quint16 Item = 0)
    {
        // The item goes in through the constructor and the race through its setter, before the
        // action is handled. For example, open(6, 901) asks for tab 6 with race 901 and item 0.
        auto pOpen = std::make_shared<zarno::input::TGameActionOpenCyclopedia>(TabNumber, Item);
        pOpen->setRace(Race);
        m_Dialog.handleGameAction(pOpen);
    }
    std::vector<qint32> requestedBalances() const
    {
        std::vector<qint32> Resources;
        // Keeps the order of publication and covers everything since m_Published was last cleared,
        // so two openings that ask for three balances each give six entries.
        for (const auto& pAction : m_Published) {
            if (const auto* pBalance
                = dynamic_cast<const zarno::input::TGameActionRequestResourceBalance*>(pAction.get()))
                Resources.push_back(pBalance->resourceType());
        }
        return Resources;
    }
    // Index 0 is the oldest entry, and at() throws for an index past the end. The result is the
    // index of the context's kind, which is not the tab number.
    size_t backlogKind(size_t Index) const { return m_Dialog.navigationBacklog().at(Index).index(); }
    void selectCharm(quint8 BonusEffectId)
    {
        // Changes the tab's selection directly, past the frame, so the history stays as it is.
        m_Dialog.bonusEffectsTab().restoreContext(
            zarno::gamewindow::TMonsterBonusEffectCyclopediaContext { BonusEffectId, 0 });
    }
    quint8 selectedCharm() const
    {
        // std::get throws if the tab captured a context of another kind, which fails the test
        // instead of returning a wrong number.
        return std::get<zarno::gamewindow::TMonsterBonusEffectCyclopediaContext>(
            m_Dialog.bonusEffectsTab().captureContext())
            .selectedBonusEffectId;
    }

    // Hides the inherited m_pSession with one of the derived type, so tests reach pBosstiary
    // without a cast. It has to stand before m_Dialog, whose initialiser reads the session's item
    // appearances.
    std::shared_ptr<TCyclopediaDialogTestSession> m_pSession = std::make_shared<TCyclopediaDialogTestSession>();
    TCyclopediaDialogController m_Dialog { nullptr, nullptr, m_pSession->pItemAppearances, nullptr,
        std::make_shared<zarno::input::TMouseInputToGameActionMapper>() };
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
};

TEST_F(CyclopediaDialogTest, TabSwitchesKeepAHistoryThatSkipsOnlyARepeatOfItsNewestEntry)
{
    m_Dialog.showDialog(Tab::ItemInfo);
    QSignalSpy TabChanges(&m_Dialog, &TCyclopediaDialogController::dialogTabChanged);
    QSignalSpy Backlog(&m_Dialog, &TCyclopediaDialogController::navigationBacklogChanged);

    m_Dialog.requestTabSwitch(Tab::ItemInfo);
    EXPECT_EQ(TabChanges.count(), 0) << "the tab shown";
    EXPECT_FALSE(m_Dialog.backPossible());

    // A switch remembers the tab being left, so these three leave items, bestiary and items
    // behind: kinds 0, 1, 0. The items context is stored twice because the bestiary lies between
    // the two.
    for (const Tab Next : { Tab::Monsters, Tab::ItemInfo, Tab::Monsters }) {
        m_Dialog.requestTabSwitch(Next);
    }
    ASSERT_EQ(m_Dialog.navigationBacklog().size(), 3u);
    EXPECT_EQ(backlogKind(0), 0u);
    EXPECT_EQ(backlogKind(1), 1u);
    EXPECT_EQ(backlogKind(2), 0u);
    EXPECT_EQ(Backlog.count(), 3);

    // The bestiary again, reopened without a capture, then left unchanged: the same context as the newest.
    m_Dialog.requestTabSwitch(Tab::ItemInfo);
    m_Dialog.showDialog(Tab::ItemInfo);
    m_Dialog.showDialog(Tab::Monsters);
    m_Dialog.requestTabSwitch(Tab::ItemInfo);
    // The first switch above makes the history 0, 1, 0, 1. The two showDialog() calls add nothing,
    // and the last switch captures a bestiary context equal to the fourth entry, so neither the
    // size nor the signal count goes up.
    EXPECT_EQ(m_Dialog.navigationBacklog().size(), 4u);
    EXPECT_EQ(Backlog.count(), 4);
}

TEST_F(CyclopediaDialogTest, TheHundredAndFirstEntryDropsTheOldest)
{
    m_Dialog.showDialog(Tab::ItemInfo);
    m_Dialog.requestTabSwitch(Tab::BossSlots);
    // The switch before the loop remembers the items tab, and each round adds boss slots and then
    // character information. That makes 1 + 50 * 2 = 101 entries, one above the limit, so the
    // items context falls out and the newest entry, at index 99, is character information.
    for (int Round = 0; Round < 50; ++Round) {
        m_Dialog.requestTabSwitch(Tab::CharacterInfo);
        m_Dialog.requestTabSwitch(Tab::BossSlots);
    }
    // Fatal, because backlogKind(99) below would throw on a shorter history.
    ASSERT_EQ(m_Dialog.navigationBacklog().size(), TCyclopediaDialogController::MaximumNavigationBacklog);
    EXPECT_NE(backlogKind(0), 0u) << "the items context was the oldest";
    EXPECT_EQ(backlogKind(99), 5u);
}

TEST_F(CyclopediaDialogTest, BackRestoresTheNewestStateAndEmptiesTheHistoryWithOneSignal)
{
    m_Dialog.showDialog(Tab::BonusEffects);
    selectCharm(7);
    m_Dialog.requestTabSwitch(Tab::BossSlots);
    // Changes the tab after its state was remembered with 7. Back must therefore bring 7 from the
    // history; merely showing the tab again would leave 255.
    selectCharm(255);
    QSignalSpy Backlog(&m_Dialog, &TCyclopediaDialogController::navigationBacklogChanged);

    m_Dialog.requestBack();
    EXPECT_EQ(m_Dialog.dialogTab(), Tab::BonusEffects);
    EXPECT_EQ(selectedCharm(), 7);
    // Going back takes the entry out and does not remember the boss slots it leaves, so there is
    // nothing to return to afterwards.
    EXPECT_FALSE(m_Dialog.backPossible());
    EXPECT_EQ(Backlog.count(), 1);

    m_Dialog.requestBack();
    EXPECT_EQ(Backlog.count(), 1) << "nothing to go back to";
    EXPECT_EQ(m_Dialog.dialogTab(), Tab::BonusEffects);

    // Back to a state of the tab shown: hidden, shown again and restored.
    m_Dialog.requestTabSwitch(Tab::BossSlots);
    m_Dialog.showDialog(Tab::BonusEffects);
    selectCharm(9);
    QSignalSpy TabChanges(&m_Dialog, &TCyclopediaDialogController::dialogTabChanged);
    m_Dialog.requestBack();
    // The newest entry holds the bonus effects with 7 while the same tab shows 9. The tab is the
    // same before and after, yet one change is signalled, and the selection is 7 again.
    EXPECT_EQ(TabChanges.count(), 1);
    EXPECT_EQ(m_Dialog.dialogTab(), Tab::BonusEffects);
    EXPECT_EQ(selectedCharm(), 7);
}

// Given the bestiary, when an action asks for an item: the bestiary is remembered, the dialog is rebuilt on the
// items tab with that item after asking for the three balances, and Back returns to the bestiary.
TEST_F(CyclopediaDialogTest, AnOpenActionRemembersTheTabLeftAndAsksForTheBalances)
{
    m_Dialog.showDialog(Tab::Monsters);
    // Showing the bestiary may have published actions of its own. They are dropped so that the
    // balances compared below come from the open action alone.
    m_Published.clear();
    QSignalSpy Closed(&m_Dialog, &TCyclopediaDialogController::dialogClosed);

    open(0, 0, 3000);
    EXPECT_EQ(Closed.count(), 1) << "rebuilt";
    EXPECT_EQ(m_Dialog.dialogTab(), Tab::ItemInfo);
    EXPECT_EQ(m_Dialog.itemInfoTab().selectedObjectType(), 3000);
    // The comparison covers the order of the three requests as well as their number.
    EXPECT_EQ(requestedBalances(), (std::vector<qint32> { 30, 0, 1 }));
    ASSERT_EQ(m_Dialog.navigationBacklog().size(), 1u);
    EXPECT_EQ(backlogKind(0), 1u);

    // The same tab again: nothing remembered, but rebuilt and asked again.
    open(0);
    // The counts run on from the first opening: a second closing makes 2 and three more requests
    // make 6, while the history stays at one entry.
    EXPECT_EQ(Closed.count(), 2);
    EXPECT_EQ(requestedBalances().size(), 6u);
    EXPECT_EQ(m_Dialog.navigationBacklog().size(), 1u);

    m_Dialog.requestBack();
    EXPECT_EQ(m_Dialog.dialogTab(), Tab::Monsters);
}

TEST_F(CyclopediaDialogTest, TabNumbersOutsideTheEightOpenNothing)
{
    // These come first, while no tab has been shown, so that an unchanged initial state proves the
    // number was turned down. 8 is the first number past the last tab.
    for (const int Number : { 8, 99, -1 }) {
        SCOPED_TRACE(Number);
        open(Number);
        EXPECT_EQ(m_Dialog.dialogTab(), Tab::NoTabInitialState);
        EXPECT_TRUE(m_Published.empty());
    }
    // The numbers an action carries are not the kind indices of the contexts: number 2 opens the
    // character information, whose context has index 5.
    const std::pair<int, Tab> Numbers[] = { { 0, Tab::ItemInfo }, { 1, Tab::Monsters }, { 2, Tab::CharacterInfo },
        { 3, Tab::BonusEffects }, { 4, Tab::Map }, { 5, Tab::Houses }, { 6, Tab::Bosstiary }, { 7, Tab::BossSlots } };
    for (const auto& [Number, Shown] : Numbers) {
        open(Number);
        EXPECT_EQ(m_Dialog.dialogTab(), Shown) << Number;
    }
}

TEST_F(CyclopediaDialogTest, TheMapIsCentredOnlyOnAPlaceAndKeepsItsScaleWithoutOne)
{
    zarno::qmlcomponents::TMinimapRendererQuickItem Map;
    // The size fixes the view's centre at (160, 120), the point that the centre lambda further
    // down reads.
    Map.setSize(QSizeF(320, 240));
    // As the view does: its map item joins the tab whenever the tab is loaded.
    QObject::connect(&m_Dialog, &TCyclopediaDialogController::dialogTabChanged, &Map, [this, &Map] {
        if (m_Dialog.dialogTab() == Tab::Map)
            m_Dialog.mapTab().setMinimapRendererQuickItem(&Map);
    });
    const auto pCamera = Map.camera()->camera();
    // Differs from the 0.5 the actions ask for, so a scale that was kept can be told from one that
    // was applied.
    pCamera->setScaleFactorAroundViewPoint(0.25F);
    QSignalSpy ScaleRequests(
        &m_Dialog.mapTab(), &zarno::gamewindow::TCyclopediaMapDialogController::requestSetScaleFactor);
    const auto centre = [&pCamera] { return pCamera->coordinateAtViewPoint(QPoint(160, 120)); };

    // A default coordinate stands for no place. The 0.5 sent with it is ignored too: no scale is
    // requested.
    m_Dialog.handleGameAction(
        std::make_shared<zarno::input::TGameActionOpenCyclopedia>(4, 0, TWorldMapCoordinate(), 0.5F));
    // Runs what the action may have queued. Without it a count of 0 could just mean that the
    // request had not arrived yet.
    testsupport::processEventsFor(0);
    EXPECT_EQ(m_Dialog.dialogTab(), Tab::Map);
    EXPECT_EQ(ScaleRequests.count(), 0);
    // Without a place the map stays where joining the tab put it: on the player, not on the origin.
    EXPECT_TRUE(centre() == m_pSession->pPlayer->getPosition());

    // A valid place with a NaN scale moves the map but requests no scale, so the camera stays at
    // 0.25.
    m_Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionOpenCyclopedia>(
        4, 0, TWorldMapCoordinate(100, 200, 7), std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(testsupport::waitUntil([&] { return centre() == TWorldMapCoordinate(100, 200, 7); }));
    EXPECT_EQ(ScaleRequests.count(), 0);
    EXPECT_FLOAT_EQ(pCamera->scaleFactor(), 0.25F);

    m_Dialog.handleGameAction(
        std::make_shared<zarno::input::TGameActionOpenCyclopedia>(4, 0, TWorldMapCoordinate(300, 400, 7), 0.5F));
    EXPECT_TRUE(testsupport::waitUntil([&] { return centre() == TWorldMapCoordinate(300, 400, 7); }));
    // The spy has counted since the first action, so 1 also confirms that the two before asked for
    // nothing.
    ASSERT_EQ(ScaleRequests.count(), 1);
    EXPECT_FLOAT_EQ(ScaleRequests.at(0).at(0).toFloat(), 0.5F);
}

TEST_F(CyclopediaDialogTest, ABossNarrowsTheBosstiaryToItsNameWithEverySwitchOn)
{
    // The first table names the monsters and the second the bosses: 900 is known as a monster, 901
    // as a boss.
    const testsupport::TScopedRaceTables RaceTables({ { 900, "ash warden" } }, { { 901, "Mire Queen" } });
    zarno::bossbestiary::TBosstiaryFilter Narrow;
    // Starts with one switch off and another search text, so the test can see that opening
    // replaces the whole filter and does not just add the name.
    Narrow.showBaneBosses = false;
    Narrow.searchString = "old";
    m_pSession->pBosstiary->setFilter(Narrow);

    open(6, 901);
    EXPECT_EQ(m_Dialog.dialogTab(), Tab::Bosstiary);
    // A default filter has its switches on, so setting the name alone gives the complete filter
    // expected.
    zarno::bossbestiary::TBosstiaryFilter Expected;
    Expected.searchString = "Mire Queen";
    EXPECT_TRUE(m_pSession->pBosstiary->filter() == Expected);

    // A monster race is no boss: no name.
    open(6, 900);
    zarno::cyclopedia::setRaceTables({}, {});
    EXPECT_TRUE(m_pSession->pBosstiary->filter() == zarno::bossbestiary::TBosstiaryFilter());

    // Without a session the tab still opens.
    m_Dialog.connectToGameSession(nullptr);
    open(6, 901);
    EXPECT_EQ(m_Dialog.dialogTab(), Tab::Bosstiary);
}

// The bestiary tab's item links and a click on a creature of the map lead through the frame.
TEST_F(CyclopediaDialogTest, TabLinksOpenTheItemAndTheRaceTheyName)
{
    m_Dialog.showDialog(Tab::Monsters);
    // The frame follows this link within the emission, so the tab has already changed on the next
    // line. The creature click further down ends in a published action instead, which the test has
    // to pass to handleGameAction().
    Q_EMIT m_Dialog.monstersTab().itemInfoDialogRequested(3001);
    EXPECT_EQ(m_Dialog.dialogTab(), Tab::ItemInfo);
    EXPECT_EQ(m_Dialog.itemInfoTab().selectedObjectType(), 3001);
    EXPECT_EQ(m_Dialog.navigationBacklog().size(), 1u);

    m_Published.clear();
    m_Dialog.mapTab().onCreatureClicked(77);
    // Fatal, since front() on an empty vector is undefined.
    ASSERT_FALSE(m_Published.empty());
    m_Dialog.handleGameAction(m_Published.front());
    EXPECT_EQ(m_Dialog.dialogTab(), Tab::Monsters);
    EXPECT_EQ(m_pSession->pHandler->requests.last(), "race 77");
}

// A click on an object of the character's item summary leads through the frame to the items tab at that object.
TEST_F(CyclopediaDialogTest, TheItemSummaryOpensTheItemsTabAtTheObjectClicked)
{
    m_Dialog.showDialog(Tab::CharacterInfo);
    m_Published.clear();
    // The click yields exactly one action, and it carries the object's type: 3001 goes in here and
    // is the selected type once the action has been handled.
    m_Dialog.characterInfoTab().openItemInformation(3001);
    ASSERT_EQ(m_Published.size(), 1u);
    m_Dialog.handleGameAction(m_Published.front());
    EXPECT_EQ(m_Dialog.dialogTab(), Tab::ItemInfo);
    EXPECT_EQ(m_Dialog.itemInfoTab().selectedObjectType(), 3001);
    ASSERT_EQ(m_Dialog.navigationBacklog().size(), 1u);
    EXPECT_EQ(backlogKind(0), 5u) << "Back returns to the character information";
}

// The items tab does not pass the locker switch on, so it offers none; the market's selection keeps it.
TEST_F(CyclopediaDialogTest, TheItemsTabOffersNoLockerSwitch)
{
    const auto pFrame = frameWithView();
    pFrame->showDialog(Tab::ItemInfo);
    ASSERT_NE(pFrame->dialogItem(), nullptr);
    // The switch is searched for inside the category selection only, so an item of the same name
    // elsewhere in the dialog cannot be taken for it.
    QQuickItem* pSelection
        = zarno::qmlcomponents::findDescendantItem(pFrame->dialogItem(), QStringLiteral("categorySelection"));
    ASSERT_NE(pSelection, nullptr);
    QQuickItem* pLocker = zarno::qmlcomponents::findDescendantItem(pSelection, QStringLiteral("showLockerOnly"));
    ASSERT_NE(pLocker, nullptr);
    // isVisible() is false as well when a parent is hidden. The check that the selection itself is
    // visible shows that the switch is hidden on its own account.
    EXPECT_FALSE(pLocker->isVisible());
    EXPECT_TRUE(pSelection->isVisible());

    QQmlComponent Market(&m_Engine);
    // The component has an empty base URL, which works because the Loader's source is an absolute
    // qrc path.
    Market.setData("import QtQuick 2.15\nLoader { source: \"qrc:/qml/MarketCategorySelection.qml\" }", QUrl());
    std::unique_ptr<QObject> pMarket(Market.create());
    ASSERT_NE(pMarket, nullptr) << Market.errorString().toStdString();
    auto* pMarketItem = qobject_cast<QQuickItem*>(pMarket.get());
    // Puts the item into the window's scene without passing on ownership. pMarket still deletes
    // it, and does so before the component declared above it.
    pMarketItem->setParentItem(m_Window.contentItem());
    QQuickItem* pMarketLocker = zarno::qmlcomponents::findDescendantItem(pMarketItem, QStringLiteral("showLockerOnly"));
    ASSERT_NE(pMarketLocker, nullptr);
    EXPECT_TRUE(pMarketLocker->isVisible());
}

TEST_F(CyclopediaDialogTest, EveryActionAlsoReachesTheMapAndBosstiaryTabs)
{
    zarno::worldmap::TPassageMapAreaData Passage;
    Passage.m_Position = TWorldMapCoordinate(120, 130, 7);
    Passage.m_SubareaIds = { 5 };
    // No tab has been shown at this point: the map tab gets the action although it is not the one
    // on display.
    m_Dialog.handleGameAction(
        std::make_shared<zarno::input::TGameActionCyclopediaMapSelectionItem>(Passage.m_Position, Passage));
    ASSERT_NE(m_Dialog.mapTab().selectedItem(), nullptr);

    // m_Dialog has no engine and so could not make the message's item. This frame has one, while
    // its appearances and options are null.
    TCyclopediaDialogController WithEngine(&m_Engine, m_Window.contentItem(), nullptr, nullptr,
        std::make_shared<zarno::input::TMouseInputToGameActionMapper>());
    WithEngine.handleGameAction(std::make_shared<zarno::input::TGameActionShowMessageDialog>(
        zarno::input::GAMEACTION_ShowBosstiaryMessageDialog, QStringLiteral("x")));
    EXPECT_NE(WithEngine.bosstiaryTab().messageDialog().dialogItem(), nullptr);
    // The message appears without opening the cyclopedia: the action reached the boss tab but
    // chose no tab.
    EXPECT_EQ(WithEngine.dialogTab(), Tab::NoTabInitialState);
    // The notice, shown with the cyclopedia closed, was the character's: the next one does not find it.
    WithEngine.connectToGameSession(std::make_shared<TCyclopediaDialogTestSession>());
    EXPECT_EQ(WithEngine.bosstiaryTab().messageDialog().dialogItem(), nullptr);
    EXPECT_FALSE(WithEngine.bosstiaryTab().messageDialog().isDialogOnStack());
}

TEST_F(CyclopediaDialogTest, DeathClosesAndKeepsTheHistoryWhileCloseAndTheCloseActionClearIt)
{
    // Leaves the boss slots on display with at least one entry in the history. A fatal assertion
    // in a lambda ends just the lambda, so the calls are wrapped in ASSERT_NO_FATAL_FAILURE.
    const auto remember = [this] {
        m_Dialog.showDialog(Tab::ItemInfo);
        m_Dialog.requestTabSwitch(Tab::BossSlots);
        ASSERT_TRUE(m_Dialog.backPossible());
    };
    ASSERT_NO_FATAL_FAILURE(remember());
    // Created after remember(), so that closings caused by showing tabs are not counted.
    QSignalSpy Closed(&m_Dialog, &TCyclopediaDialogController::dialogClosed);
    // The death arrives as the session's handler would get it, not through a call on the dialog.
    // It is the one way of closing here that leaves the history in place; requestClose(), the
    // close action and the loot containers request clear it.
    m_pSession->pHandler->handleDeadMessage(zarno::protobuf::protocol::GameserverMessageDead());
    EXPECT_EQ(Closed.count(), 1);
    EXPECT_EQ(m_Dialog.dialogTab(), Tab::NoTabInitialState);
    EXPECT_TRUE(m_Dialog.backPossible());

    ASSERT_NO_FATAL_FAILURE(remember());
    m_Dialog.requestClose();
    EXPECT_FALSE(m_Dialog.backPossible());
    EXPECT_EQ(m_Dialog.dialogTab(), Tab::NoTabInitialState);

    ASSERT_NO_FATAL_FAILURE(remember());
    m_Dialog.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_CloseCyclopedia));
    EXPECT_FALSE(m_Dialog.backPossible());
    EXPECT_EQ(m_Dialog.dialogTab(), Tab::NoTabInitialState);

    // The loot containers dialog opens after the cyclopedia closed.
    ASSERT_NO_FATAL_FAILURE(remember());
    // Cleared so that the single entry expected afterwards is the action that opens the loot
    // containers dialog.
    m_Published.clear();
    m_Dialog.requestOpenManageQuickLootDialog();
    EXPECT_FALSE(m_Dialog.backPossible());
    EXPECT_EQ(m_Dialog.dialogTab(), Tab::NoTabInitialState);
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_Published.front()->type(), zarno::input::GAMEACTION_OpenManageLootContainer);

    // A new session empties the history too.
    ASSERT_NO_FATAL_FAILURE(remember());
    m_Dialog.connectToGameSession(std::make_shared<TCyclopediaDialogTestSession>());
    EXPECT_FALSE(m_Dialog.backPossible());
}

TEST_F(CyclopediaDialogTest, ClosingForgetsTheRacesAndBonusEffectsQuietly)
{
    m_Dialog.showDialog(Tab::BonusEffects);
    m_pSession->pBonusEffects->setBonusPoints(1500);
    m_pSession->pMonsterRaces->setMonsterRaceDetails(TItemsAndMapTestSession::listedRace(40));
    // Makes sure there is something to forget, as the check for an empty list after closing would
    // otherwise prove nothing.
    ASSERT_EQ(m_pSession->pMonsterRaces->monsterRaces().size(), 1u);
    // Created after the 1500 points were set, so it counts only what closing signals. The storage
    // drops from 1500 to 0, yet the frame passes no change on.
    QSignalSpy Points(&m_Dialog, &TCyclopediaDialogController::monsterBonusPointsChanged);

    m_Dialog.closeDialog();
    EXPECT_EQ(m_pSession->pBonusEffects->bonusPoints(), 0);
    EXPECT_TRUE(m_pSession->pMonsterRaces->monsterRaces().empty());
    EXPECT_EQ(Points.count(), 0);
}

TEST_F(CyclopediaDialogTest, GoldAndBonusPointsReadAsMultiLengthTexts)
{
    QSignalSpy Points(&m_Dialog, &TCyclopediaDialogController::monsterBonusPointsChanged);
    m_pSession->pBonusEffects->setBonusPoints(1500);
    EXPECT_EQ(Points.count(), 1);
    // Thousands are cut off and not rounded: 1500 becomes 1 k, not 2 k.
    EXPECT_EQ(m_Dialog.monsterBonusPointsString(), QStringList({ "1,500", "1 k", "1k" }).join(Variants));

    // Balances beyond 32 and beyond 63 bits.
    QSignalSpy Gold(&m_Dialog, &TCyclopediaDialogController::goldBalanceChanged);
    m_pSession->pPlayerData->setBankGoldBalance(5000000000);
    m_pSession->pPlayerData->setInventoryGoldBalance(1234);
    // Waits because the gold signal may arrive only once events run, unlike the bonus points
    // signal, which is counted straight after its setter.
    EXPECT_TRUE(testsupport::waitUntil([&Gold] { return Gold.count() > 0; }));
    EXPECT_EQ(m_Dialog.bankGoldBalanceString(), "5,000,000,000");
    EXPECT_EQ(m_Dialog.inventoryGoldBalanceString(), "1,234");
    EXPECT_EQ(m_Dialog.totalGoldBalance(), 5000001234ULL);
    // Compares just the first two variants: 5,000,001,234 in full and, with the last three digits
    // cut off, 5,000,001 k.
    EXPECT_TRUE(
        m_Dialog.totalGoldBalanceString().startsWith(QStringList({ "5,000,001,234", "5,000,001 k" }).join(Variants)));
    // 10^19 is above the largest qint64, about 9.22 * 10^18, so it goes in as the negative
    // -8446744073709551616. The frame has to read the bits as unsigned to show the amount again,
    // and adding 1234 still fits into 64 bits.
    m_pSession->pPlayerData->setBankGoldBalance(static_cast<qint64>(10000000000000000000ULL));
    EXPECT_EQ(m_Dialog.bankGoldBalanceString(), "10,000,000,000,000,000,000");
    EXPECT_EQ(m_Dialog.totalGoldBalance(), 10000000000000001234ULL);

    m_Dialog.connectToGameSession(nullptr);
    EXPECT_EQ(m_Dialog.monsterBonusPointsString(), "0");
    for (const QString& Text : { m_Dialog.bankGoldBalanceString(), m_Dialog.inventoryGoldBalanceString(),
             m_Dialog.totalGoldBalanceString() }) {
        // Without a session the gold texts say unknown, whereas the bonus points read "0" and the
        // total as a number is 0.
        EXPECT_EQ(Text, qtTrId("dummy_unknown"));
    }
    EXPECT_EQ(m_Dialog.totalGoldBalance(), 0u);
}

// The frame's view loads each tab's view into its content area, bound to that tab's controller, without a warning.
TEST_F(CyclopediaDialogTest, TheViewLoadsEachTabsView)
{
    const auto pFrame = frameWithView();
    auto& Dialog = *pFrame;
    // Starts after the frame is made and runs through the closing at the end, so warnings from
    // loading, switching and taking down the views are caught.
    testsupport::TLogCapture Log;
    const std::pair<Tab, QObject*> Rows[]
        = { { Tab::ItemInfo, Dialog.itemInfoDialogController() }, { Tab::Monsters, Dialog.monstersDialogController() },
              { Tab::BonusEffects, Dialog.bonusEffectsDialogController() }, { Tab::Map, Dialog.mapDialogController() },
              { Tab::Houses, Dialog.housesDialogController() },
              { Tab::CharacterInfo, Dialog.characterInfoDialogController() },
              { Tab::Bosstiary, Dialog.bosstiaryDialogController() },
              { Tab::BossSlots, Dialog.bossSlotsDialogController() } };
    // Pairs an item of the bottom bar with the tabs that show it. On the tabs not listed the item
    // must still exist but be invisible.
    const std::pair<const char*, std::set<Tab>> BottomBar[] = {
        { "goldBalance", { Tab::Monsters, Tab::BonusEffects, Tab::Map, Tab::CharacterInfo, Tab::BossSlots } },
        { "bonusPoints", { Tab::Monsters, Tab::BonusEffects, Tab::CharacterInfo } },
        { "manageLootContainersButton", { Tab::ItemInfo } }, { "bankBalance", { Tab::Houses } },
        { "guildBankBalance", { Tab::Houses } }, { "refreshButton", { Tab::Houses } },
        { "openTrackerButton", { Tab::Monsters } } };
    for (const auto& [Shown, pTabController] : Rows) {
        SCOPED_TRACE(static_cast<int>(Shown));
        Dialog.showDialog(Shown);
        ASSERT_NE(Dialog.dialogItem(), nullptr);
        // The base URL of the item's context tells which QML file it was created from.
        EXPECT_EQ(qmlContext(Dialog.dialogItem())->baseUrl().toString(), "qrc:/qml/CyclopediaDialog.qml");
        auto* pLoader = Dialog.dialogItem()->findChild<QQuickItem*>("contentLoader");
        ASSERT_NE(pLoader, nullptr);
        auto* pView = pLoader->property("item").value<QQuickItem*>();
        ASSERT_NE(pView, nullptr);
        EXPECT_EQ(pView->property("controller").value<QObject*>(), pTabController);
        // The bottom bar shows what belongs to the tab; the tracker button is the frame's alone.
        for (const auto& [Name, Tabs] : BottomBar) {
            auto Found = Dialog.dialogItem()->findChildren<QQuickItem*>(QString::fromLatin1(Name));
            // A tab's view may hold an item of the same name. Those inside the view are removed,
            // and exactly one must remain, which is then the frame's own.
            Found.erase(std::remove_if(Found.begin(), Found.end(), [pView](const QQuickItem* pItem) {
                return pView->isAncestorOf(pItem);
            }), Found.end());
            ASSERT_EQ(Found.size(), 1) << Name;
            EXPECT_EQ(Found.front()->isVisible(), Tabs.count(Shown) == 1) << Name;
        }
        // The frame's bottom bar is the one place of the tracker button and of the gold balance.
        EXPECT_EQ(pView->findChild<QQuickItem*>("openTrackerButton"), nullptr);
        EXPECT_EQ(pView->findChild<QQuickItem*>("goldBalance"), nullptr);
    }
    // No tab: the frame opens with nothing in its content area.
    Dialog.showDialog(Tab::NoTabInitialState);
    ASSERT_NE(Dialog.dialogItem(), nullptr);
    auto* pLoader = Dialog.dialogItem()->findChild<QQuickItem*>("contentLoader");
    ASSERT_NE(pLoader, nullptr);
    EXPECT_EQ(pLoader->property("item").value<QQuickItem*>(), nullptr);

    Dialog.requestClose();
    EXPECT_EQ(Dialog.dialogItem(), nullptr);
    EXPECT_TRUE(Log.messages().filter("qml", Qt::CaseInsensitive).isEmpty()) << Log.messages().join('\n').toStdString();
}

// In the smallest window the client allows, every tab's dialog lies wholly inside it, its caption and bottom bar
// in reach.
TEST_F(CyclopediaDialogTest, EveryTabFitsTheSmallestWindow)
{
    const auto pFrame = frameWithView();
    m_Window.resize(1024, 700);
    m_Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    for (const Tab Shown : { Tab::ItemInfo, Tab::Monsters, Tab::BonusEffects, Tab::Map, Tab::Houses, Tab::CharacterInfo,
             Tab::Bosstiary, Tab::BossSlots }) {
        pFrame->showDialog(Shown);
        QQuickItem* pDialog = pFrame->dialogItem();
        ASSERT_NE(pDialog, nullptr);
        // Laid out as drawn.
        m_Window.grabWindow();
        // A dialog that collapsed to nothing would also lie inside the window, so a minimum height
        // is asked for first.
        ASSERT_GT(pDialog->height(), 400.0) << "tab " << static_cast<int>(Shown);
        const QRectF Placed = pDialog->mapRectToScene(QRectF(0, 0, pDialog->width(), pDialog->height()));
        // Touching edges count as inside: a dialog exactly 1024 wide at x = 0 passes. The
        // rectangle was mapped to the scene, so a scaled dialog is measured as it appears.
        EXPECT_TRUE(QRectF(0, 0, 1024, 700).contains(Placed))
            << "tab " << static_cast<int>(Shown) << ": " << Placed.width() << " x " << Placed.height() << " at "
            << Placed.x() << ", " << Placed.y();
    }
}

// The bestiary draws its creatures fitted into their cells: with antialiasing on they are filtered smoothly. The
// houses' map is always filtered smoothly, as the player zooms it.
TEST_F(CyclopediaDialogTest, ScaledCreaturesAndTheHouseMapAreFilteredSmoothly)
{
    auto pOptions = std::make_shared<zarno::config::TClientOptions>();
    // Set before the frame is made, so its views start with antialiasing on.
    pOptions->setIntOption(zarno::config::EClientOption::antialiasingMode, 1);
    const auto pFrame = frameWithView(pOptions);
    auto& Dialog = *pFrame;
    // Asks the loader anew on each call, because the houses view takes the place of the
    // bestiary's. A dialog must be shown first, as its item is used without a check.
    const auto view = [&Dialog]() -> QQuickItem* {
        auto* pLoader = Dialog.dialogItem()->findChild<QQuickItem*>("contentLoader");
        return pLoader ? pLoader->property("item").value<QQuickItem*>() : nullptr;
    };

    Dialog.showDialog(Tab::Monsters);
    // The races arrive while the tab is already on display, which is when its cells have something
    // to draw.
    m_pSession->pMonsterRaces->setMonsterClassificationMonsters(
        QStringLiteral("Slime"), { TItemsAndMapTestSession::listedRace(40), TItemsAndMapTestSession::listedRace(41) });
    ASSERT_NE(view(), nullptr);
    const testsupport::TRendererFilters Filters = testsupport::rendererFiltersOf(view());
    // Guards the next check: with no renderers found, the list of blocky ones would be empty too.
    EXPECT_GE(Filters.renderers, 3) << "two race cells and the single race";
    EXPECT_TRUE(Filters.blocky.isEmpty()) << Filters.blocky.join(", ").toStdString();

    Dialog.showDialog(Tab::Houses);
    ASSERT_NE(view(), nullptr);
    QQuickItem* pMap = zarno::qmlcomponents::findDescendantItem(view(), QStringLiteral("houseMap"));
    ASSERT_NE(pMap, nullptr);
    EXPECT_TRUE(pMap->property("smoothTextureFiltering").toBool());
    Dialog.requestClose();
}

// The map outlines the area or subarea the player picks; the house view draws the land around the house beneath
// the house, without area names, at the house view's zoom.
TEST_F(CyclopediaDialogTest, TheMapShowsZonesAndTheHouseSitsOnTheMap)
{
    const auto pFrame = frameWithView();
    auto& Dialog = *pFrame;
    const auto shownTab = [&Dialog]() -> QQuickItem* {
        auto* pLoader = Dialog.dialogItem() ? Dialog.dialogItem()->findChild<QQuickItem*>("contentLoader") : nullptr;
        return pLoader ? pLoader->property("item").value<QQuickItem*>() : nullptr;
    };

    Dialog.showDialog(Tab::Map);
    ASSERT_NE(shownTab(), nullptr);
    const auto* pMap = shownTab()->findChild<QQuickItem*>("map");
    ASSERT_NE(pMap, nullptr);
    EXPECT_TRUE(pMap->property("showZones").toBool());

    Dialog.showDialog(Tab::Houses);
    ASSERT_NE(shownTab(), nullptr);
    auto* pHouse = shownTab()->findChild<QQuickItem*>("houseMap");
    auto* pSurroundings = shownTab()->findChild<QQuickItem*>("houseSurroundings");
    auto* pCamera = shownTab()->findChild<QObject*>("houseCamera");
    ASSERT_TRUE(pHouse && pSurroundings && pCamera);
    EXPECT_FALSE(pSurroundings->property("showAreaCaptions").toBool());
    // Stacking by child order holds only among children of one parent, so the shared parent is
    // checked before the two indices are compared: of siblings with the same z, the later one is
    // drawn on top.
    EXPECT_EQ(pSurroundings->parentItem(), pHouse->parentItem());
    const auto Siblings = pHouse->parentItem()->childItems();
    EXPECT_LT(Siblings.indexOf(pSurroundings), Siblings.indexOf(pHouse)) << "drawn beneath the house";
    EXPECT_EQ(pSurroundings->size(), pHouse->size());
    // Set on the house's camera alone and read back from the camera of the surroundings, which
    // shows that the second follows the first. With equal sizes and equal zoom the land lines up
    // with the house.
    pCamera->setProperty("scaleFactor", 1.5);
    auto* pMinimapCamera = pSurroundings->property("camera").value<QObject*>();
    ASSERT_NE(pMinimapCamera, nullptr);
    EXPECT_FLOAT_EQ(pMinimapCamera->property("scaleFactor").toFloat(), 1.5F);
    Dialog.requestClose();
}

// The pointer over the map stays the map's while a marker's tooltip shows: the next moves still name what lies under
// the pointer, and the map is not told that the pointer left it.
TEST_F(CyclopediaDialogTest, TheMapKeepsThePointerWhileAMarkersTooltipShows)
{
    const auto pFrame = frameWithView();
    auto& Dialog = *pFrame;
    zarno::qmlcomponents::TMinimapRendererQuickItem* pMap = nullptr;
    ASSERT_NO_FATAL_FAILURE(showMap(Dialog, pMap));
    QQuickItem* pMouse = zarno::qmlcomponents::findDescendantItem(pMap, QStringLiteral("mapMouse"));
    QQuickItem* pTooltip = zarno::qmlcomponents::findDescendantItem(pMap, QStringLiteral("mapTooltip"));
    ASSERT_TRUE(pMouse && pTooltip);
    const TWorldMapCoordinate Player = m_pSession->pPlayer->getPosition();
    // Tells the map where the player is, so that there is a player marker for the pointer to find.
    m_pSession->pMap->onPlayerPositionWasUpdated(Player);
    const auto pCamera = pMap->camera()->camera();
    const QPoint Centre(static_cast<int>(pMap->width() / 2), static_cast<int>(pMap->height() / 2));
    // Once the camera is centred on the player, the middle of the view is the place of the marker.
    ASSERT_TRUE(testsupport::waitUntil([&] { return pCamera->coordinateAtViewPoint(Centre) == Player; }));
    // The lookup of what lies under the pointer uses this index. It is rebuilt here so that it
    // knows the marker's current place before the first move.
    pMap->renderInfoStorage()->rebuildHitTestIndex();
    const auto moveTo = [this, pMap](QPoint ViewPoint) {
        QTest::mouseMove(&m_Window, pMap->mapToScene(QPointF(ViewPoint)).toPoint());
    };
    auto& MapTab = Dialog.mapTab();

    // Goes one pixel beside the centre first, so that the next call is a real change of position
    // and delivers a move.
    moveTo(Centre + QPoint(1, 0));
    moveTo(Centre);
    ASSERT_EQ(MapTab.currentTooltip(), qtTrId("player_position_tooltip"));
    // Emitted by hand, so the test does not depend on what normally brings the tooltip up.
    Q_EMIT MapTab.showTooltip();
    ASSERT_TRUE(pTooltip->property("tooltipVisible").toBool());

    // Away from the marker, over an empty part of the map, step by step.
    for (const QPoint Step : { QPoint(-100, -80), QPoint(-110, -90) }) {
        SCOPED_TRACE(testing::Message() << Step.x() << ", " << Step.y());
        moveTo(Centre + Step);
        EXPECT_TRUE(MapTab.currentTooltip().isEmpty()) << "the move reached the map";
        EXPECT_TRUE(pMouse->property("containsMouse").toBool()) << "the map was told the pointer left";
    }
    EXPECT_FALSE(pTooltip->property("tooltipVisible").toBool());

    // The pointer leaving the map takes the tooltip with it.
    moveTo(Centre);
    Q_EMIT MapTab.showTooltip();
    ASSERT_TRUE(pTooltip->property("tooltipVisible").toBool());
    // 20 pixels past the right edge, at the same height: outside the map item.
    moveTo(QPoint(static_cast<int>(pMap->width()) + 20, Centre.y()));
    EXPECT_FALSE(pMouse->property("containsMouse").toBool());
    EXPECT_FALSE(pTooltip->property("tooltipVisible").toBool());
    Dialog.requestClose();
}

// The map follows the mouse: after a press and a drag the map point that was under the press point lies under the
// pointer, for a drag right and down as for one left and up.
TEST_F(CyclopediaDialogTest, ADraggedMapKeepsTheGrabbedPointUnderThePointer)
{
    const auto pFrame = frameWithView();
    auto& Dialog = *pFrame;
    zarno::qmlcomponents::TMinimapRendererQuickItem* pMap = nullptr;
    ASSERT_NO_FATAL_FAILURE(showMap(Dialog, pMap));
    // Lets a queued centring finish first. If it ran in the middle of a drag, it would move the
    // map under the pointer.
    testsupport::processEventsFor(0);
    const auto pCamera = pMap->camera()->camera();

    const QPoint Press(120, 100);
    const QPoint Drags[] = { QPoint(40, 30), QPoint(-40, -30) };
    for (const QPoint& Drag : Drags) {
        SCOPED_TRACE(testing::Message() << Drag.x() << ", " << Drag.y());
        // Read again for each drag, since the one before has moved the map and another point lies
        // under the press.
        const auto Grabbed = pCamera->subfieldCoordinateAtViewPoint(Press);
        const QPoint ScenePress = pMap->mapToScene(QPointF(Press)).toPoint();
        QTest::mousePress(&m_Window, Qt::LeftButton, Qt::NoModifier, ScenePress);
        // A first step within the click tolerance, then the drag.
        QTest::mouseMove(&m_Window, ScenePress + QPoint(2, 1));
        QTest::mouseMove(&m_Window, ScenePress + Drag);
        // The whole way counts, including the small first step: what was under (120, 100) must lie
        // under (160, 130) after the first drag, and under (80, 70) after the second.
        EXPECT_EQ(pCamera->subfieldCoordinateAtViewPoint(Press + Drag), Grabbed);
        QTest::mouseRelease(&m_Window, Qt::LeftButton, Qt::NoModifier, ScenePress + Drag);
        EXPECT_EQ(pCamera->subfieldCoordinateAtViewPoint(Press + Drag), Grabbed) << "the release leaves it there";
    }
    Dialog.requestClose();
}

// An Escape typed into the items tab's search field closes the cyclopedia, as Escape does anywhere else in it.
TEST_F(CyclopediaDialogTest, EscapeInTheItemSearchClosesTheCyclopedia)
{
    const auto pFrame = frameWithView();
    auto& Dialog = *pFrame;
    m_Window.resize(1200, 900);
    m_Window.show();
    // Items get active focus only in an active window, and the focus check below depends on it.
    m_Window.requestActivate();
    Dialog.showDialog(Tab::ItemInfo);
    ASSERT_NE(Dialog.dialogItem(), nullptr);
    QQuickItem* pSearch
        = zarno::qmlcomponents::findDescendantItem(Dialog.dialogItem(), QStringLiteral("searchTextField"));
    ASSERT_NE(pSearch, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([pSearch] { return pSearch->width() > 0 && pSearch->isVisible(); }));
    testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
        pSearch->mapToScene(QPointF(pSearch->width() / 2, pSearch->height() / 2)).toPoint());
    // Without this wait the Escape could go to the dialog instead of the field, and the test would
    // pass without having tried the field.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Window.activeFocusItem() == pSearch; }));

    QTest::keyClick(&m_Window, Qt::Key_Escape);
    EXPECT_EQ(Dialog.dialogItem(), nullptr);
}

// The map has the keyboard as soon as its tab shows, also when the player comes back to the tab: an arrow key moves
// the map without a click on the map first.
TEST_F(CyclopediaDialogTest, TheMapHasTheKeyboardWheneverItsTabShows)
{
    const auto pFrame = frameWithView();
    auto& Dialog = *pFrame;
    // The round ends by showing the items tab, so the second one comes back to the map from
    // another tab.
    for (const char* pShowing : { "first", "again" }) {
        SCOPED_TRACE(pShowing);
        zarno::qmlcomponents::TMinimapRendererQuickItem* pMap = nullptr;
        ASSERT_NO_FATAL_FAILURE(showMap(Dialog, pMap));
        // Lets the map settle, so that the difference measured below comes from the arrow key and
        // not from a late centring.
        testsupport::processEventsFor(0);
        const auto pCamera = pMap->camera()->camera();
        const QPoint Middle(static_cast<int>(pMap->width() / 2), static_cast<int>(pMap->height() / 2));
        const auto Shown = pCamera->subfieldCoordinateAtViewPoint(Middle);
        EXPECT_EQ(m_Window.activeFocusItem(), pMap);
        QTest::keyClick(&m_Window, Qt::Key_Left);
        EXPECT_NE(pCamera->subfieldCoordinateAtViewPoint(Middle), Shown);
        Dialog.showDialog(Tab::ItemInfo);
    }
    Dialog.requestClose();
}

// A question over the cyclopedia gives the keyboard back to the map when it closes, and the map's keys zoom: End and
// Ctrl+E in by 2, Home out by 2.
TEST_F(CyclopediaDialogTest, TheMapTakesTheKeyboardBackAfterAQuestionAndItsKeysZoom)
{
    const auto pStack = std::make_shared<zarno::gamewindow::TDialogStackController>(nullptr);
    zarno::gamewindow::TDialogStackController::setInstance(pStack);
    // A shared_ptr runs its deleter even for a null pointer, so the instance is reset on every way
    // out, failed assertions included. Declared before the frame, it acts after the frame is gone.
    const std::shared_ptr<void> StackGuard(
        nullptr, [](void*) { zarno::gamewindow::TDialogStackController::setInstance(nullptr); });
    // Animations advance only when run() is called, so a zoom can be played to its end without
    // waiting in real time.
    testsupport::TSteppedAnimationDriver Animations;
    const auto pFrame = frameWithView();
    auto& Dialog = *pFrame;
    assetgen::TStaticMapBuilder Areas;
    // The donation below names area 2, so the static data has to contain it before the question
    // can be asked.
    Areas.area(2, QStringLiteral("Saltmarsh"), 1, {});
    auto pStaticData = std::make_shared<zarno::cyclopedia::TCyclopediaMapStaticDataStorage>();
    pStaticData->loadMapData(Areas.bytes());
    Dialog.mapTab().setCyclopediaMapStaticDataStorage(pStaticData);
    zarno::qmlcomponents::TMinimapRendererQuickItem* pMap = nullptr;
    ASSERT_NO_FATAL_FAILURE(showMap(Dialog, pMap));
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_Window.activeFocusItem() == pMap; }));

    Dialog.mapTab().donateMoneyForArea(2, 100);
    QQuickItem* pQuestion = Dialog.mapTab().confirmationDialog().dialogItem();
    ASSERT_NE(pQuestion, nullptr);
    // Escape goes to whatever has the focus, so the test waits until that is the question.
    // Otherwise the key could act on the map or close the cyclopedia.
    ASSERT_TRUE(testsupport::waitUntil([&] { return pQuestion->hasActiveFocus(); }));
    QTest::keyClick(&m_Window, Qt::Key_Escape);
    EXPECT_FALSE(Dialog.mapTab().confirmationDialog().isDialogOnStack());
    EXPECT_EQ(m_Window.activeFocusItem(), pMap);

    // The keys' directions apart from where the keyboard is.
    pMap->forceActiveFocus();
    const auto pCamera = pMap->camera()->camera();
    // Plays any zoom still under way to its end, so the key checks start from a settled scale of
    // 1/16.
    Animations.run(300);
    ASSERT_FLOAT_EQ(pCamera->scaleFactor(), 1.0F / 16);
    struct TKey
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        float scale;
    };
    // The rows build on each other and cannot be reordered: 1/16 doubles to 1/8 and to 1/4, then
    // halves to 1/8.
    const TKey Keys[] = {
        { "End", Qt::Key_End, Qt::NoModifier, 1.0F / 8 },
        { "Ctrl+E", Qt::Key_E, Qt::ControlModifier, 1.0F / 4 },
        { "Home", Qt::Key_Home, Qt::NoModifier, 1.0F / 8 },
    };
    for (const TKey& Key : Keys) {
        QTest::keyClick(&m_Window, Key.key, Key.modifiers);
        Animations.run(300);
        EXPECT_FLOAT_EQ(pCamera->scaleFactor(), Key.scale) << Key.name;
    }
    Dialog.requestClose();
}

// The cyclopedia button hears the session's announcements; the latest decides the click and restarts the ten
// minutes, whose end forgets it.
TEST_F(CyclopediaDialogTest, TheButtonFollowsTheSessionsLatestAnnouncementForTenMinutes)
{
    zarno::gamewindow::TCyclopediaButtonController Button;
    std::vector<std::shared_ptr<zarno::input::IGameAction>> Clicked;
    QObject::connect(&Button, &zarno::gamewindow::TCyclopediaButtonController::publishGameAction,
        [&Clicked](std::shared_ptr<zarno::input::IGameAction> pAction) { Clicked.push_back(std::move(pAction)); });
    // Returns the newest action published. The cast gives null for anything but an open action,
    // and back() relies on the click having published something.
    const auto click = [&] {
        Button.onCyclopediaButtonClicked();
        return std::dynamic_pointer_cast<zarno::input::TGameActionOpenCyclopedia>(Clicked.back());
    };
    Button.connectToGameSession(m_pSession);
    auto* pTimer = Button.findChild<QTimer*>();
    ASSERT_NE(pTimer, nullptr);

    Q_EMIT m_pSession->pHandler->monsterCyclopediaNewDetailsForMonster(77);
    EXPECT_TRUE(Button.isHighlighted());
    // Created after the first announcement, so the one change counted belongs to the raid,
    // although the button was already lit.
    QSignalSpy Changes(&Button, &zarno::gamewindow::TCyclopediaButtonController::changed);
    Q_EMIT m_pSession->pMap->imminentRaidAnnouncement(TWorldMapCoordinate(500, 600, 7), 2.0F);
    EXPECT_EQ(Changes.count(), 1) << "the ten minutes start again";
    EXPECT_TRUE(pTimer->isActive());
    // In milliseconds: 10 * 60 * 1000.
    EXPECT_EQ(pTimer->interval(), 600000);
    const auto pRaid = click();
    EXPECT_EQ(pRaid->tab(), 4);
    EXPECT_TRUE(pRaid->coordinate() == TWorldMapCoordinate(500, 600, 7));
    EXPECT_FLOAT_EQ(pRaid->value(), 2.0F);

    Q_EMIT m_pSession->pMap->activeRaidAdded(TWorldMapCoordinate(10, 20, 7));
    // Fires the timer's signal by name instead of waiting ten minutes. The raid announced just
    // before gives it something to forget.
    ASSERT_TRUE(QMetaObject::invokeMethod(pTimer, "timeout"));
    EXPECT_FALSE(Button.isHighlighted());
    EXPECT_EQ(click()->tab(), 0) << "forgotten after ten minutes";

    // A new session forgets what the old one announced; its own announcements light the button.
    const auto pNext = std::make_shared<TCyclopediaDialogTestSession>();
    // Announced on the old session just before the change, so that the button has something to
    // forget when it is connected to the next one.
    Q_EMIT m_pSession->pHandler->monsterCyclopediaNewDetailsForMonster(78);
    Button.connectToGameSession(pNext);
    EXPECT_FALSE(Button.isHighlighted());
    Q_EMIT pNext->pHandler->monsterCyclopediaNewDetailsForMonster(79);
    // The race comes from the new session's handler, which shows that the button now listens
    // there.
    EXPECT_EQ(click()->race(), 79);
}

} // namespace
