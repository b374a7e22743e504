#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSessiondumpSkipTo.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "sessiondump/TSessiondumpAsyncLoader.h"
#include "sessiondump/TSessiondumpPlayer.h"
#include "sessiondump/TSessiondumpProgressClockService.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <limits>

using zarno::sessiondump::TSessiondumpAsyncLoader;
using zarno::sessiondump::TSessiondumpPlayer;
using zarno::sessiondump::TSessiondumpProgressClockService;

namespace {

constexpr qint64 NoScriptedPacket = std::numeric_limits<qint64>::max();

// A loader that plays a list of packet times: a fixed number of packets per call before its budget runs out, each
// taking a moment of the player's real clock.
class TScriptedLoader : public TSessiondumpAsyncLoader
{
public:
    TScriptedLoader()
        : TSessiondumpAsyncLoader(QUrl(), {})
    {
    }

    void startDownload() override { ++downloads; }
    void startProcessing() override { ++processingStarts; }
    const zarno::sessiondump::TSessiondumpMetadata& metadata() const override { return scriptedMetadata; }
    qint64 lastProcessedPacketTime() const override { return m_Last; }
    qint64 nextPacketTime() const override { return m_Next; }
    bool processUntil(qint64 Target, qint64) override
    {
        targets.push_back(Target);
        int Processed = 0;
        while (m_Index < packets.size()) {
            m_Next = packets[m_Index];
            if (m_Next >= Target) {
                return true;
            }
            m_Last = m_Next;
            ++m_Index;
            if (pRealClock) {
                pRealClock->advanceMilliseconds(millisecondsPerPacket);
            }
            if (++Processed == packetsPerCall) {
                return false;
            }
        }
        m_Next = NoScriptedPacket;
        if (ended) {
            Q_EMIT sessiondumpFinished();
        }
        return true;
    }

    std::vector<qint64> packets;
    std::vector<qint64> targets;
    int packetsPerCall = 1000000;
    qint64 millisecondsPerPacket = 0;
    bool ended = true;
    int downloads = 0;
    int processingStarts = 0;
    zarno::sessiondump::TSessiondumpMetadata scriptedMetadata;
    std::shared_ptr<testsupport::TManualClock> pRealClock;

private:
    size_t m_Index = 0;
    qint64 m_Last = 0;
    qint64 m_Next = 0;
};

class TPlayerUnderTest : public TSessiondumpPlayer
{
public:
    TPlayerUnderTest(std::shared_ptr<TScriptedLoader> pLoader, std::shared_ptr<TSessiondumpProgressClockService> pClock,
        std::shared_ptr<testsupport::TManualClock> pRealClock)
        : TSessiondumpPlayer(std::move(pLoader), std::move(pClock))
        , m_pRealClock(std::move(pRealClock))
    {
    }

protected:
    std::shared_ptr<::shared::IClockService> createRealClock() override { return m_pRealClock; }

private:
    std::shared_ptr<testsupport::TManualClock> m_pRealClock;
};

// A started player whose recording's metadata has arrived: the progress runs from 0 at speed 1.
struct TReplay
{
    TReplay()
        : pBase(std::make_shared<testsupport::TManualClock>())
        , pRealClock(std::make_shared<testsupport::TManualClock>())
        , pLoader(std::make_shared<TScriptedLoader>())
        , pClock(std::make_shared<TSessiondumpProgressClockService>(pBase))
        , Player(pLoader, pClock, pRealClock)
    {
        pLoader->pRealClock = pRealClock;
        pLoader->scriptedMetadata.isLoaded = true;
        pLoader->scriptedMetadata.recordingTime = QDateTime::fromSecsSinceEpoch(1797000000, Qt::UTC);
        Player.start();
        Q_EMIT pLoader->sessiondumpMetadataLoaded();
    }

    std::shared_ptr<testsupport::TManualClock> pBase;
    std::shared_ptr<testsupport::TManualClock> pRealClock;
    std::shared_ptr<TScriptedLoader> pLoader;
    std::shared_ptr<TSessiondumpProgressClockService> pClock;
    TPlayerUnderTest Player;
};

std::shared_ptr<zarno::protobuf::protocol::GameserverMessage> messageOfType(int Type, int Mode = 1)
{
    using namespace zarno::protobuf::protocol;
    auto pMessage = std::make_shared<GameserverMessage>();
    pMessage->set_type(static_cast<GAMESERVER_MESSAGE_TYPE>(Type));
    if (Type == GAMESERVER_MESSAGE_TYPE_MESSAGE) {
        pMessage->MutableExtension(GameserverMessageMessage::payload)->set_mode(static_cast<EChatmessageMode>(Mode));
    } else if (Type == GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS) {
        pMessage->MutableExtension(GameserverMessageGraphicalEffects::payload);
    }
    return pMessage;
}

} // namespace

TEST(SessiondumpPlayer, TheReplayStartsAtTheRecordedTimeWithProgressZero)
{
    TReplay Replay;
    EXPECT_EQ(Replay.pLoader->downloads, 1);
    EXPECT_EQ(Replay.pLoader->processingStarts, 1);
    EXPECT_TRUE(Replay.Player.isMetadataLoaded());
    EXPECT_EQ(Replay.pClock->currentDateTime().toSecsSinceEpoch(), 1797000000);
    EXPECT_EQ(Replay.Player.currentProgressTime(), 0);
    EXPECT_TRUE(Replay.Player.isProcessing());
    EXPECT_EQ(Replay.Player.sessiondumpMetadata().recordingTime.toSecsSinceEpoch(), 1797000000);
}

TEST(SessiondumpPlayer, PacketsAreReplayedAsTheProgressReachesThem)
{
    TReplay Replay;
    Replay.pLoader->packets = { 100, 200, 300 };
    QSignalSpy Processed(&Replay.Player, &TSessiondumpPlayer::sessiondumpPacketsProcessed);
    Replay.pBase->advanceMilliseconds(250);
    Replay.Player.processSessiondump();
    EXPECT_EQ(Replay.pLoader->targets.back(), 250);
    EXPECT_EQ(Replay.pLoader->lastProcessedPacketTime(), 200);
    EXPECT_EQ(Replay.Player.currentSessiondumpTime(), 250);
    EXPECT_EQ(Processed.count(), 1);
    Replay.Player.processSessiondump();
    EXPECT_EQ(Processed.count(), 1) << "nothing new to process";
}

TEST(SessiondumpPlayer, FastForwardDoublesTheSpeedAndStartsAtOne)
{
    const struct
    {
        double Speed;
        double After;
    } Cases[] = { { 0.3, 1.0 }, { 0.0, 1.0 }, { 1.0, 2.0 }, { 3.0, 6.0 } };
    for (const auto& Case : Cases) {
        TReplay Replay;
        Replay.Player.setPlayspeed(Case.Speed);
        Replay.Player.pauseProcessing();
        Replay.Player.fastForward();
        EXPECT_EQ(Replay.Player.currentPlayspeed(), Case.After) << Case.Speed;
        EXPECT_TRUE(Replay.Player.isProcessing()) << "fast forward resumes processing";
    }
}

TEST(SessiondumpPlayer, ASkipRunsToItsTargetAndThenPlaysAtMostAtNormalSpeed)
{
    TReplay Replay;
    Replay.pLoader->packets = { 100, 2000, 4000, 6000 };
    Replay.pLoader->ended = false;
    Replay.Player.setPlayspeed(4.0);
    QSignalSpy Marker(&Replay.Player, &TSessiondumpPlayer::skipToMarkerChanged);
    Replay.Player.handleGameAction(std::make_shared<zarno::input::TGameActionSessiondumpSkipTo>(4000));
    EXPECT_TRUE(Replay.Player.hasSkipToMarker());
    Replay.Player.processSessiondump();
    EXPECT_EQ(Replay.pLoader->targets.back(), 4000) << "the marker is the target";
    EXPECT_EQ(Replay.pLoader->lastProcessedPacketTime(), 2000) << "the packet at the marker waits";
    EXPECT_FALSE(Replay.Player.hasSkipToMarker());
    EXPECT_EQ(Replay.Player.currentPlayspeed(), 1.0);
    EXPECT_EQ(Replay.Player.currentProgressTime(), 4000);
    EXPECT_EQ(Marker.count(), 2);

    // A skip to a point already passed is reached at once and replays nothing twice.
    Replay.Player.handleGameAction(std::make_shared<zarno::input::TGameActionSessiondumpSkipTo>(10));
    Replay.Player.processSessiondump();
    EXPECT_FALSE(Replay.Player.hasSkipToMarker());
    EXPECT_EQ(Replay.pLoader->lastProcessedPacketTime(), 2000);
}

TEST(SessiondumpPlayer, EffectsAndTextsAreLeftOutWhenFastAndMarketTextsAlways)
{
    using namespace zarno::protobuf::protocol;
    const struct
    {
        const char* pName;
        int Type;
        int Mode;
        double Speed;
        bool Skipping;
        bool Passes;
    } Cases[] = {
        { "effects at 16", GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS, 1, 16.0, false, true },
        { "effects above 16", GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS, 1, 16.5, false, false },
        { "a text at 16", GAMESERVER_MESSAGE_TYPE_MESSAGE, 1, 16.0, false, true },
        { "a text above 16", GAMESERVER_MESSAGE_TYPE_MESSAGE, 1, 32.0, false, false },
        { "a text while skipping", GAMESERVER_MESSAGE_TYPE_MESSAGE, 1, 1.0, true, false },
        { "a market text at normal speed", GAMESERVER_MESSAGE_TYPE_MESSAGE, CHATMESSAGE_MODE_MARKET, 1.0, false,
            false },
        { "a move at any speed", GAMESERVER_MESSAGE_TYPE_MOVECREATURE, 1, 64.0, true, true },
    };
    for (const auto& Case : Cases) {
        TReplay Replay;
        Replay.Player.setPlayspeed(Case.Speed);
        if (Case.Skipping) {
            Replay.Player.setSkipToMarker(100000, 1.0);
        }
        QSignalSpy Passed(&Replay.Player, &TSessiondumpPlayer::gameserverMessageAvailable);
        Replay.Player.onGameserverMessageAvailable(messageOfType(Case.Type, Case.Mode));
        EXPECT_EQ(Passed.count(), Case.Passes ? 1 : 0) << Case.pName;
    }
}

TEST(SessiondumpPlayer, AfterTheLastPacketOnlyFinishedRepeats)
{
    TReplay Replay;
    Replay.pLoader->packets = { 100 };
    QSignalSpy Finished(&Replay.Player, &TSessiondumpPlayer::finished);
    QSignalSpy Processing(&Replay.Player, &TSessiondumpPlayer::sessiondumpProcessingChanged);
    QSignalSpy Speed(&Replay.Player, &TSessiondumpPlayer::currentPlayspeedChanged);
    Replay.pBase->advanceMilliseconds(500);
    for (int Call = 1; Call <= 3; ++Call) {
        Replay.Player.processSessiondump();
        EXPECT_EQ(Finished.count(), Call);
    }
    EXPECT_EQ(Processing.count(), 1);
    EXPECT_EQ(Speed.count(), 1);
    EXPECT_EQ(Replay.Player.currentPlayspeed(), 0.0);
    EXPECT_TRUE(Replay.Player.isProcessingPaused());
}

TEST(SessiondumpPlayer, TheProgressHoldsAtTheProcessingStopTime)
{
    TReplay Replay;
    Replay.pLoader->packets = { 100, 900 };
    Replay.pLoader->ended = false;
    Replay.Player.setProcessingStopTime(600);
    QSignalSpy Processing(&Replay.Player, &TSessiondumpPlayer::sessiondumpProcessingChanged);
    Replay.pBase->advanceMilliseconds(1000);
    Replay.Player.processSessiondump();
    EXPECT_EQ(Replay.Player.currentProgressTime(), 600);
    EXPECT_EQ(Replay.pLoader->targets.back(), 600);
    EXPECT_EQ(Processing.count(), 1);
    Replay.Player.processSessiondump();
    EXPECT_EQ(Processing.count(), 2) << "reported on every call while it stays reached";

    Replay.Player.resumeProcessing();
    EXPECT_EQ(Replay.Player.processingStopTime(), TSessiondumpProgressClockService::NoTime);
    Replay.pBase->advanceMilliseconds(400);
    Replay.Player.processSessiondump();
    EXPECT_EQ(Replay.pLoader->lastProcessedPacketTime(), 900);
}

TEST(SessiondumpPlayer, AReplayThatFallsBehindSlowsDownInsteadOfDroppingPackets)
{
    TReplay Replay;
    Replay.pLoader->packets = { 100, 200, 300, 400, 500, 600 };
    Replay.pLoader->ended = false;
    Replay.pLoader->packetsPerCall = 2;
    Replay.pLoader->millisecondsPerPacket = 125;
    Replay.pBase->advanceMilliseconds(1000);
    Replay.Player.processSessiondump();
    // Two packets, up to 200 ms of recording, in 250 ms: the progress holds at the last processed packet.
    EXPECT_EQ(Replay.Player.currentProgressTime(), 200);
    EXPECT_DOUBLE_EQ(Replay.Player.currentPlayspeed(), 200.0 / 250.0);
    Replay.pLoader->packetsPerCall = 1000;
    Replay.pBase->advanceMilliseconds(1000);
    Replay.Player.processSessiondump();
    EXPECT_EQ(Replay.pLoader->lastProcessedPacketTime(), 600);
    EXPECT_EQ(Replay.Player.currentPlayspeed(), 1.0);
}

TEST(SessiondumpPlayer, GameActionsPauseResumeAndSkip)
{
    TReplay Replay;
    Replay.Player.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_PauseSessiondump));
    EXPECT_TRUE(Replay.Player.isProcessingPaused());
    Replay.Player.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_ResumeSessiondump));
    EXPECT_TRUE(Replay.Player.isProcessing());
    // Type 210 that is no skip action, and other types, are ignored.
    Replay.Player.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_SessiondumpSkipTo));
    Replay.Player.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_AddGuiTutorialMarker));
    Replay.Player.handleGameAction(nullptr);
    EXPECT_FALSE(Replay.Player.hasSkipToMarker());

    // A clock pause stops the whole replayed world; resume only undoes it.
    Replay.Player.pause();
    EXPECT_EQ(Replay.pClock->speed(), 0.0);
    Replay.Player.resume();
    EXPECT_EQ(Replay.pClock->speed(), 1.0);
    Replay.Player.setPlayspeed(3.0);
    Replay.Player.resume();
    EXPECT_EQ(Replay.pClock->speed(), 3.0);
}

TEST(SessiondumpPlayer, TheDurationOnlyGrows)
{
    TReplay Replay;
    QSignalSpy Info(&Replay.Player, &TSessiondumpPlayer::sessiondumpInfoChanged);
    Replay.Player.setSessiondumpDuration(5000);
    Replay.Player.setSessiondumpDuration(4000);
    EXPECT_EQ(Replay.Player.sessiondumpDuration(), 5000);
    EXPECT_EQ(Info.count(), 1);
}
