/*
 * Exercises a game session from bare construction through initialization, message delivery, action
 * routing and frame preparation. A payload is wrapped in an envelope and put on the session's
 * queue, which runs the connected handlers before the call returns, so the effects can be checked
 * on the next line. Handlers answer with client messages on that queue or with actions that pass
 * through the session's router. Time comes from two sources: the manual clock shared by fixture
 * and session, and the predicted time handed to each frame. Initialization has to come first, as
 * the queue, creature storage and protocol handlers are null before it.
 */
#include "TTestGameSession.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreatureStorage.h"
#include "creatures/TVipStorage.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/map/TCyclopediaMapStorage.h"
#include "game/session/TGameActionRouter.h"
#include "game/session/TGameserverGameSession.h"
#include "game/session/TInternalGameActionRouter.h"
#include "game/session/TSessiondumpGameSessionMetaInfo.h"
#include "highscores/THighscoresProtocolMessageHandler.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"
#include "gameactions/actions/objects/TGameActionGatherAll.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "news/TNewsProtocolMessageHandler.h"
#include "player/TCooldownStorage.h"
#include "player/TPlayerData.h"
#include "player/dialogs/TEditTextProtocolMessageHandler.h"
#include "protobuf/creature.pb.h"
#include "protobuf/gameclient_envelope.pb.h"
#include "protobuf/gameclient_session.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_cyclopedia.pb.h"
#include "protocol/TProtocolMessageQueue.h"
#include "worldmap/TRenderVolumeProvider.h"
#include "renderer/TWorldMapCamera.h"
#include "support/TManualClock.h"
#include "support/livesession/TLiveGameSession.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapRenderProvider.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"
#include "worldmap/overlays/TAmbientLightStorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>

using gametest::TReceiverLog;
using gametest::TTestGameSession;
using zarno::protobuf::protocol::GameclientMessage;
using zarno::protobuf::protocol::GameserverMessage;
using zarno::worldmap::TWorldMapSubfieldCoordinate;

namespace {

// Relies on the payload type having a nested extension named payload, which selects the slot in
// the envelope. The payload is copied, so a caller may change its message afterwards and wrap it
// again, as the map test does with FullMap.
template <typename TPayload> std::shared_ptr<GameserverMessage> sessionEnvelope(const TPayload& Payload)
{
    auto pEnvelope = std::make_shared<GameserverMessage>();
    *pEnvelope->MutableExtension(TPayload::payload) = Payload;
    return pEnvelope;
}

// Builds a replay session whose description still has its default values. Tests that need a light
// duration or an effect limit set up their own description, because it has to be filled before
// initialize() receives it. Without a log the session gets a null one.
std::shared_ptr<TTestGameSession> initializedSession(
    std::shared_ptr<testsupport::TManualClock> pClock, std::shared_ptr<TReceiverLog> pLog = nullptr)
{
    auto pSession = std::make_shared<TTestGameSession>(std::move(pClock), std::move(pLog));
    pSession->initialize(std::make_shared<zarno::game::TSessiondumpGameSessionMetaInfo>());
    return pSession;
}

// Stands in for a player creature and notes the time of each animation call. The override does not
// call the base class, so no animation step alters the creature between frames and its position
// changes only when a test sets it.
class TRecordingCreature : public zarno::creatures::TCreature
{
public:
    using zarno::creatures::TCreature::TCreature;
    void animate(::shared::TMilliseconds Now) override { AnimatedTo.push_back(Now); }
    std::vector<::shared::TMilliseconds> AnimatedTo;
};

// Records the actions it receives, in order, with repeats and null included. It has to be a
// QObject to take part in signal connections; having no Q_OBJECT macro, it can be connected by
// member pointer but not by slot name.
class TCountingGameActionHandler : public QObject
{
public:
    void handleGameAction(const std::shared_ptr<zarno::input::IGameAction>& pGameAction)
    {
        // Keeps the bare address for comparison. It does not keep the action alive, so it must not
        // be dereferenced once the sender has let go of it.
        Received.push_back(pGameAction.get());
    }
    std::vector<const zarno::input::IGameAction*> Received;
};

// The smallest action that can be instantiated; the tests recognise it by its address.
class TSessionTestAction : public zarno::input::IGameAction
{
public:
    int type() const override { return 3; }
};

class GameSession : public ::testing::Test
{
protected:
    // The framework creates a new fixture for each test, so a time set in one test does not carry
    // over to the next.
    std::shared_ptr<testsupport::TManualClock> pClock = std::make_shared<testsupport::TManualClock>();
};

} // namespace

TEST_F(GameSession, AfterConstructionOnlyTheConstructorsComponentsExist)
{
    TTestGameSession Session(pClock);
    // The stored area is three fields larger than the visible one in both directions: 18 by 14
    // against 15 by 11, over 8 floors.
    EXPECT_EQ(Session.getWorldMapViewport()->volume().extent, zarno::worldmap::TWorldMapExtent(18, 14, 8));
    EXPECT_EQ(Session.getWorldMapViewport()->visibleWidth(), 15);
    EXPECT_EQ(Session.getWorldMapViewport()->visibleHeight(), 11);
    EXPECT_NE(Session.getWorldMapCamera(), nullptr);
    EXPECT_NE(Session.getCreatureMovementSpeedCalculator(), nullptr);
    EXPECT_NE(Session.getPlayerData(), nullptr);
    EXPECT_NE(Session.getQuestLogStorage(), nullptr);
    EXPECT_NE(Session.getOutfitDialogStorage(), nullptr);
    EXPECT_NE(Session.getGameActionRouter(), nullptr);
    // The session must keep the very clock it was given, otherwise moving the test's clock would
    // have no effect on it.
    EXPECT_EQ(Session.getClockService(), pClock);

    // From here on the members are those that initialize() creates. Code that runs between
    // construction and initialization has to expect null from these getters.
    EXPECT_EQ(Session.getProtocolMessageQueue(), nullptr);
    EXPECT_EQ(Session.getCreatureStorage(), nullptr);
    EXPECT_EQ(Session.getCooldownStorage(), nullptr);
    EXPECT_EQ(Session.getCharacterConfigurationManager(), nullptr);
    EXPECT_EQ(Session.getPlayerProtocolMessageHandler(), nullptr);
    EXPECT_EQ(Session.getGameProtocolMessageHandler(), nullptr);
    EXPECT_EQ(Session.getEditTextProtocolMessageHandler(), nullptr);
    // The player creature is held weakly, so its absence shows as an expired pointer rather than a
    // null one.
    EXPECT_TRUE(Session.getPlayerCreature().expired());

    // Before a login message the world type is -1, which differs from the value 2 that a later
    // test reads after a login.
    EXPECT_EQ(Session.getWorldType(), -1);
    EXPECT_TRUE(Session.canChangePvPFrameSetting());
    EXPECT_FALSE(Session.isLoginRampUpFinished());
    EXPECT_EQ(Session.networkQuality().RoundTripTime, 0);
    EXPECT_FALSE(Session.networkQuality().Valid);
    EXPECT_EQ(Session.connectionState(), 1);
    EXPECT_EQ(Session.getFrameCount(), 0);
}

TEST_F(GameSession, StepsMakeTheirComponents)
{
    const auto pSession = initializedSession(pClock);
    EXPECT_NE(pSession->getProtocolMessageQueue(), nullptr);
    EXPECT_NE(pSession->getCreatureStorage(), nullptr);
    EXPECT_NE(pSession->getPlayerProtocolMessageHandler(), nullptr);
    EXPECT_NE(pSession->getGameProtocolMessageHandler(), nullptr);
    ASSERT_NE(pSession->getCharacterConfigurationManager(), nullptr);
    // Both getters must lead to the same object; with a second spell info storage, the cooldowns
    // would look up spells in data that the session does not fill.
    EXPECT_EQ(pSession->getCooldownStorage()->getSpellInfoStorage(), pSession->getSpellInfoStorage());
    pClock->setMilliseconds(4321);
    EXPECT_EQ(pSession->getCurrentTimestamp(), 4321);
}

TEST_F(GameSession, FirstCurrentPlayerDataEndsTheLoginRampUpBeforeThePlayerHandlerSeesIt)
{
    const auto pLog = std::make_shared<TReceiverLog>();
    const auto pSession = initializedSession(pClock, pLog);
    // The lambda writes to the same log as the handlers, which makes the order of signal and
    // handler visible. It has no receiver object, so it runs directly inside the emission.
    QObject::connect(
        pSession.get(), &zarno::game::IGameSession::loginRampUpFinished, [&] { pLog->push_back("session"); });

    const auto pMessage = sessionEnvelope(zarno::protobuf::protocol::GameserverMessagePlayerDataCurrent());
    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(pMessage);
    // The session's entry comes first: code reacting to the player handler can already rely on the
    // ramp-up being finished.
    EXPECT_EQ(*pLog, (TReceiverLog { "session", "player" }));
    EXPECT_TRUE(pSession->isLoginRampUpFinished());

    // The same message again reaches the player handler but must not end the ramp-up twice, so
    // only one more entry appears.
    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(pMessage);
    EXPECT_EQ(*pLog, (TReceiverLog { "session", "player", "player" }));
}

// Where several handlers hear one message they run in the order in which they were connected.
TEST_F(GameSession, TheReceiversOfOneMessageRunInTheirFixedOrder)
{
    using namespace zarno::protobuf::protocol;
    const struct
    {
        const char* Name;
        std::shared_ptr<GameserverMessage> pMessage;
        // The whole list is compared, so a missing receiver, an additional one or a swapped pair
        // fails the case.
        TReceiverLog Expected;
    } Cases[] = {
        { "login success", sessionEnvelope(GameserverMessageLoginSuccess()),
            { "creature", "player", "game", "store", "news" } },
        { "session dump start", sessionEnvelope(GameserverMessageSessionDumpStart()), { "creature", "game" } },
        { "creature speed", sessionEnvelope(GameserverMessageCreatureSpeed()), { "creature", "player" } },
        { "text message", sessionEnvelope(GameserverMessageMessage()), { "chat", "market", "rule violation" } },
        { "resource balance", sessionEnvelope(GameserverMessageResourceBalance()),
            { "player", "NPC trade", "prey", "daily reward", "cyclopedia", "exaltation", "skill wheel" } },
        { "message dialog", sessionEnvelope(GameserverMessageShowMessageDialog()),
            { "container", "prey", "imbuing", "daily reward", "boss bestiary", "exaltation" } },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // A fresh log and session for each case keep entries and state of the previous message out
        // of the comparison.
        const auto pLog = std::make_shared<TReceiverLog>();
        const auto pSession = initializedSession(pClock, pLog);
        pSession->getProtocolMessageQueue()->enqueueGameserverMessage(Case.pMessage);
        EXPECT_EQ(*pLog, Case.Expected);
    }
}

TEST_F(GameSession, TheLoginIsReportedOnceTheCreatureStorageKnowsThePlayer)
{
    const auto pSession = initializedSession(pClock);
    // The ID is read during the signal, not after it. Reading it after delivery would pass even if
    // the signal came before the creature storage learned the ID.
    std::vector<quint32> PlayerAtLogin;
    QObject::connect(pSession.get(), &zarno::game::IGameSession::gameLoginSuccessful,
        [&] { PlayerAtLogin.push_back(pSession->getCreatureStorage()->getPlayerID()); });

    zarno::protobuf::protocol::GameserverMessageLoginSuccess LoginSuccess;
    LoginSuccess.set_player_creature_id(0x10000042);
    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(sessionEnvelope(LoginSuccess));
    // Comparing the whole vector also checks that the signal came exactly once.
    EXPECT_EQ(PlayerAtLogin, std::vector<quint32> { 0x10000042 });
}

// Only movement leaves a replay; the other handlers' requests reach the queue of a live session alone.
TEST_F(GameSession, OnlyMovementSendsReachTheQueueOfAReplay)
{
    using zarno::game::TGameSessionBase;
    const struct
    {
        const char* Name;
        std::function<void(TGameSessionBase&)> request;
        // Applies to the replay alone; a live session is expected to send in all cases.
        bool SentByAReplay;
    } Cases[] = {
        { "step north", [](TGameSessionBase& Session) { Session.getPlayerProtocolMessageHandler()->forwardGoNorth(); },
            true },
        { "enter the world",
            [](TGameSessionBase& Session) { Session.getGameProtocolMessageHandler()->emitSendEnterWorldMessage(); },
            false },
        { "news read",
            [](TGameSessionBase& Session) { Session.getNewsProtocolMessageHandler()->markGameNewsAsRead(7, true); },
            false },
        { "highscores page",
            [](TGameSessionBase& Session) {
                // The signal spied on below counts messages and ignores their content, so the
                // request arguments only have to lead to one message.
                Session.getHighscoresProtocolMessageHandler()->requestHighscores(
                    zarno::highscores::THighscoresProtocolMessageHandler::HIGHSCORES_REQUEST_REGULAR, 1, 0,
                    QString(), -1, {});
            },
            false },
        { "imbuement tracking",
            [](TGameSessionBase& Session) { Session.getImbuingProtocolMessageHandler()->trackImbuements(true); },
            false },
        { "gather all",
            [](TGameSessionBase& Session) {
                // Enters through the internal router, so the request takes the path of an action
                // and reaches its handler without a direct call.
                Session.getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
                    std::make_shared<zarno::input::gameactions::TGameActionGatherAll>(nullptr, nullptr));
            },
            false },
    };
    // The order matters: the live session must stay last, because the loop identifies it with
    // back(). Both sessions serve all cases, so a request must not leave a state behind that
    // silences a later one.
    const std::vector<std::shared_ptr<TGameSessionBase>> Sessions { initializedSession(pClock),
        testsupport::makeLiveGameSession() };
    for (const auto& Case : Cases) {
        for (const auto& pSession : Sessions) {
            const bool Live = pSession == Sessions.back();
            SCOPED_TRACE(std::string(Case.Name) + (Live ? " in a live session" : " in a replay"));
            // A new spy for each request starts at zero, which keeps messages from earlier cases
            // out of the count.
            QSignalSpy Sent(pSession->getProtocolMessageQueue().get(),
                &zarno::protocol::TProtocolMessageQueue::clientMessageReadyToProcess);
            Case.request(*pSession);
            // The conditional operator binds weaker than the logical one, so this reads as one
            // message if live or sent by a replay, else none. For "step north" both sessions give
            // 1; for "news read" the replay gives 0 and the live session 1.
            EXPECT_EQ(Sent.count(), Live || Case.SentByAReplay ? 1 : 0);
        }
    }
}

// Every action reaches the session's handlers in one order, once each: the creatures handler first, the generic
// handler third and the gather-all handler last; a replay has them all.
TEST_F(GameSession, AnActionOfTheVipListReachesTheCreaturesHandlerFirstAndTheGatherAllHandlerLast)
{
    const auto pLog = std::make_shared<TReceiverLog>();
    const auto pSession = initializedSession(pClock, pLog);
    // Emitting the storage's signal directly tests the connection from the VIP list to the router
    // without needing a change in the list.
    Q_EMIT pSession->getVipStorage()->publishGameAction(
        std::make_shared<zarno::input::TGameActionSetStatusLine>(QStringLiteral("Wenna logged in."), Qt::green));
    EXPECT_EQ(*pLog, (TReceiverLog { "creatures", "generic", "gather all" }));
}

TEST_F(GameSession, HandlerSignalsAreForwardedOnce)
{
    const auto pSession = initializedSession(pClock);
    // The spies have to exist before the first message is delivered, since a spy does not see
    // earlier emissions.
    QSignalSpy WorldEntered(pSession.get(), &zarno::game::IGameSession::worldEntered);
    QSignalSpy LoginSuccessful(pSession.get(), &zarno::game::IGameSession::gameLoginSuccessful);
    QSignalSpy Dead(pSession.get(), &zarno::game::IGameSession::deadMessage);
    QSignalSpy SessionEnd(pSession.get(), &zarno::game::IGameSession::sessionEndInformation);
    QSignalSpy WorldTypeSet(pSession.get(), &zarno::game::IGameSession::worldTypeSet);

    zarno::protobuf::protocol::GameserverMessageLoginSuccess LoginSuccess;
    LoginSuccess.set_world_type(zarno::protobuf::protocol::HARDCORE_PVP);
    LoginSuccess.set_can_change_pvp_frame_setting(false);
    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(sessionEnvelope(LoginSuccess));
    zarno::protobuf::protocol::GameserverMessageSessionEndInformation SessionEndInformation;
    SessionEndInformation.set_reason(zarno::protobuf::protocol::SESSION_END_INFORMATION_TAKEOVER);
    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(sessionEnvelope(SessionEndInformation));
    // World entry and death are wired by the live session; the handlers' signals still reach the session.
    pSession->getPlayerProtocolMessageHandler()->handleWorldEnteredMessage({});
    pSession->getGameProtocolMessageHandler()->handleDeadMessage({});

    EXPECT_EQ(WorldEntered.count(), 1);
    EXPECT_EQ(LoginSuccessful.count(), 1);
    EXPECT_EQ(Dead.count(), 1);
    // Asserted rather than expected, because the next check takes the first element, which an
    // empty list does not have.
    ASSERT_EQ(SessionEnd.count(), 1);
    // The first front() picks the emission, the second its first argument. The reason must arrive
    // as the game's own enumeration, translated from the protocol's value.
    EXPECT_EQ(SessionEnd.front().front().value<zarno::game::ESessionEndInformation>(),
        zarno::game::ESessionEndInformation::Takeover);
    EXPECT_EQ(WorldTypeSet.count(), 1);
    // Both values come from the login message above and differ from those after construction,
    // which are -1 and true, so the checks cannot pass on untouched fields.
    EXPECT_EQ(pSession->getWorldType(), 2);
    EXPECT_FALSE(pSession->canChangePvPFrameSetting());
}

TEST_F(GameSession, MinimapHandlerFollowsTheHandedMarkerStorage)
{
    const auto pSession = initializedSession(pClock);
    zarno::protobuf::protocol::GameserverMessageCyclopediaMapData MapData;
    auto* pStaticMarker = MapData.mutable_static_marker();
    pStaticMarker->mutable_position()->set_x(1000);
    pStaticMarker->mutable_position()->set_y(1001);
    pStaticMarker->mutable_position()->set_z(7);
    pStaticMarker->set_icon(3);
    const auto pMessage = sessionEnvelope(MapData);
    // Delivers the same envelope each time, so any difference in the result comes from the
    // storages handed over in between.
    const auto deliver = [&] { pSession->getProtocolMessageQueue()->enqueueGameserverMessage(pMessage); };

    // Without a marker storage nobody handles the static marker.
    pSession->setMapDataStorages(nullptr, nullptr, nullptr);
    deliver();

    const auto pMarkers = std::make_shared<zarno::minimap::TMinimapMarkerStorage>();
    // Created before the hand-over, so the count would include a change caused by the hand-over
    // itself as well as one by the delivery.
    QSignalSpy MarkersChanged(pMarkers.get(), &zarno::minimap::TMinimapMarkerStorage::markersChanged);
    pSession->setMapDataStorages(nullptr, pMarkers, nullptr);
    // A second hand-over replaces the handler instead of adding one.
    pSession->setMapDataStorages(nullptr, pMarkers, nullptr);
    deliver();
    // Two handlers left connected would both process the marker; one change and one stored marker
    // show that a single handler heard the message.
    EXPECT_EQ(MarkersChanged.count(), 1);
    ASSERT_EQ(pMarkers->getAllMarkers().size(), 1U);
    // The marker's time is taken from the session's clock, which makes it predictable here.
    EXPECT_EQ(pMarkers->getAllMarkers().front()->lastModifiedTimestamp, pClock->dateTime);

    // Leaving the primary role hands back empty pointers: the client's storage hears nothing more.
    pSession->setMapDataStorages(nullptr, nullptr, nullptr);
    deliver();
    // The count stays at 1 although the message was delivered again and the storage still exists,
    // so the old handler must be gone and not merely idle.
    EXPECT_EQ(MarkersChanged.count(), 1);
}

TEST_F(GameSession, TheCyclopediaMapFollowsThePlayerAndTheHandedStaticMapData)
{
    const auto pSession = initializedSession(pClock);
    const auto pMap = pSession->getCyclopediaMapStorage();
    ASSERT_NE(pMap, nullptr);
    const auto pStatic = std::make_shared<zarno::cyclopedia::TCyclopediaMapStaticDataStorage>();
    pSession->setMapDataStorages(nullptr, nullptr, pStatic);
    EXPECT_EQ(pMap->staticDataStorage(), pStatic);

    QSignalSpy Position(pMap.get(), &zarno::cyclopedia::TCyclopediaMapStorage::playerPositionChanged);
    auto pPlayer = std::make_shared<zarno::creatures::TCreature>();
    // The signal is emitted by hand, so the creature is not really in the storage; what is tested
    // is that the map starts to follow the creature it carries.
    Q_EMIT pSession->getCreatureStorage()->playerAdded(pPlayer);
    // The map reports a position as soon as the player is added, before any update arrives.
    EXPECT_EQ(Position.count(), 1);
    Q_EMIT pPlayer->positionWasUpdated(zarno::worldmap::TWorldMapCoordinate(1000, 1001, 7));
    EXPECT_EQ(pMap->playerPosition(), zarno::worldmap::TWorldMapCoordinate(1000, 1001, 7));

    pSession->setMapDataStorages(nullptr, nullptr, nullptr);
    // Null has to be passed on too, otherwise the map would keep the storage alive and go on using
    // it after the session gave it up.
    EXPECT_EQ(pMap->staticDataStorage(), nullptr);
}

TEST_F(GameSession, FramePreparationCountsFramesAndFollowsTheViewport)
{
    const auto pSession = initializedSession(pClock);
    const auto pViewport = pSession->getWorldMapViewport();
    const auto Centre = pViewport->centerSubfieldCoordinate();
    for (int Frame = 1; Frame <= 3; ++Frame) {
        pSession->onPrepareNextFrameToRender(100 * Frame);
        EXPECT_EQ(pSession->getFrameCount(), Frame);
    }
    // Without a player creature the viewport keeps its centre, and the camera still follows it.
    EXPECT_EQ(pViewport->centerSubfieldCoordinate(), Centre);
    // The camera's corner lies 7 fields left and 5 above the centre, half of the 15 by 11 visible
    // fields rounded down. With 32 subfields to a field this gives 7 * 32 = 224 and 5 * 32 = 160.
    EXPECT_EQ(pSession->getWorldMapCamera()->topLeft(),
        TWorldMapSubfieldCoordinate(Centre.x - 224, Centre.y - 160, Centre.z));
}

TEST_F(GameSession, FramePreparationExpiresCooldownsWithTheSessionsClock)
{
    const auto pSession = initializedSession(pClock);
    const auto pCooldowns = pSession->getCooldownStorage();
    pClock->setMilliseconds(1000);
    // The end time is inclusive: an end of 1000 is still listed when the clock reads 1000 and gone
    // when it reads 1001. The frame time of 5000 lies far beyond both and must not matter.
    pCooldowns->updateSpellCooldownEnd(1, 1000);
    pSession->onPrepareNextFrameToRender(5000);
    EXPECT_EQ(pCooldowns->getSpellCooldowns(0).size(), 1U) << "the clock, not the frame's prediction, decides";
    pClock->setMilliseconds(1001);
    pSession->onPrepareNextFrameToRender(5000);
    EXPECT_TRUE(pCooldowns->getSpellCooldowns(0).empty());
}

TEST_F(GameSession, FramePreparationCentresOnThePlayerAndMovesTheCameraOnlyWhenThePlayerMoved)
{
    const auto pSession = initializedSession(pClock);
    QSignalSpy PlayerAdded(pSession.get(), &zarno::game::IGameSession::playerCreatureAddedToCreatureStorage);
    const auto pPlayer = std::make_shared<TRecordingCreature>(5);
    pPlayer->setPosition(zarno::worldmap::TWorldMapCoordinate(1000, 1000, 7));
    pSession->addPlayerCreature(pPlayer);
    ASSERT_EQ(PlayerAdded.count(), 1);
    EXPECT_EQ(pSession->getPlayerCreature().lock(), pPlayer);

    // Attached after the player was added, so it counts only changes made by the frames that
    // follow.
    QSignalSpy CameraChanged(
        pSession->getWorldMapCamera().get(), &zarno::renderer::TWorldMapCamera::cameraViewportChanged);
    pSession->onPrepareNextFrameToRender(1234);
    // The predicted time reaches the creature unchanged and once per frame.
    EXPECT_EQ(pPlayer->AnimatedTo, std::vector<::shared::TMilliseconds> { 1234 });
    // Field 1000 times 32 subfields is 32000 on both axes; the floor is not scaled.
    EXPECT_EQ(
        pSession->getWorldMapViewport()->centerSubfieldCoordinate(), TWorldMapSubfieldCoordinate(32000, 32000, 7));
    EXPECT_EQ(pSession->getWorldMapCamera()->topLeft(), TWorldMapSubfieldCoordinate(32000 - 224, 32000 - 160, 7));
    EXPECT_EQ(CameraChanged.count(), 1);

    // Time moves on but the player does not, so the camera must not report a change; its listeners
    // would otherwise do work on frames where nothing moved.
    pSession->onPrepareNextFrameToRender(1250);
    EXPECT_EQ(CameraChanged.count(), 1);

    // One field to the east moves the centre by 32 subfields, from 32000 to 32032, and leaves y
    // alone.
    pPlayer->setPosition(zarno::worldmap::TWorldMapCoordinate(1001, 1000, 7));
    pSession->onPrepareNextFrameToRender(1266);
    EXPECT_EQ(CameraChanged.count(), 2);
    EXPECT_EQ(pSession->getWorldMapCamera()->topLeft(), TWorldMapSubfieldCoordinate(32032 - 224, 32000 - 160, 7));
}

TEST_F(GameSession, SessionPublishersReachTheSessionRouterAndALinkedClientOnce)
{
    const auto pSession = initializedSession(pClock);
    zarno::game::TGameActionRouter ClientRouter;
    TCountingGameActionHandler ClientHandler;
    TCountingGameActionHandler SessionHandler;
    ClientRouter.registerGameActionHandler(&ClientHandler);
    pSession->getGameActionRouter()->registerGameActionHandler(&SessionHandler);
    const auto& pClientInternal = ClientRouter.getInternalRouter();
    const auto& pSessionInternal = pSession->getGameActionRouter()->getInternalRouter();
    using zarno::game::TInternalGameActionRouter;
    // The routers are linked in both directions, which forms a loop. An action taken over from the
    // other router must not be published back, or it would circulate without end.
    QObject::connect(pClientInternal.get(), &TInternalGameActionRouter::publishGameActionBetweenRouters,
        pSessionInternal.get(), &TInternalGameActionRouter::handleGameActionFromOtherRouter);
    QObject::connect(pSessionInternal.get(), &TInternalGameActionRouter::publishGameActionBetweenRouters,
        pClientInternal.get(), &TInternalGameActionRouter::handleGameActionFromOtherRouter);

    const auto pAction = std::make_shared<TSessionTestAction>();
    // Three different publishers are used, since each has its own connection to the router. The
    // repeated action must arrive twice, and a null action must pass through like any other.
    Q_EMIT pSession->getPlayerData()->publishGameAction(pAction);
    Q_EMIT pSession->getPlayerProtocolMessageHandler()->publishGameAction(pAction);
    Q_EMIT pSession->getCharacterConfigurationManager()->publishGameAction(nullptr);
    const std::vector<const zarno::input::IGameAction*> Expected { pAction.get(), pAction.get(), nullptr };
    EXPECT_EQ(SessionHandler.Received, Expected);
    // Equal lists on both sides show that crossing the link neither loses, doubles nor reorders an
    // action.
    EXPECT_EQ(ClientHandler.Received, Expected);
}

TEST_F(GameSession, ADestroyedSessionDropsOutOfTheRouterLink)
{
    zarno::game::TGameActionRouter ClientRouter;
    TCountingGameActionHandler ClientHandler;
    ClientRouter.registerGameActionHandler(&ClientHandler);
    {
        // Session and internal router are held only inside this block, so both are destroyed at
        // its end while the client's router lives on. Qt drops a connection when either of its
        // objects is destroyed.
        const auto pSession = initializedSession(pClock);
        using zarno::game::TInternalGameActionRouter;
        const auto& pSessionInternal = pSession->getGameActionRouter()->getInternalRouter();
        QObject::connect(ClientRouter.getInternalRouter().get(),
            &TInternalGameActionRouter::publishGameActionBetweenRouters, pSessionInternal.get(),
            &TInternalGameActionRouter::handleGameActionFromOtherRouter);
        QObject::connect(pSessionInternal.get(), &TInternalGameActionRouter::publishGameActionBetweenRouters,
            ClientRouter.getInternalRouter().get(), &TInternalGameActionRouter::handleGameActionFromOtherRouter);
    }
    // The action is a temporary that is gone after this statement; therefore the next check looks
    // at the number of entries and not at the stored address.
    ClientRouter.getInternalRouter()->handleGameActionInternal(std::make_shared<TSessionTestAction>());
    EXPECT_EQ(ClientHandler.Received.size(), 1U);
}

TEST_F(GameSession, EditRequestsReachTheEditTextHandlerButItsAnswersStayInAReplay)
{
    const auto pSession = initializedSession(pClock);
    const auto pEditText = pSession->getEditTextProtocolMessageHandler();
    ASSERT_NE(pEditText, nullptr);
    QSignalSpy GuildDialog(
        pEditText.get(), &zarno::game::TEditTextProtocolMessageHandler::requestEditGuildMessageDialog);
    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(
        sessionEnvelope(zarno::protobuf::protocol::GameserverMessageEditGuildMessage()));
    EXPECT_EQ(GuildDialog.count(), 1);

    QSignalSpy Sent(pSession->getProtocolMessageQueue().get(),
        &zarno::protocol::TProtocolMessageQueue::clientMessageReadyToProcess);
    // The handler itself accepts the answer as usual; the session being a replay is what keeps it
    // off the queue.
    pEditText->sendEditTextMessage(1, "Eldra");
    EXPECT_EQ(Sent.count(), 0);
}

TEST_F(GameSession, MapMessagesFillTheWorldModelAndAFailedOneDoesNotStopTheNext)
{
    auto pSession = std::make_shared<TTestGameSession>(pClock);
    auto pMetaInfo = std::make_shared<zarno::game::TSessiondumpGameSessionMetaInfo>();
    pMetaInfo->MaximumNumberOfEffects = 400;
    pMetaInfo->AmbientLightChangeDuration = 2550;
    pSession->initialize(pMetaInfo);
    // Has to precede the map: the creature with ID 7 on it is taken for the player only if the
    // storage already knows that ID.
    pSession->getCreatureStorage()->setPlayerID(7);
    QSignalSpy PlayerAdded(pSession.get(), &zarno::game::IGameSession::playerCreatureAddedToCreatureStorage);
    const auto deliver = [&](const std::shared_ptr<GameserverMessage>& pMessage) {
        pSession->getProtocolMessageQueue()->enqueueGameserverMessage(pMessage);
    };

    zarno::protobuf::protocol::GameserverMessageFullMap FullMap;
    FullMap.mutable_position()->set_x(1000);
    FullMap.mutable_position()->set_y(1000);
    FullMap.mutable_position()->set_z(7);
    auto* pField = FullMap.mutable_area()->mutable_field_data()->mutable_fields()->add_fields();
    auto* pPlayer = pField->add_instances()->MutableExtension(zarno::protobuf::protocol::CreatureData::payload);
    pPlayer->set_replaced_id(0);
    pPlayer->set_id(7);
    // The area holds 18 * 14 * 8 = 2016 fields. One is described here and 2015 are skipped, which
    // accounts for exactly all of them; any other sum would not describe a full map.
    pField->set_skip_fields(2015);
    deliver(sessionEnvelope(FullMap));
    // The first field described is the corner of the area on the player's floor: 1000 - 8 = 992
    // and 1000 - 6 = 994 on floor 7.
    const auto pStored = pSession->getWorldMapStorage()->field({ 992, 994, 7 });
    ASSERT_NE(pStored, nullptr);
    EXPECT_EQ(pStored->creatures().size(), 1U);
    EXPECT_EQ(PlayerAdded.count(), 1);
    // The session must point to the creature that the storage holds, not to a copy of it.
    EXPECT_EQ(pSession->getPlayerCreature().lock(), pSession->getCreatureStorage()->findCreature(7));

    // A map whose fields do not add up fails inside the queue's delivery; the next message still arrives.
    FullMap.mutable_area()->clear_field_data();
    // The exception travels through the queue to whoever enqueued the message, so callers have to
    // be ready for it. The queue must not remain stuck in its delivery afterwards, which the light
    // message then proves.
    EXPECT_THROW(deliver(sessionEnvelope(FullMap)), std::runtime_error);
    zarno::protobuf::protocol::GameserverMessageAmbientLight Light;
    Light.set_intensity(90);
    Light.set_color(215);
    deliver(sessionEnvelope(Light));
    EXPECT_EQ(pSession->getAmbientLightStorage()->currentAmbientLight().intensity, 90);
}

TEST_F(GameSession, EachFrameAdvancesTheWorldThenCutsTheVolumeAndPublishesItsSprites)
{
    const auto pSession = std::make_shared<TTestGameSession>(pClock);
    auto pMetaInfo = std::make_shared<zarno::game::TSessiondumpGameSessionMetaInfo>();
    // Must be set before initialize(); 2550 ms over 255 intensity levels gives one level for every
    // 10 ms.
    pMetaInfo->AmbientLightChangeDuration = 2550;
    pSession->initialize(pMetaInfo);
    ASSERT_NE(pSession->getRenderVolumeProvider(), nullptr);
    ASSERT_NE(pSession->getWorldMapRenderProvider(), nullptr);
    const auto pPlayer = std::make_shared<TRecordingCreature>(5);
    pPlayer->setPosition(zarno::worldmap::TWorldMapCoordinate(1000, 1000, 7));
    pSession->addPlayerCreature(pPlayer);
    // The light changes over the frames, by the predicted time of each.
    zarno::worldmap::TAmbientLight Light;
    Light.color = QColor(Qt::white);
    pSession->getAmbientLightStorage()->setAmbientLight(Light);
    // Fixes the starting point of the transition at 1000, from which the frame below is 1270 ms
    // away.
    pSession->getAmbientLightStorage()->update(1000);
    Light.intensity = 200;
    pSession->getAmbientLightStorage()->setAmbientLight(Light);

    // 1270 ms at 10 ms a level make 127 levels, still short of the target of 200. The rate does
    // not depend on the target: a share of 1270 / 2550 of 200 would give about 100 instead.
    pSession->onPrepareNextFrameToRender(1000 + 1270);
    // One step per 10 ms of the transition.
    EXPECT_NEAR(pSession->getAmbientLightStorage()->currentAmbientLight().intensity, 127, 1);
    // Nothing covers the player: every floor from the sky down is drawn, on the screen area of floor 7.
    EXPECT_EQ(pSession->getRenderVolumeProvider()->volume(), zarno::worldmap::TWorldMapCuboid(999, 1001, 0, 18, 14, 8));
    EXPECT_NE(pSession->getWorldMapRenderProvider()->spriteDrawRecords(), nullptr);
}
