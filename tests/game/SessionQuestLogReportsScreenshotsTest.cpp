/*
 * Checks that quest-log, report, screenshot and tutorial messages work in a live and in a replayed
 * session, and that requests leave the live one alone. A shared template feeds server messages in
 * through the queue's signals and compares the stored state and the published game actions. Each
 * test runs it first, then attaches a listener for client messages and triggers requests through
 * the handlers and the action router. The order matters, since the template leaves quest flag 51
 * tracked and the live test relies on that.
 */
#include "TTestGameSession.h"

#include "config/TClientOptions.h"
#include "game/session/TGameActionRouter.h"
#include "game/session/TGameserverGameSession.h"
#include "game/session/TGameserverGameSessionMetaInfo.h"
#include "game/session/TSessiondumpGameSessionMetaInfo.h"
#include "gameactions/actions/client/TGameActionShowTutorialHint.h"
#include "gameactions/actions/client/TGameActionTakeAutomaticScreenshot.h"
#include "gameactions/actions/features/TGameActionLoadDefaultMinimapTilesFromResources.h"
#include "gameactions/actions/features/TGameActionChangeTrackedQuestflags.h"
#include "gameactions/actions/player/TGameActionReportText.h"
#include "protobuf/gameclient_chat_combat.pb.h"
#include "protobuf/gameclient_envelope.pb.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protocol/TProtocolMessageQueue.h"
#include "questlog/TQuestLogProtocolMessageHandler.h"
#include "questlog/TQuestLogStorage.h"
#include "reporting/TRuleViolationProtocolMessageHandler.h"
#include "screenshot/TScreenshotProtocolMessageHandler.h"
#include "support/TFakeLoginDecoder.h"
#include "support/TManualClock.h"
#include "support/livesession/TLiveGameSession.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <vector>

using zarno::protobuf::protocol::GameclientMessage;
using zarno::protocol::TProtocolMessageQueue;

namespace {

// Every server message of the three areas reaches its handler in any session, and what they publish reaches the
// session's router.
template <typename TSession> void expectQuestLogReportAndScreenshotMessagesArrive(TSession& Session)
{
    auto* pQueue = Session.getProtocolMessageQueue().get();
    const auto pStorage = Session.getQuestLogStorage();
    // The fatal checks return from this helper but not from the calling test, which is why the
    // callers wrap it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_NE(pStorage, nullptr);
    ASSERT_NE(Session.getQuestLogProtocolMessageHandler(), nullptr);
    ASSERT_NE(Session.getRuleViolationProtocolMessageHandler(), nullptr);
    ASSERT_NE(Session.getScreenshotProtocolMessageHandler(), nullptr);

    // Collects the type of each published action in order of arrival, so one comparison at the end
    // covers content, number and sequence.
    std::vector<int> Published;
    // The receiver ends the connection when this check returns.
    QObject Receiver;
    QObject::connect(Session.getGameActionRouter()->getInternalRouter().get(),
        &zarno::game::TInternalGameActionRouter::publishGameActionInternal, &Receiver,
        [&Published](
            const std::shared_ptr<zarno::input::IGameAction>& pAction) { Published.push_back(pAction->type()); });
    // A confirmed report is announced by the handler's own signal and not as a game action, so it
    // is counted apart from Published.
    QSignalSpy Confirmed(Session.getRuleViolationProtocolMessageHandler().get(),
        &zarno::reporting::TRuleViolationProtocolMessageHandler::ruleViolationReportConfirmed);

    zarno::protobuf::protocol::GameserverMessageQuestLog Log;
    auto* pLine = Log.add_quest_lines();
    pLine->set_quest_line_id(5);
    pLine->set_name("The Salt Road");
    // The queue's signals are emitted directly, which skips the envelope and its unpacking and
    // tests just the connections from the queue to the handlers.
    Q_EMIT pQueue->receivedQuestLogMessage(Log);
    zarno::protobuf::protocol::GameserverMessageQuestLine Line;
    Line.set_quest_line_id(5);
    Line.add_quest_flags()->set_questflag_id(51);
    Q_EMIT pQueue->receivedQuestLineMessage(Line);
    // The list is marked complete and holds the one flag 51, hence a tracked count of one. This
    // state outlives the helper and shows up again in the live test's tracking request.
    zarno::protobuf::protocol::GameserverMessageTrackQuestflags Tracked;
    Tracked.set_complete_list(true);
    Tracked.add_questflags()->set_questflag_id(51);
    Q_EMIT pQueue->receivedTrackedQuestflagsMessage(Tracked);
    EXPECT_EQ(pStorage->questLine(5).parts.size(), 1);
    EXPECT_EQ(pStorage->trackedQuestflags().size(), 1);

    zarno::protobuf::protocol::GameserverMessageMessage Report;
    // The mode is what makes this general message count as a report confirmation; no text is set.
    Report.set_mode(zarno::protobuf::protocol::CHATMESSAGE_MODE_REPORT);
    Q_EMIT pQueue->receivedMessageMessage(Report);
    EXPECT_EQ(Confirmed.count(), 1);
    // An empty message is enough here: the action is published even when the server sends no text.
    Q_EMIT pQueue->receivedTextForReportMessage({});
    zarno::protobuf::protocol::GameserverMessageScreenshotEvent Event;
    Event.set_event(zarno::protobuf::protocol::SCREENSHOT_EVENT_LEVEL_UP);
    Q_EMIT pQueue->receivedScreenshotEventMessage(Event);
    ASSERT_NE(Session.getTutorialProtocolMessageHandler(), nullptr);
    // The hint is the last message fed in, so its ShowTutorialHint closes the expected list, right
    // after the action that loads the default minimap tiles.
    zarno::protobuf::protocol::GameserverMessageTutorialHint Hint;
    Hint.set_hint_id(8);
    Q_EMIT pQueue->receivedTutorialHintMessage(Hint);
    // The vectors are compared as a whole: a missing, repeated or reordered action fails. The
    // quest messages at the start add no entry.
    EXPECT_EQ(Published,
        (std::vector<int> { zarno::input::TGameActionReportText::Type,
            zarno::input::TGameActionTakeAutomaticScreenshot::Type,
            zarno::input::TGameActionLoadDefaultMinimapTilesFromResources::Type,
            zarno::input::TGameActionShowTutorialHint::Type }));
}

} // namespace

// Runs the shared checks, then makes five requests by different routes and expects five client
// messages in the same order.
TEST(SessionQuestLogReportsScreenshots, TheLiveSessionHandlesTheMessagesAndSendsTheRequests)
{
    const auto pSession = testsupport::makeLiveGameSession();
    // Stops the test if a fatal check failed inside the helper; the code below would otherwise
    // dereference handlers that may be null.
    ASSERT_NO_FATAL_FAILURE(expectQuestLogReportAndScreenshotMessagesArrive(*pSession));

    std::vector<std::shared_ptr<GameclientMessage>> Sent;
    // Connected after the helper has run, so Sent starts with the first request made below and the
    // indexes 0 to 4 follow the order of the calls.
    QObject::connect(pSession->getProtocolMessageQueue().get(), &TProtocolMessageQueue::clientMessageReadyToProcess,
        [&Sent](const std::shared_ptr<GameclientMessage>& pMessage) { Sent.push_back(pMessage); });
    const auto pQuestLog = pSession->getQuestLogProtocolMessageHandler();
    pQuestLog->requestQuestLog();
    zarno::protobuf::protocol::GameclientMessageGetQuestLine GetLine;
    GetLine.set_quest_line_id(5);
    // Emits the handler's outgoing signal by hand, which tests the session's link from that signal
    // to the queue without going through a handler method.
    Q_EMIT pQuestLog->sendGetQuestLine(GetLine);
    // The tracking action reaches the session's quest-log game-action handler through its router.
    pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<zarno::input::TGameActionChangeTrackedQuestflags>(
            std::vector<quint16> { 3 }, zarno::input::TGameActionChangeTrackedQuestflags::StartTracking));
    pSession->getRuleViolationProtocolMessageHandler()->reportRuleViolation(
        0, 0, QStringLiteral("Corvin Ashdown"), QStringLiteral("c"), QString(), 0, 0, 0);
    // Both arguments are null, and a request is still expected to go out as the fifth message.
    pSession->getRuleViolationProtocolMessageHandler()->requestTextForReport(nullptr, nullptr);

    // Fatal, since the checks below index up to Sent[4].
    ASSERT_EQ(Sent.size(), 5u);
    EXPECT_TRUE(Sent[0]->HasExtension(zarno::protobuf::protocol::GameclientMessageGetQuestLog::payload));
    ASSERT_TRUE(Sent[1]->HasExtension(zarno::protobuf::protocol::GameclientMessageGetQuestLine::payload));
    EXPECT_EQ(
        Sent[1]->GetExtension(zarno::protobuf::protocol::GameclientMessageGetQuestLine::payload).quest_line_id(), 5u);
    ASSERT_TRUE(Sent[2]->HasExtension(zarno::protobuf::protocol::GameclientMessageTrackQuestflags::payload));
    const auto& Track = Sent[2]->GetExtension(zarno::protobuf::protocol::GameclientMessageTrackQuestflags::payload);
    // The request carries the whole tracked set and not just the change: flag 51 was tracked by
    // the helper, the action adds 3, and the message lists 3 and 51. The ids are copied into a
    // plain vector because the protobuf repeated field can't be compared with one directly.
    EXPECT_EQ(std::vector<quint32>(Track.questflag_ids().begin(), Track.questflag_ids().end()),
        (std::vector<quint32> { 3, 51 }));
    EXPECT_TRUE(Sent[3]->HasExtension(zarno::protobuf::protocol::GameclientMessageRuleViolationReport::payload));
    EXPECT_TRUE(Sent[4]->HasExtension(zarno::protobuf::protocol::GameclientMessageGetTextForReport::payload));
}

// The replay must pass the same incoming checks as the live session. Three requests are then made,
// and none may reach the queue's outgoing signal.
TEST(SessionQuestLogReportsScreenshots, AReplayedSessionHandlesTheMessagesButSendsNothing)
{
    const auto pSession = std::make_shared<gametest::TTestGameSession>(std::make_shared<testsupport::TManualClock>());
    // The session description passed here is the recording kind; the handlers fetched by the
    // helper are looked up after this call.
    pSession->initialize(std::make_shared<zarno::game::TSessiondumpGameSessionMetaInfo>());
    ASSERT_NO_FATAL_FAILURE(expectQuestLogReportAndScreenshotMessagesArrive(*pSession));

    std::vector<std::shared_ptr<GameclientMessage>> Sent;
    QObject::connect(pSession->getProtocolMessageQueue().get(), &TProtocolMessageQueue::clientMessageReadyToProcess,
        [&Sent](const std::shared_ptr<GameclientMessage>& pMessage) { Sent.push_back(pMessage); });
    pSession->getQuestLogProtocolMessageHandler()->requestQuestLog();
    pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<zarno::input::TGameActionChangeTrackedQuestflags>(
            std::vector<quint16> { 3 }, zarno::input::TGameActionChangeTrackedQuestflags::StartTracking));
    // Empty values will do, as the check is that nothing is sent and not what a report would
    // contain.
    pSession->getRuleViolationProtocolMessageHandler()->reportRuleViolation(0, 0, {}, {}, {}, 0, 0, 0);
    EXPECT_TRUE(Sent.empty());
}
