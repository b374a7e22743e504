/*
 * Drives the map tab's controller with clicks, hovers, dialog answers and game actions, and checks
 * what comes out: camera position, open question, selected object, published actions and the
 * requests recorded by the test session. Donations and explorations first open a question, and a
 * request goes out only after a yes. Centring, the action for a house marker, the tooltip signal
 * and the deletion of replaced selection objects happen on a later turn of the event loop, so
 * those tests wait or flush deferred deletes before the final check. Tests that need a camera
 * attach m_Map themselves, since SetUp connects only the static data and the session.
 */
#include "TCyclopediaTabFixture.h"
#include "TItemsAndMapTestSession.h"

#include "assetgen/TStaticMapBuilder.h"
#include "creatures/TCreature.h"
#include "cyclopedia/map/TCyclopediaMapCharacterConfigurationStorage.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/map/TCyclopediaMapStorage.h"
#include "gamewindow/map/TCyclopediaMapDialogController.h"
#include "gamewindow/map/TCyclopediaMapSelectionInfoArea.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gameactions/EGameActionType.h"
#include "worldmap/TGameActionCyclopediaMapSelectionItem.h"
#include "gameactions/actions/features/TGameActionOpenCyclopedia.h"
#include "input/keyboard/MouseControlSchemes.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "cyclopedia/map/TMinimapRenderInfoStorage.h"
#include "qmlcomponents/appearance/TWorldMapCameraQmlType.h"
#include "gamewindow/map/TMinimapRendererQuickItem.h"
#include "renderer/TWorldMapCamera.h"
#include "support/EventLoop.h"
#include "support/TLogCapture.h"

#include <QPointer>
#include <QSignalSpy>

#include <climits>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace {

using cyclopediatabstest::TItemsAndMapTestSession;
using zarno::gamewindow::TCyclopediaMapDialogController;
using zarno::worldmap::TWorldMapCoordinate;

// Greenhollow (1) with Mill Road (10) and Old Orchard (11); Saltmarsh (2) with Reed Flats (5).
std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> mapTabStaticData()
{
    assetgen::TStaticMapBuilder Builder;
    // No shape file is added, so these areas can be selected by id but cover no field of the map.
    // The plain left click further down relies on this to find nothing.
    Builder.area(1, QStringLiteral("Greenhollow"), 1, { 10, 11 })
        .area(2, QStringLiteral("Saltmarsh"), 1, { 5 })
        .area(10, QStringLiteral("Mill Road"), 2)
        .area(11, QStringLiteral("Old Orchard"), 2)
        .area(5, QStringLiteral("Reed Flats"), 2);
    auto pStaticData = std::make_shared<zarno::cyclopedia::TCyclopediaMapStaticDataStorage>();
    pStaticData->loadMapData(Builder.bytes());
    return pStaticData;
}

std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> mapTabMouseTable()
{
    auto pTable = std::make_shared<zarno::input::TMouseInputToGameActionMapper>();
    // The click tests get their meaning from this scheme: it binds the buttons and modifiers that
    // onClickAtPixelCoordinate resolves into actions.
    pTable->registerControlScheme(1, zarno::input::classicMouseControlScheme());
    return pTable;
}

class CyclopediaMapTabTest : public cyclopediatabstest::TCyclopediaTabFixture
{
protected:
    void SetUp() override
    {
        m_Tab.setCyclopediaMapStaticDataStorage(m_pStaticData);
        m_Tab.connectToGameSession(m_pMapSession);
    }
    // A test that gives the process a context menu leaves none behind, also when a failed assertion ends it early.
    void TearDown() override { zarno::gamewindow::TContextMenuController::setInstance(nullptr); }

    // Returns an empty string when no dialog is open, which lets a test use isEmpty() to show that
    // no question was asked.
    QString dialogMessage() const
    {
        const QQuickItem* pItem = m_Tab.confirmationDialog().dialogItem();
        return pItem != nullptr ? pItem->property("message").toString() : QString();
    }
    // Answers whichever question is open at the moment, so a test has to raise one first.
    void answerYes() { m_Tab.confirmationDialog().onDialogButtonClicked(zarno::gamewindow::TMessageDialogButton::YES, false); }
    // Hands out the handler's own list by reference, so that a test can clear it as well as read
    // it.
    QStringList& requests() { return m_pMapSession->pHandler->requests; }
    // The camera belongs to m_Map. The controller works with the same one only after
    // setMinimapRendererQuickItem, so changes made here reach it only from then on.
    std::shared_ptr<zarno::renderer::TWorldMapCamera> camera() { return m_Map.camera()->camera(); }

    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> m_pStaticData = mapTabStaticData();
    std::shared_ptr<TItemsAndMapTestSession> m_pMapSession = std::make_shared<TItemsAndMapTestSession>();
    TCyclopediaMapDialogController m_Tab { mapTabMouseTable(), &m_Engine, m_Window.contentItem() };
    zarno::qmlcomponents::TMinimapRendererQuickItem m_Map;
};

TEST_F(CyclopediaMapTabTest, TheActionFloorFollowsThePlayerOnlyAboveGround)
{
    m_Tab.setMinimapRendererQuickItem(&m_Map);
    struct TRow
    {
        const char* pName;
        int CameraFloor;
        int PlayerFloor;
        int ExpectedFloor;
    };
    // Floor numbers grow downwards and 7 is the ground floor. The player's floor is used when
    // neither camera nor player is below 7, so 6 and 5 give 5. If one of them is below ground the
    // camera's floor stands: 7 and 9 give 7, 9 and 5 give 9.
    const TRow Rows[] = {
        { "player below ground", 7, 9, 7 },
        { "both above ground", 6, 5, 5 },
        { "camera below ground", 9, 5, 9 },
        { "both on the surface", 7, 7, 7 },
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.pName);
        camera()->changeLayerWithIsometricProjection(Row.CameraFloor);
        m_pMapSession->pPlayer->setPosition(TWorldMapCoordinate(32000, 31000, Row.PlayerFloor));
        EXPECT_EQ(m_Tab.actionFloor(), Row.ExpectedFloor);
    }
    m_Tab.connectToGameSession(nullptr);
    // Without a session there is no player to follow, and the result is INT_MAX. That is no floor
    // of the map, so a caller must not use it as one.
    EXPECT_EQ(m_Tab.actionFloor(), INT_MAX);
}

TEST_F(CyclopediaMapTabTest, CentringKeepsTheScaleForNaNAndCentresOnTheNextTurn)
{
    // In a view of 320 by 240 the pixel (160, 120) is the middle, so the coordinate found there
    // tells where the camera has been centred.
    m_Map.setSize(QSizeF(320, 240));
    m_Tab.setMinimapRendererQuickItem(&m_Map);
    QSignalSpy ScaleRequests(&m_Tab, &TCyclopediaMapDialogController::requestSetScaleFactor);
    camera()->setScaleFactorAroundViewPoint(0.25F);
    // Called without a scale, the controller must not ask for one; the 0.25 set on the camera just
    // before has to survive the move.
    m_Tab.centerAtWorldMapCoordinate(TWorldMapCoordinate(100, 200, 7));
    EXPECT_EQ(ScaleRequests.count(), 0);
    EXPECT_TRUE(testsupport::waitUntil(
        [this] { return camera()->coordinateAtViewPoint(QPoint(160, 120)) == TWorldMapCoordinate(100, 200, 7); }));
    EXPECT_FLOAT_EQ(camera()->scaleFactor(), 0.25F);

    // A real scale is passed on once through requestSetScaleFactor, with the value as the signal's
    // argument.
    m_Tab.centerAtWorldMapCoordinate(TWorldMapCoordinate(300, 400, 7), 0.5F);
    ASSERT_EQ(ScaleRequests.count(), 1);
    EXPECT_FLOAT_EQ(ScaleRequests.at(0).at(0).toFloat(), 0.5F);
    EXPECT_TRUE(testsupport::waitUntil(
        [this] { return camera()->coordinateAtViewPoint(QPoint(160, 120)) == TWorldMapCoordinate(300, 400, 7); }));

    // Back to a context without position and scale: the player, at the scale the map has.
    zarno::gamewindow::TMapInfoCyclopediaContext Context;
    // NaN means that the scale is to be kept. It compares unequal even to itself, so it can be
    // recognised by a NaN check but not with ==. The request count therefore stays at 1 and the
    // camera keeps the 0.5 of the previous step.
    Context.scaleFactor = std::nanf("");
    m_Tab.restoreContext(Context);
    EXPECT_TRUE(testsupport::waitUntil(
        [this] { return camera()->coordinateAtViewPoint(QPoint(160, 120)) == TWorldMapCoordinate(32000, 31000, 7); }));
    EXPECT_EQ(ScaleRequests.count(), 1);
    EXPECT_FLOAT_EQ(camera()->scaleFactor(), 0.5F);
    // A context that belongs to another tab is a caller's error and is answered with an exception,
    // not with a fallback to the player.
    EXPECT_THROW(m_Tab.restoreContext(zarno::gamewindow::TBossSlotsCyclopediaContext()), std::invalid_argument);
}

TEST_F(CyclopediaMapTabTest, ADonationIsConfirmedWithGroupedDigitsAndSentWithAreaAndAmount)
{
    m_Tab.donateMoneyForArea(2, 1234567);
    EXPECT_TRUE(dialogMessage().contains(QStringLiteral("1,234,567")));
    // Passing both texts in one arg() call fills the two places in a single pass, so nothing
    // inside the first text can be taken for a placeholder.
    EXPECT_EQ(dialogMessage(), qtTrId("cyclopediamap_confirm_donate_area").arg("Saltmarsh", "1,234,567"));
    // Asking alone must not send anything; the request appears after the answer, and with the
    // plain number instead of the grouped text.
    EXPECT_TRUE(requests().isEmpty());
    answerYes();
    EXPECT_EQ(requests(), QStringList { "donate 1234567 to 2" });
}

// The cyclopedia closes while a question waits (the player died): neither question stays to be answered.
TEST_F(CyclopediaMapTabTest, AQuestionStillOpenGoesWithTheTab)
{
    // Both kinds of question are put through the same steps on one controller, so the second round
    // also shows that a new question can be opened after one was dropped.
    for (const auto& Ask : std::vector<std::function<void()>> {
             [this] { m_Tab.donateMoneyForArea(2, 500); }, [this] { m_Tab.startExploring(10); } }) {
        Ask();
        ASSERT_NE(m_Tab.confirmationDialog().dialogItem(), nullptr);
        m_Tab.hideDialogTab();
        EXPECT_EQ(m_Tab.confirmationDialog().dialogItem(), nullptr);
        // The dialog's item and its place on the stack are checked separately, as the dialog has
        // to be gone from both.
        EXPECT_FALSE(m_Tab.confirmationDialog().isDialogOnStack());
    }
    // Closing the tab counts as no answer, so neither the donation nor the exploration is
    // requested.
    EXPECT_TRUE(requests().isEmpty());
}

TEST_F(CyclopediaMapTabTest, DonationsOfNoGoldOrToNoAreaAreRefusedBeforeAnyQuestion)
{
    // Area ids have 16 bits while the parameter is an int. Narrowed without a check, 70000 would
    // become 4464 and -1 would become 65535, both looking like ordinary ids, so the range must be
    // tested before the conversion.
    const struct
    {
        int AreaId;
        int Amount;
    } Rows[] = { { 2, 0 }, { 2, -5 }, { -1, 100 }, { 70000, 100 } };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Amount);
        // A new capture for each row keeps the message of an earlier refusal from satisfying the
        // check of a later one.
        testsupport::TLogCapture Log;
        m_Tab.donateMoneyForArea(Row.AreaId, Row.Amount);
        EXPECT_TRUE(dialogMessage().isEmpty());
        EXPECT_TRUE(Log.contains(QStringLiteral("refused a donation")));
        EXPECT_TRUE(requests().isEmpty());
    }
}

TEST_F(CyclopediaMapTabTest, StartingToExploreAsksAccordingToTheRunningExploration)
{
    struct TRow
    {
        const char* pName;
        quint16 Exploring;
        std::vector<quint16> Explored;
        QString ExpectedText;
    };
    // The warning about lost progress depends on whether the subarea in progress is finished. With
    // 11 running and not yet explored the text names both subareas; once 11 is in the explored
    // list nothing is lost, and the question is the same as with no exploration at all.
    const TRow Rows[] = {
        { "nothing explored yet", 0, {}, qtTrId("cyclopediamap_confirm_generate_viewpoints").arg("Mill Road") },
        { "this one unfinished", 10, {}, qtTrId("cyclopediamap_confirm_reset_viewpoints").arg("Mill Road") },
        { "another one unfinished", 11, {},
            qtTrId("cyclopediamap_confirm_reset_viewpoints_other").arg("Mill Road").arg("Old Orchard") },
        { "another one finished", 11, { 11 }, qtTrId("cyclopediamap_confirm_generate_viewpoints").arg("Mill Road") },
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.pName);
        m_pMapSession->pMap->setAreaData({}, Row.Explored, {});
        // The first argument is the subarea being explored, with 0 for none. It is set anew in
        // each row because the storage is shared by the whole loop.
        m_pMapSession->pMap->setViewpoints(Row.Exploring, 5, {});
        // The question of the row before is still unanswered here; the new one takes its place.
        m_Tab.startExploring(10);
        EXPECT_EQ(dialogMessage(), Row.ExpectedText);
    }
    requests().clear();
    answerYes();
    // Four questions were raised and one answer given, so exactly one request may go out.
    EXPECT_EQ(requests(), QStringList { "explore 10" });
}

TEST_F(CyclopediaMapTabTest, SelectingAreasReusesTheAreaObjectAndReleasesReplacedOnes)
{
    QSignalSpy SelectedChanged(&m_Tab, &TCyclopediaMapDialogController::selectedItemChanged);
    // The flag tells what the id stands for: true for an area, false for a subarea.
    m_Tab.onAreaClicked({ true, 1 });
    auto* pFirst = m_Tab.selectedItem();
    ASSERT_NE(pFirst, nullptr);
    m_Tab.onAreaClicked({ true, 2 });
    // The second area goes into the existing object, so the pointer stays the same while the name
    // changes. The change signal must be sent nevertheless, which is why two are counted below.
    EXPECT_EQ(m_Tab.selectedItem(), pFirst);
    EXPECT_EQ(static_cast<zarno::gamewindow::TCyclopediaMapSelectionInfoArea*>(pFirst)->areaName(),
        QStringLiteral("Saltmarsh"));
    EXPECT_EQ(SelectedChanged.count(), 2);
    // A selection is noted in two places: the map storage keeps the clicked area, and the
    // character's configuration keeps the id from which showDialogTab later restores the
    // selection.
    EXPECT_EQ(m_pMapSession->pMap->clickedArea(), 2);
    EXPECT_TRUE(std::get<quint16>(m_pMapSession->pMapConfiguration->m_LastSelection) == 2);

    // A subarea needs another kind of object; the area object goes once the view has moved on.
    QPointer<QObject> pArea = pFirst;
    m_Tab.onAreaClicked({ false, 5 });
    EXPECT_NE(m_Tab.selectedItem(), pFirst);
    EXPECT_EQ(m_Tab.selectedItem()->property("subAreaName").toString(), QStringLiteral("Reed Flats"));
    EXPECT_TRUE(pArea);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pArea);
}

TEST_F(CyclopediaMapTabTest, ChosenMapItemsSelectAndAreRemembered)
{
    zarno::worldmap::TPassageMapAreaData Passage;
    Passage.m_Position = TWorldMapCoordinate(120, 130, 7);
    Passage.m_SubareaIds = { 5 };
    m_Tab.handleGameAction(
        std::make_shared<zarno::input::TGameActionCyclopediaMapSelectionItem>(Passage.m_Position, Passage));
    // The value 2 is the selection type of a passage; the restore test below uses the same
    // numbers, with 0 for an area and 1 for a subarea.
    EXPECT_EQ(static_cast<int>(m_Tab.selectedItem()->selectionType()), 2);
    // A passage is remembered by its coordinate, not by an id. std::get throws if the variant
    // holds the other kind, so this also checks what was stored.
    EXPECT_TRUE(std::get<TWorldMapCoordinate>(m_pMapSession->pMapConfiguration->m_LastSelection)
        == TWorldMapCoordinate(120, 130, 7));

    // A house marker opens the houses tab on the next turn.
    std::vector<std::shared_ptr<zarno::input::IGameAction>> Published;
    QObject::connect(&m_Tab, &TCyclopediaMapDialogController::publishGameAction, &m_Tab,
        [&Published](std::shared_ptr<zarno::input::IGameAction> pAction) { Published.push_back(pAction); });
    m_Tab.handleGameAction(std::make_shared<zarno::input::TGameActionCyclopediaMapSelectionItem>(
        TWorldMapCoordinate(1, 1, 7), zarno::worldmap::THouseMarkerWorldMapAreaData { 4711, 0 }));
    // Checked before the event loop runs, to show that the action is not published from within
    // handleGameAction.
    EXPECT_TRUE(Published.empty());
    ASSERT_TRUE(testsupport::waitUntil([&Published] { return Published.size() == 1; }));
    const auto pOpen = std::dynamic_pointer_cast<zarno::input::TGameActionOpenCyclopedia>(Published.front());
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->tab(), 5);
    // The house id of the marker, 4711, travels as the number of the open action, so the other tab
    // can go straight to that house.
    EXPECT_EQ(pOpen->number(), 4711);
}

TEST_F(CyclopediaMapTabTest, ShowingTheTabRestoresTheRememberedSelection)
{
    struct TRow
    {
        const char* pName;
        zarno::cyclopedia::TCyclopediaMapCharacterConfigurationStorage::TLastSelection Remembered;
        int ExpectedType;
    };
    // The order of the rows matters, because all of them use one controller: id 900 is unknown and
    // leaves the subarea selected by the row before it. Id 0 clears the selection, and -1 is this
    // test's own sign for no selected object.
    const TRow Rows[] = {
        { "an area", quint16 { 1 }, 0 },
        { "a subarea", quint16 { 11 }, 1 },
        { "an unknown id keeps the subarea", quint16 { 900 }, 1 },
        { "a passage", TWorldMapCoordinate(5, 6, 7), 2 },
        { "nothing", quint16 { 0 }, -1 },
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.pName);
        m_pMapSession->pMapConfiguration->m_LastSelection = Row.Remembered;
        m_Tab.showDialogTab();
        const auto* pSelected = m_Tab.selectedItem();
        EXPECT_EQ(pSelected ? static_cast<int>(pSelected->selectionType()) : -1, Row.ExpectedType);
    }
}

TEST_F(CyclopediaMapTabTest, PanelsReadTheCharactersFlagsAndWriteOnlyChanges)
{
    // Without a session there is no configuration to read or write: the panel counts as shown and
    // the setter has no effect.
    TCyclopediaMapDialogController Lonely(mapTabMouseTable(), nullptr, nullptr);
    EXPECT_TRUE(Lonely.showNavigationPanel());
    Lonely.setShowNavigationPanel(false);
    EXPECT_TRUE(Lonely.showNavigationPanel());

    QSignalSpy Saved(m_pMapSession->pMapConfiguration.get(),
        &zarno::cyclopedia::TCyclopediaMapCharacterConfigurationStorage::configurationChangedFromUserInput);
    QSignalSpy Changed(&m_Tab, &TCyclopediaMapDialogController::showMapMarkerPanelChanged);
    // The flag starts as true, so of these three calls only the second changes anything. That is
    // why one save and one change signal are expected; saving on every call would give three.
    m_Tab.setShowMapMarkerPanel(true);
    m_Tab.setShowMapMarkerPanel(false);
    m_Tab.setShowMapMarkerPanel(false);
    EXPECT_FALSE(m_Tab.showMapMarkerPanel());
    EXPECT_FALSE(m_pMapSession->pMapConfiguration->m_ShowDisplay);
    EXPECT_EQ(Saved.count(), 1);
    EXPECT_EQ(Changed.count(), 1);
}

// The pointer over the player's mark shows its tooltip after a rest; an empty field clears the text once.
TEST_F(CyclopediaMapTabTest, HoverNamesWhatLiesUnderThePointerAndAnEmptyFieldClearsItOnce)
{
    m_Map.setSize(QSizeF(320, 240));
    m_Tab.setMinimapRendererQuickItem(&m_Map);
    const TWorldMapCoordinate Player(32000, 31000, 7);
    m_pMapSession->pMap->onPlayerPositionWasUpdated(Player);
    // Centring on the player is deferred, so the pointer position (160, 120) means the player's
    // field only after this wait.
    ASSERT_TRUE(testsupport::waitUntil([this, Player] { return camera()->coordinateAtViewPoint(QPoint(160, 120)) == Player; }));
    // Hovering finds marks through the hit-test index, so the index is rebuilt once the camera
    // shows the player in the middle.
    m_Map.renderInfoStorage()->rebuildHitTestIndex();

    QSignalSpy Changed(&m_Tab, &TCyclopediaMapDialogController::currentTooltipChanged);
    QSignalSpy Shown(&m_Tab, &TCyclopediaMapDialogController::showTooltip);
    m_Tab.hoverAtPixelCoordinate(160, 120);
    // The text is there at once, whereas showTooltip follows only after the pointer has rested,
    // hence the wait on the next line.
    EXPECT_EQ(m_Tab.currentTooltip(), qtTrId("player_position_tooltip"));
    EXPECT_TRUE(testsupport::waitUntil([&Shown] { return Shown.count() == 1; }));

    // Both pixels show empty fields. The first clears the text and the second finds it already
    // empty, so the count is 2: one change for setting the text and one for clearing it.
    m_Tab.hoverAtPixelCoordinate(2, 2);
    m_Tab.hoverAtPixelCoordinate(3, 3);
    EXPECT_TRUE(m_Tab.currentTooltip().isEmpty());
    EXPECT_EQ(Changed.count(), 2);
    m_Tab.onMouseExited();
}

// A click on a plain field resolves through the map's own bindings: Shift walks, Shift and Ctrl teleport, a plain
// left click finds nothing to select.
TEST_F(CyclopediaMapTabTest, ClicksOnAPlainFieldPublishTheActionTheirButtonsAreBoundTo)
{
    m_Map.setSize(QSizeF(320, 240));
    m_Tab.setMinimapRendererQuickItem(&m_Map);
    // Pixel (3, 3) lies in the corner, far from the player's mark in the middle. No wait for the
    // centring is needed, since the kind of action is compared and not its coordinate.
    m_Map.renderInfoStorage()->rebuildHitTestIndex();
    std::vector<int> Kinds;
    QObject::connect(&m_Tab, &TCyclopediaMapDialogController::publishGameAction, &m_Tab,
        [&Kinds](std::shared_ptr<zarno::input::IGameAction> pAction) { Kinds.push_back(pAction->type()); });
    const std::pair<Qt::KeyboardModifiers, std::vector<int>> Cases[] = {
        { Qt::ShiftModifier, { zarno::input::GAMEACTION_PlayerMovementIntent } },
        { Qt::ShiftModifier | Qt::ControlModifier, { zarno::input::GAMEACTION_TeleportToCoordinate } },
        { Qt::NoModifier, {} },
    };
    for (const auto& [Modifiers, Expected] : Cases) {
        SCOPED_TRACE(static_cast<int>(Modifiers));
        // The connection stays for the whole loop and keeps appending, so the kinds of the
        // previous case have to go first.
        Kinds.clear();
        m_Tab.onClickAtPixelCoordinate(3, 3, Qt::LeftButton, Modifiers);
        EXPECT_EQ(Kinds, Expected);
    }
}

// A right click on a plain field offers only the creation of a marker; nothing is published.
TEST_F(CyclopediaMapTabTest, ARightClickOnAPlainFieldOffersOnlyANewMarker)
{
    const auto pMenu = std::make_shared<zarno::gamewindow::TContextMenuController>();
    // The controller puts its entries into the installed instance, so the menu has to be in place
    // before the click. TearDown takes it out again.
    zarno::gamewindow::TContextMenuController::setInstance(pMenu);
    m_Map.setSize(QSizeF(320, 240));
    m_Tab.setMinimapRendererQuickItem(&m_Map);
    m_Map.renderInfoStorage()->rebuildHitTestIndex();
    int PublishedCount = 0;
    QObject::connect(&m_Tab, &TCyclopediaMapDialogController::publishGameAction, &m_Tab,
        [&PublishedCount](std::shared_ptr<zarno::input::IGameAction>) { ++PublishedCount; });

    m_Tab.onClickAtPixelCoordinate(3, 3, Qt::RightButton, Qt::NoModifier);
    // A marker under the pointer would give two entries, edit and delete; on a plain field there
    // is just the one for creating a marker.
    EXPECT_EQ(pMenu->entries().size(), 1);
    EXPECT_EQ(PublishedCount, 0);
}

} // namespace
