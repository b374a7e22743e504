/*
 * Exercises the controller behind the inventory and status panel against a test session, partly
 * without a view and partly with the real QML document attached. Input comes from three sides:
 * player data that the session announces through a signal, game actions handed in directly, and
 * signals of the view invoked by name. The results are read from the controller's properties, the
 * saved sidebar options and the list of published game actions, which the fixture records. Changes
 * to the player data have to be delivered before the panel's properties are compared. Connecting,
 * disconnecting and replacing the session decide what the panel shows or forgets.
 */
#include "TStatusTestSession.h"
#include "TStatusTextTranslator.h"

#include "ClientStageDir.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "gamewindow/pointer/TDragAndDropController.h"
#include "gamewindow/status/TPlayerInventoryAndStatusController.h"
#include "gamewindow/status/TStateQMLInfo.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/actions/objects/TGameActionShowSplitStackDialog.h"
#include "gameactions/actions/player/TGameActionSetCombatMode.h"
#include "gameactions/actions/player/TGameActionSetTactics.h"
#include "gameactions/contexts/TLocationInventoryGameActionContext.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "qmlcomponents/ComponentCreation.h"
#include "client/RegisterQmlTypes.h"
#include "shared/SharedQmlNames.h"
#include "support/PointerMoves.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using zarno::gamewindow::TPlayerInventoryAndStatusController;
using zarno::input::IGameAction;

namespace {

// Each test gets a panel that is already connected to a session but has no view; tests that need
// the document call attachView first.
class PlayerInventoryAndStatusControllerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    // The recording starts before the session is connected, so an action published during the
    // connection would be noticed too.
    void SetUp() override
    {
        QCoreApplication::installTranslator(&m_Translator);
        QObject::connect(&m_Panel, &TPlayerInventoryAndStatusController::publishGameAction,
            [this](std::shared_ptr<IGameAction> pAction) { m_Published.push_back(pAction); });
        m_Panel.connectToGameSession(m_pSession);
    }
    // The application outlives the fixture, so the translator must be taken out before the member
    // is destroyed.
    void TearDown() override { QCoreApplication::removeTranslator(&m_Translator); }

    // Waits for the player data to announce what the setters changed. The signal comes through the
    // event loop and not from within a setter, so a test that skips this call compares old values.
    // Callers wrap it in ASSERT_NO_FATAL_FAILURE, because a failed assertion in a helper leaves
    // only the helper and not the test.
    void deliverPlayerData()
    {
        QSignalSpy Delivered(m_pSession->pPlayerData.get(), &zarno::game::TPlayerData::playerDataChanged);
        ASSERT_TRUE(Delivered.wait(1000));
    }

    QQuickItem* attachView()
    {
        // The document refers to the drag and drop controller by this name, so the property has to
        // exist before the document is created.
        m_Engine.rootContext()->setContextProperty(QStringLiteral("zarnoDragAndDropController"), &m_DragAndDrop);
        QQuickItem* pItem = zarno::qmlcomponents::createQuickItemFromUrl(
            QUrl(QStringLiteral("qrc:/qml/inventory.qml")), &m_Engine, m_Window.contentItem(), nullptr);
        m_Panel.setPanelQuickItem(pItem);
        // The root item is returned so that tests can find its children and invoke its signals as
        // a user's input would.
        return pItem;
    }

    // Picks the tactics out of all recorded actions and keeps their order, so indexes into the
    // result follow the order of publishing. The list is built anew on each call and reflects
    // m_Published at that moment.
    std::vector<std::shared_ptr<zarno::input::TGameActionSetTactics>> publishedTactics() const
    {
        std::vector<std::shared_ptr<zarno::input::TGameActionSetTactics>> Tactics;
        for (const auto& pAction : m_Published) {
            if (auto pSet = std::dynamic_pointer_cast<zarno::input::TGameActionSetTactics>(pAction)) {
                Tactics.push_back(pSet);
            }
        }
        return Tactics;
    }

    gamewindowtest::TStatusTextTranslator m_Translator;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    // Takes the window's content item, so the window has to be declared above it.
    zarno::gamewindow::TDragAndDropController m_DragAndDrop { m_Window.contentItem(), nullptr };
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouseTable
        = std::make_shared<zarno::input::TMouseInputToGameActionMapper>();
    std::shared_ptr<gamewindowtest::TStatusTestSession> m_pSession
        = std::make_shared<gamewindowtest::TStatusTestSession>();
    // Built from the options and the mouse table, which therefore have to be declared before it.
    // Tests change m_pOptions later and expect the panel to follow, as both share the same object.
    TPlayerInventoryAndStatusController m_Panel { m_pOptions, m_pMouseTable };
    std::vector<std::shared_ptr<IGameAction>> m_Published;
};

TEST_F(PlayerInventoryAndStatusControllerTest, CapacityIsShownInWholeUnitsButZeroOnlyWhenNothingIsLeft)
{
    struct TCase
    {
        qint32 Free;
        qint32 Total;
        qint32 Base;
        int Shown;
        bool Zero;
        bool Boost;
    };
    // The player data counts in hundredths of the unit shown, cut down to whole units: 123456
    // becomes 1234 and 50 becomes 0. The second flag tells a rounded 0 from a real one, so 50 is
    // not zero capacity. A boost means a total above the base, as with 50000 over 40000.
    const TCase Cases[] = { { 50, 40000, 40000, 0, false, false }, { 0, 40000, 40000, 0, true, false },
        { 123456, 50000, 40000, 1234, false, true } };
    for (const TCase& Case : Cases) {
        // All three values are set before one delivery, so the panel sees a complete case and no
        // mixture with the previous one.
        m_pSession->pPlayerData->setFreeCapacity(Case.Free);
        m_pSession->pPlayerData->setTotalCapacity(Case.Total);
        m_pSession->pPlayerData->setBaseCapacity(Case.Base);
        ASSERT_NO_FATAL_FAILURE(deliverPlayerData());
        EXPECT_EQ(m_Panel.capacity(), Case.Shown) << Case.Free;
        EXPECT_EQ(m_Panel.hasZeroCapacity(), Case.Zero) << Case.Free;
        EXPECT_EQ(m_Panel.hasCapacityBoost(), Case.Boost) << Case.Free;
    }
}

TEST_F(PlayerInventoryAndStatusControllerTest, TacticsFromThePlayerDataAreSavedButNeverSentBack)
{
    // Mode 3 is the defensive one, as the check of combatDefensive shows. A panel that published
    // on any change of its controls would send the server's own values back to it, which the last
    // check rules out.
    m_pSession->pPlayerData->setAttackMode(3);
    m_pSession->pPlayerData->setChaseMode(false);
    ASSERT_NO_FATAL_FAILURE(deliverPlayerData());
    EXPECT_TRUE(m_Panel.combatDefensive());
    EXPECT_EQ(m_pSession->pSidebarOptions->getSidebarPanelsOptions().combatMode, 3);
    EXPECT_FALSE(m_pSession->pSidebarOptions->getSidebarPanelsOptions().chaseModeEnabled);
    EXPECT_TRUE(publishedTactics().empty());
}

TEST_F(PlayerInventoryAndStatusControllerTest, HotkeyAndViewTacticsArePublished)
{
    m_Panel.handleGameAction(std::make_shared<zarno::input::TGameActionSetCombatMode>(4));
    m_Panel.handleGameAction(std::make_shared<zarno::input::TGameActionSetCombatMode>(2));
    EXPECT_TRUE(publishedTactics().empty()) << "4 is no attack mode and 2 is the current one";

    // Mode 1 differs from the current mode 2, so this is the first action published.
    m_Panel.handleGameAction(std::make_shared<zarno::input::TGameActionSetCombatMode>(1));
    // Chase toggles always publish, even when the toggle lands where it was.
    m_Panel.onToggleChaseMode();
    // The same toggle by way of a game action. It turns the chase on again after the call above
    // turned it off, hence the values 0 and 1 in the second and third action.
    m_Panel.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_ToggleChaseOpponents));
    // The request is made twice but published once, as the second finds the mode already set.
    // Together with one attack mode and two chase toggles this makes the four actions expected
    // below.
    m_Panel.onPvPModeRedFistRequested();
    m_Panel.onPvPModeRedFistRequested();
    const auto Tactics = publishedTactics();
    ASSERT_EQ(Tactics.size(), 4U);
    EXPECT_EQ(Tactics[0]->attackMode(), 1);
    EXPECT_EQ(Tactics[1]->chaseMode(), 0);
    EXPECT_EQ(Tactics[2]->chaseMode(), 1);
    EXPECT_EQ(Tactics[3]->pvpMode(), 3);
    EXPECT_EQ(Tactics[3]->secureMode(), 1);
    EXPECT_EQ(m_pSession->pSidebarOptions->getSidebarPanelsOptions().combatMode, 1);
}

TEST_F(PlayerInventoryAndStatusControllerTest, TheCapacityWarningShowsOnlyWhileThePlayerAllowsIt)
{
    // Of the four requests below two may show the warning: the one with no flag set and the one
    // with only the reward wall's flag. The capacity flag stops the third, and the fourth has no
    // session.
    QSignalSpy Warnings(&m_Panel, &TPlayerInventoryAndStatusController::showCapacityWarning);
    const auto Warning
        = std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_ShowCapacityWarning);
    m_Panel.handleGameAction(Warning);
    // The reward wall's access is a flag of its own.
    m_pSession->pPlayerData->setRewardWallAccessFlag(true);
    m_Panel.handleGameAction(Warning);
    // Not followed by a delivery: the flag is looked up when the request arrives, not taken from
    // an earlier signal.
    m_pSession->pPlayerData->setCapacityWarningFlag(true);
    m_Panel.handleGameAction(Warning);
    m_Panel.connectToGameSession(nullptr);
    m_Panel.handleGameAction(Warning);
    EXPECT_EQ(Warnings.count(), 2);
}

// The warning hangs under the capacity as a tooltip: a click tells more, a second closes it; one left open ends with
// its game.
TEST_F(PlayerInventoryAndStatusControllerTest, TheCapacityWarningHangsUnderTheCapacityUntilClickedOrTheGameEnds)
{
    QQuickItem* pView = attachView();
    ASSERT_NE(pView, nullptr);
    pView->setWidth(170);
    m_Window.resize(400, 400);
    m_Window.show();
    // The clicks below are real window events, so the window has to be exposed first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    auto* pCapacity = pView->findChild<QQuickItem*>(QStringLiteral("capacityText"));
    auto* pArea = pView->findChild<QQuickItem*>(QStringLiteral("capacityWarning"));
    ASSERT_NE(pCapacity, nullptr);
    ASSERT_NE(pArea, nullptr);
    const auto Warning
        = std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_ShowCapacityWarning);
    // Visibility is asked of the area and not concluded from finding the item, so a tooltip that
    // is hidden but still exists counts as closed.
    const auto shownTooltip = [pArea]() -> QQuickItem* {
        return pArea->property("tooltipVisible").toBool()
            ? pArea->findChild<QQuickItem*>(QStringLiteral("capacityWarningTooltip"))
            : nullptr;
    };
    // Clicks the middle of the item, converted to window coordinates, so the helper works wherever
    // the tooltip has been placed.
    const auto clickOn = [this](QQuickItem* pItem) {
        testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
            pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
    };

    m_Panel.handleGameAction(Warning);
    QQuickItem* pTooltip = shownTooltip();
    ASSERT_NE(pTooltip, nullptr);
    // The lower left corner of the capacity text in the window. The tooltip is expected on whole
    // pixels: a corner at (12.4, 80.6) means a position of (12, 81).
    const QPointF UnderCapacity = pCapacity->mapToScene(QPointF(0, pCapacity->height()));
    EXPECT_EQ(pTooltip->position(), QPointF(qRound(UnderCapacity.x()), qRound(UnderCapacity.y())));
    EXPECT_EQ(pTooltip->property("text").toString(), qtTrId("inventory_capacity_warning1"));
    clickOn(pTooltip);
    // The first click swaps the text within the same item; a newly opened tooltip would have a
    // different pointer.
    ASSERT_EQ(shownTooltip(), pTooltip);
    EXPECT_EQ(pTooltip->property("text").toString(), qtTrId("inventory_capacity_warning2"));
    clickOn(pTooltip);
    EXPECT_EQ(shownTooltip(), nullptr);

    // A new game may warn at once; its end closes the open warning.
    m_Panel.connectToGameSession(nullptr);
    m_Panel.connectToGameSession(m_pSession);
    // The earlier warning was clicked away in the previous game, which must not keep the next game
    // from showing one.
    m_Panel.handleGameAction(Warning);
    ASSERT_NE(shownTooltip(), nullptr);
    m_Panel.connectToGameSession(nullptr);
    EXPECT_EQ(shownTooltip(), nullptr);
}

TEST_F(PlayerInventoryAndStatusControllerTest, WalkingAwayFromATargetEndsTheChaseOnce)
{
    // Brings the chase into a known state; the actions this publishes are cleared next, so that
    // the later count holds the steps' effect alone.
    m_Panel.onChaseModeChangeRequested(true);
    m_Published.clear();
    m_pOptions->setBoolOption(zarno::config::EClientOption::autoChaseEnabled, false);
    // Any number other than 0 serves as the creature attacked; its value is not looked at again.
    m_pSession->pCreatures->AttackTarget = 4711;
    const auto Walk = std::make_shared<zarno::input::gameactions::TGameActionSimple>(
        zarno::input::GAMEACTION_PlayerStartedMovement);
    // Two steps in a row: the first turns the chase off and publishes it, the second finds it off
    // already and must stay silent.
    m_Panel.handleGameAction(Walk);
    m_Panel.handleGameAction(Walk);
    ASSERT_EQ(publishedTactics().size(), 1U);
    EXPECT_EQ(publishedTactics().front()->chaseMode(), 0);

    m_Panel.onChaseModeChangeRequested(true);
    m_Published.clear();
    // The opposite setting with the same target: now the chase survives the step and nothing at
    // all is published.
    m_pOptions->setBoolOption(zarno::config::EClientOption::autoChaseEnabled, true);
    m_Panel.handleGameAction(Walk);
    EXPECT_TRUE(m_Published.empty());
}

// A creature followed is no attack target: a step while following leaves the chase mode as the player set it, in
// the controls and on the server.
TEST_F(PlayerInventoryAndStatusControllerTest, WalkingWhileFollowingKeepsTheChase)
{
    m_Panel.onChaseModeChangeRequested(true);
    m_Published.clear();
    m_pOptions->setBoolOption(zarno::config::EClientOption::autoChaseEnabled, false);
    // Only the follow target is set and the attack target stays untouched, which is the one
    // difference from the test above.
    m_pSession->pCreatures->FollowTarget = 4711;
    m_Panel.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_PlayerStartedMovement));
    // Both sides are checked, since the panel could change its own control without publishing, or
    // publish without changing it.
    EXPECT_TRUE(publishedTactics().empty());
    EXPECT_TRUE(m_Panel.chaseEnabled());
}

TEST_F(PlayerInventoryAndStatusControllerTest, ANewSessionClearsTheRestingAreaIcon)
{
    // Picture and tooltip must both match, so another state that happens to share one of them does
    // not count.
    const auto showsRestingArea = [this]() {
        for (QObject* pObject : m_Panel.playerStates()) {
            const auto* pInfo = qobject_cast<zarno::gamewindow::TStateQMLInfo*>(pObject);
            if (pInfo->imageSource() == QStringLiteral("image://playerstate-flags/29")
                && pInfo->tooltip() == QStringLiteral("<span>Sunlit Glade</span>")) {
                return true;
            }
        }
        return false;
    };
    zarno::protobuf::protocol::GameserverMessageRestingAreaState Resting;
    Resting.set_in_resting_area(true);
    Resting.set_has_bonus(true);
    Resting.set_bonus_text("Sunlit Glade");
    // The message goes straight to the session's daily reward part, and the panel is expected to
    // pick up the change from there at once.
    m_pSession->pDailyReward->handleRestingAreaStateMessage(Resting);
    EXPECT_TRUE(showsRestingArea());

    QSignalSpy Disconnected(&m_Panel, &TPlayerInventoryAndStatusController::gamesessionDisconnected);
    m_Panel.connectToGameSession(nullptr);
    EXPECT_EQ(Disconnected.count(), 1);
    EXPECT_TRUE(showsRestingArea()) << "without a session the panel keeps what it showed";
    // The new session has received no resting area message, so an icon still visible here could
    // only be left over from the old one.
    m_Panel.connectToGameSession(std::make_shared<gamewindowtest::TStatusTestSession>());
    EXPECT_FALSE(showsRestingArea());
}

// Each slot shows the picture the shared slot names give it; slot 0 has none.
TEST_F(PlayerInventoryAndStatusControllerTest, EverySlotShowsTheSharedPictureOfItsSlot)
{
    ASSERT_NE(attachView(), nullptr);
    const QList<QObject*>& Slots = m_Panel.slotInformations();
    // The list is indexed by slot id. Slot 0 has an entry but no name, hence one entry more than
    // there are names.
    ASSERT_EQ(Slots.size(), static_cast<int>(zarno::shared::INVENTORY_SLOT_NAMES.size()) + 1);
    for (int Slot = 0; Slot < Slots.size(); ++Slot) {
        // Compared as standard strings so that a failure prints readable text.
        EXPECT_EQ(Slots[Slot]->property("backgroundImage").toString().toStdString(),
            zarno::shared::inventorySlotImagePath(Slot).toStdString())
            << Slot;
    }
}

TEST_F(PlayerInventoryAndStatusControllerTest, SlotIdsOutsideTheInventoryAreIgnored)
{
    QQuickItem* pView = attachView();
    ASSERT_NE(pView, nullptr);
    // Twelve entries make 0 to 11 the valid ids; the loop tries the nearest one beyond each end
    // with every signal that carries a slot.
    EXPECT_EQ(m_Panel.slotInformations().size(), 12);
    for (const int SlotId : { 12, -1 }) {
        QMetaObject::invokeMethod(pView, "slotClicked", Q_ARG(int, SlotId), Q_ARG(int, 1), Q_ARG(int, 0));
        QMetaObject::invokeMethod(pView, "slotEntered", Q_ARG(int, SlotId));
        QMetaObject::invokeMethod(pView, "slotDragDropped", Q_ARG(int, SlotId));
        QMetaObject::invokeMethod(pView, "slotTargetSelected", Q_ARG(int, SlotId));
    }
    EXPECT_TRUE(m_pSession->pSlotActions->AskedSlots.empty());
    // -1 stands for no slot being hovered. The entered signal with id -1 must leave the same value
    // as the one with id 12.
    EXPECT_EQ(m_Panel.hoveredSlot(), -1);

    // Entering a slot, then the late exit of another keeps the entered one.
    QMetaObject::invokeMethod(pView, "slotEntered", Q_ARG(int, 4));
    // When the pointer passes between slots, the exit of the old one can arrive after the entry of
    // the new one. An exit therefore counts only if it names the slot that is hovered.
    QMetaObject::invokeMethod(pView, "slotExited", Q_ARG(int, 6));
    EXPECT_EQ(m_Panel.hoveredSlot(), 4);
    QMetaObject::invokeMethod(pView, "slotExited", Q_ARG(int, 4));
    EXPECT_EQ(m_Panel.hoveredSlot(), -1);
}

TEST_F(PlayerInventoryAndStatusControllerTest, ADropOnTheMinimizedPanelGoesToAnySlotWithCtrlInvertingMoveAll)
{
    QQuickItem* pView = attachView();
    ASSERT_NE(pView, nullptr);
    // With this option off, a plain drop and one with Ctrl must lead to two different action
    // types; the table holds the type expected for each.
    m_pOptions->setBoolOption(zarno::config::EClientOption::dragAndDropDefaultActionIsMoveAll, false);
    struct TCase
    {
        Qt::KeyboardModifiers Modifiers;
        int ExpectedType;
    };
    for (const TCase& Case : { TCase { Qt::NoModifier, 80 }, TCase { Qt::ControlModifier, 39 } }) {
        m_Published.clear();
        // A fresh action for each case, because the drop writes the destination into the dragged
        // action itself.
        auto pMove = std::make_shared<zarno::input::TGameActionMoveObject>(
            std::make_shared<zarno::input::TLocationInventoryGameActionContext>(5), nullptr, 20);
        m_DragAndDrop.startDrag(pView, pMove);
        // The modifiers are handed over when the drag is confirmed and not by the drop signal, so
        // this has to come before slotDragDropped.
        QMetaObject::invokeMethod(
            &m_DragAndDrop, "onDragAndDropConfirmed", Q_ARG(Qt::KeyboardModifiers, Case.Modifiers));
        QMetaObject::invokeMethod(pView, "slotDragDropped", Q_ARG(int, 0));
        ASSERT_EQ(m_Published.size(), 1U);
        EXPECT_EQ(m_Published.front()->type(), Case.ExpectedType);
        // Read from pMove and not from the published action, which in one of the two cases may be
        // of another class.
        const auto pDestination = std::dynamic_pointer_cast<zarno::input::TLocationInventoryGameActionContext>(
            pMove->destinationLocationContext());
        ASSERT_NE(pDestination, nullptr);
        EXPECT_EQ(pDestination->inventorySlot(), 0);
    }
    // Without a dragged object a drop does nothing.
    m_Published.clear();
    // Slot 3 is a valid id, so the silence comes from the missing object and not from the check of
    // the slot's range.
    QMetaObject::invokeMethod(pView, "slotDragDropped", Q_ARG(int, 3));
    EXPECT_TRUE(m_Published.empty());
}

TEST_F(PlayerInventoryAndStatusControllerTest, BlessingsAndTheViewsMinimizedFlag)
{
    // The state before any player data was delivered. The text begins with a translation id
    // because the fixture's translator answers in ids.
    EXPECT_EQ(m_Panel.blessings(), QStringLiteral("inventory_blessing_tooltip_empty"));
    EXPECT_EQ(m_Panel.blessingButtonColor(), QStringLiteral("grey"));
    // The one entry with id 1 switches on the adventurer's blessing, while the button's colour
    // depends on the completion value: 2 gives green.
    m_pSession->pPlayerData->setBlessings({ 1 });
    m_pSession->pPlayerData->setBlessingCompletion(2);
    ASSERT_NO_FATAL_FAILURE(deliverPlayerData());
    EXPECT_TRUE(m_Panel.adventurersBlessing());
    EXPECT_EQ(m_Panel.blessingButtonColor(), QStringLiteral("green"));
    EXPECT_TRUE(m_Panel.blessings().startsWith(QStringLiteral("inventory_blessing_tooltip(")));

    QSignalSpy Minimized(&m_Panel, &TPlayerInventoryAndStatusController::inventoryMinimizedChanged);
    // Set twice to the same value. The check below asks for at least one signal and so leaves open
    // whether the repetition sends another.
    m_Panel.setProperty("inventoryMinimized", true);
    m_Panel.setProperty("inventoryMinimized", true);
    EXPECT_TRUE(m_pSession->pSidebarOptions->getSidebarPanelsOptions().minimizeInventory);
    EXPECT_TRUE(m_Panel.inventoryMinimized());
    EXPECT_GE(Minimized.count(), 1);
}

TEST_F(PlayerInventoryAndStatusControllerTest, TheBlessingsButtonShowsThePicturesOfItsColour)
{
    // Registered before the view is attached, so the pictures are available when the document asks
    // for them.
    ASSERT_TRUE(QResource::registerResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc")));
    QQuickItem* pView = attachView();
    ASSERT_NE(pView, nullptr);
    auto* pButton = pView->findChild<QQuickItem*>(QStringLiteral("blessingsButton"));
    ASSERT_NE(pButton, nullptr);
    // Grey comes last on purpose of the order: the button starts out grey, so only a change back
    // from green shows that completion 0 is really applied.
    const struct
    {
        quint32 completion;
        const char* colour;
    } Cases[] = { { 1, "gold" }, { 2, "green" }, { 0, "grey" } };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.colour);
        m_pSession->pPlayerData->setBlessingCompletion(Case.completion);
        ASSERT_NO_FATAL_FAILURE(deliverPlayerData());
        const QString Stem = QStringLiteral("/images/blessings/button-blessings-%1-").arg(QLatin1String(Case.colour));
        // path() drops the scheme, so the address becomes a plain resource path; putting a colon
        // in front of it below gives the form in which QImage opens resources.
        const QString Idle = pButton->property("sourceUp").toUrl().path();
        const QString Pressed = pButton->property("sourceDown").toUrl().path();
        EXPECT_EQ(Idle, Stem + "idle.png");
        EXPECT_EQ(Pressed, Stem + "pressed.png");
        // Both pictures are among the ones the client starts with.
        EXPECT_FALSE(QImage(QLatin1Char(':') + Idle).isNull());
        EXPECT_FALSE(QImage(QLatin1Char(':') + Pressed).isNull());
    }
    QResource::unregisterResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc"));
}

TEST_F(PlayerInventoryAndStatusControllerTest, TheAdventurersBlessingBorderIsGoldAroundAClearMiddle)
{
    ASSERT_TRUE(QResource::registerResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc")));
    const QImage Border(QStringLiteral(":/images/containerslot-goldenborder.png"));
    // The picture has been read into memory by the constructor above, so the resource is no longer
    // needed for the checks.
    QResource::unregisterResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc"));
    ASSERT_FALSE(Border.isNull());
    // Gold: a warm, strongly coloured yellow on every edge.
    for (const QPoint Edge : { QPoint(1, 17), QPoint(17, 1), QPoint(32, 17), QPoint(17, 32) }) {
        const QColor Colour = Border.pixelColor(Edge);
        SCOPED_TRACE(qPrintable(Colour.name()));
        // Full opacity is asked for first, as the colour of a transparent pixel would say nothing
        // about what the player sees.
        EXPECT_EQ(Colour.alpha(), 255);
        EXPECT_GE(Colour.hsvHue(), 38);
        EXPECT_LE(Colour.hsvHue(), 55);
        EXPECT_GE(Colour.hsvSaturation(), 150);
    }
    EXPECT_EQ(Border.pixelColor(17, 17).alpha(), 0) << "the slot and its object show through the middle";
}

TEST_F(PlayerInventoryAndStatusControllerTest, DocumentsNameThePanelTheBarsAnchorsAndTheResizingModes)
{
    QQmlComponent Component(&m_Engine);
    // The document is compiled from text, so the names are resolved just as in a real document: a
    // type or enum value that is not registered shows up as an error or a wrong number.
    Component.setData(R"(
import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0
TPlayerInventoryAndStatus {
    property int resizingMode: ZarnoEnums.PreferChat
    property int anchor: StatusBarController.Right
})",
        QUrl());
    // create() hands ownership to the caller, hence the unique_ptr, and returns null on an error,
    // which errorString then explains.
    std::unique_ptr<QObject> pObject(Component.create());
    ASSERT_NE(pObject, nullptr) << Component.errorString().toStdString();
    EXPECT_NE(qobject_cast<TPlayerInventoryAndStatusController*>(pObject.get()), nullptr);
    // Pins the numbers behind the names: PreferChat is 1 and Right is 4. Renumbering either enum
    // makes these checks fail.
    EXPECT_EQ(pObject->property("resizingMode").toInt(), 1);
    EXPECT_EQ(pObject->property("anchor").toInt(), 4);
    // Also readable on a panel that never had a session; grey is its starting colour.
    EXPECT_EQ(pObject->property("blessingButtonColor").toString(), QStringLiteral("grey"));
}

} // namespace
