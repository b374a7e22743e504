/*
 * Checks when a frame may run, what a frame does, and what happens once it is swapped, all on
 * manual clocks so that no test depends on real time. The pacer is tested alone first: it either
 * runs the frame, after a short sleep if needed, or hands a longer wait to a timer. A client with
 * replaced clock and sleep then shows the same decisions driving the pacing timer, the watchdog,
 * the session's preparation and the statistics. The last tests cover switching sessions, swaps
 * from the render thread and errors inside a frame.
 */
#include "TFakeGameSession.h"
#include "client/TFramePacer.h"
#include "client/TFrameSwapGate.h"
#include "client/TGameClient.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "qmlcomponents/services/HighlightPulse.h"
#include "support/TManualClock.h"
#include "support/TTestGameClient.h"
#include "worldmap/TNextFrameTimestampPredictor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <thread>

namespace {

using zarno::config::EClientOption;

std::shared_ptr<testsupport::TManualClock> clockAtMicroseconds(qint64 Microseconds)
{
    auto pClock = std::make_shared<testsupport::TManualClock>();
    pClock->nanoseconds = Microseconds * 1000;
    return pClock;
}

qint64 microsecondsOf(const testsupport::TManualClock& Clock)
{
    // Integer division drops the part of a microsecond; the tests move the clock in whole
    // microseconds, so nothing is lost.
    return Clock.nanoseconds / 1000;
}

// A pacer whose short waits move the manual clock on and are written down.
struct TPacerFixture
{
    // The clock is declared before the pacer, which takes it during its own construction. The
    // sleep function holds a pointer to this fixture, so a fixture must stay where it was built
    // and not be copied or moved.
    std::shared_ptr<testsupport::TManualClock> pClock = clockAtMicroseconds(1000000);
    std::vector<qint64> sleeps;
    zarno::client::TFramePacer pacer { pClock, [this](qint64 Microseconds) {
                                          sleeps.push_back(Microseconds);
                                          pClock->nanoseconds += Microseconds * 1000;
                                      } };

    void advance(qint64 Microseconds) { pClock->nanoseconds += Microseconds * 1000; }
};

TEST(FramePacerTest, WithoutLimitFramesRunAtOnceAndTheStateStaysUntouched)
{
    // Limit 0 counts as no limit: the options' setters do not clamp, and it must never divide.
    for (const auto& [Enabled, Limit] : { std::pair<bool, quint8> { false, 60 }, { true, 0 } }) {
        TPacerFixture Fixture;
        for (int Frame = 0; Frame < 3; ++Frame) {
            const auto Decision = Fixture.pacer.pace(Enabled, Limit);
            EXPECT_TRUE(Decision.runFrame);
            // The start time is simply the clock's present time. The clock moves 100 us per round,
            // so frames that close together still run without a wait.
            EXPECT_EQ(Decision.frameStartMicroseconds, microsecondsOf(*Fixture.pClock));
            Fixture.advance(100);
        }
        EXPECT_TRUE(Fixture.sleeps.empty());
        EXPECT_EQ(Fixture.pacer.intervalMicroseconds(), 0);
        EXPECT_EQ(Fixture.pacer.anchorMicroseconds(), 0);
        EXPECT_EQ(Fixture.pacer.nextFrameMicroseconds(), 0);
        EXPECT_EQ(Fixture.pacer.cachedFrameRateLimit(), 0);
    }
}

TEST(FramePacerTest, SixtyFramesOnTheGrid)
{
    TPacerFixture Fixture;
    const qint64 Anchor = microsecondsOf(*Fixture.pClock);
    // A new limit resets the grid and the frame that brings it is not held back.
    EXPECT_TRUE(Fixture.pacer.pace(true, 60).runFrame);
    EXPECT_TRUE(Fixture.sleeps.empty());
    // 1,000,000 / 60 is 16,666.67, cut to whole microseconds. The expected grid points below are
    // multiples of this cut value.
    EXPECT_EQ(Fixture.pacer.intervalMicroseconds(), 16666);
    EXPECT_EQ(Fixture.pacer.anchorMicroseconds(), Anchor);
    EXPECT_EQ(Fixture.pacer.nextFrameMicroseconds(), Anchor);

    // 15,000 us after the grid point: a short blocking wait of the rest.
    Fixture.advance(15000);
    auto Decision = Fixture.pacer.pace(true, 60);
    EXPECT_TRUE(Decision.runFrame);
    EXPECT_EQ(Fixture.sleeps, std::vector<qint64> { 1666 });
    // The sleep moved the clock by exactly the missing 1,666 us, so the frame starts on the grid
    // point itself.
    EXPECT_EQ(Decision.frameStartMicroseconds, Anchor + 16666);
    EXPECT_EQ(Fixture.pacer.nextFrameMicroseconds(), Anchor + 16666);

    // 10,000 us after it: the timer takes the wait (6,666 us -> 5 ms) and this call does no frame.
    Fixture.advance(10000);
    Decision = Fixture.pacer.pace(true, 60);
    EXPECT_FALSE(Decision.runFrame);
    EXPECT_EQ(Decision.timerMilliseconds, 5);
    // A call that runs no frame leaves the grid point alone, so the next call measures from the
    // same place.
    EXPECT_EQ(Fixture.pacer.nextFrameMicroseconds(), Anchor + 16666);

    // 2.5 intervals after the grid point: at once, the grid point moves on by two whole intervals.
    Fixture.advance(41665 - 10000);
    Decision = Fixture.pacer.pace(true, 60);
    EXPECT_TRUE(Decision.runFrame);
    // Still the one sleep from before: a late frame is not held back.
    EXPECT_EQ(Fixture.sleeps.size(), 1u);
    // The clock stands at the anchor plus 16,666 + 41,665 = 58,331 us. Two whole intervals fit
    // into the 41,665, which gives 3 * 16,666 = 49,998; the rest of 8,333 us stays part of the
    // current interval, so lateness does not shift the grid.
    EXPECT_EQ(Fixture.pacer.nextFrameMicroseconds(), Anchor + 3 * 16666);
    // ... and the following frame is due one interval after that.
    Fixture.advance(Anchor + 4 * 16666 - 1000 - microsecondsOf(*Fixture.pClock));
    Decision = Fixture.pacer.pace(true, 60);
    // The clock was put 1,000 us before the fourth grid point, and just that rest is slept.
    EXPECT_EQ(Fixture.sleeps.back(), 1000);
    EXPECT_EQ(Decision.frameStartMicroseconds, Anchor + 4 * 16666);
}

TEST(FramePacerTest, NewLimitResetsTheGrid)
{
    TPacerFixture Fixture;
    Fixture.pacer.pace(true, 60);
    Fixture.advance(3000);
    const qint64 ChangedAt = microsecondsOf(*Fixture.pClock);
    // Only 3,000 us have passed, so the old limit would have made this frame wait. The changed
    // limit starts a new grid at the present time instead, with an interval of 1,000,000 / 30 =
    // 33,333 us.
    const auto Decision = Fixture.pacer.pace(true, 30);
    EXPECT_TRUE(Decision.runFrame);
    EXPECT_TRUE(Fixture.sleeps.empty());
    EXPECT_EQ(Fixture.pacer.anchorMicroseconds(), ChangedAt);
    EXPECT_EQ(Fixture.pacer.intervalMicroseconds(), 33333);
    EXPECT_EQ(Fixture.pacer.cachedFrameRateLimit(), 30);
}

TEST(FramePacerTest, IntervalsOfTheLimitRange)
{
    // The limit is an 8-bit number, so 255 is its upper end: 1,000,000 / 255 is cut to 3,921 us.
    // The lower end of 1 gives a whole second.
    for (const auto& [Limit, Interval] : { std::pair<quint8, qint64> { 255, 3921 }, { 1, 1000000 }, { 200, 5000 } }) {
        TPacerFixture Fixture;
        Fixture.pacer.pace(true, Limit);
        EXPECT_EQ(Fixture.pacer.intervalMicroseconds(), Interval) << int(Limit);
    }
}

// The client with a manual clock and waits that only move it.
class TPacedGameClient : public testsupport::TTestGameClient
{
public:
    explicit TPacedGameClient(std::shared_ptr<zarno::config::TClientOptions> pOptions)
        : TTestGameClient(nullptr, nullptr, nullptr, std::move(pOptions), nullptr)
    {
    }

    // The client's time starts at 2,000 ms, unlike the sessions' clocks, so a test can tell whose
    // clock was used.
    std::shared_ptr<testsupport::TManualClock> pClock = clockAtMicroseconds(2000000);
    std::vector<qint64> sleeps;

    // These accessors open protected members of the client to the tests, which read the state that
    // a frame leaves behind.
    QTimer& pacingTimer() { return m_framePacingTimer; }
    QTimer& watchdogTimer() { return m_frameWatchdogTimer; }
    ::shared::TMilliseconds predicted() const { return m_pNextFrameTimestampPredictor->predictNextFrameTimestamp(); }
    ::shared::TQtConnectionWrapper& connectedRelay() { return m_sessionConnectedRelay; }
    ::shared::TQtConnectionWrapper& disconnectedRelay() { return m_sessionDisconnectedRelay; }
    const ::shared::TRunningDurationStatistic& prepareStatistics() const { return m_prepareFrameStatistics; }
    const ::shared::TRunningDurationStatistic& updateStatistics() const { return m_frameUpdateStatistics; }
    using TGameClient::frameSwapHandler;

protected:
    // No audio device and no asset files here.
    bool probeAudioDevice() override { return false; }
    void startLoadingAssets() override { }

    // The clock is a member of this class and does not exist while the base constructor runs, nor
    // would a virtual call from there reach this override. The client must therefore ask for its
    // clock after construction.
    std::shared_ptr<::shared::IClockService> createClockService() override { return pClock; }
    // Stands in for blocking the GUI thread: the wait is recorded and the clock jumps ahead, so
    // code that reads the time afterwards sees the wait as done.
    void sleepGuiThread(qint64 Microseconds) override
    {
        sleeps.push_back(Microseconds);
        pClock->nanoseconds += Microseconds * 1000;
    }
};

class GameClientFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without the limit, each call of the frame function does its full work at once. The test
        // of the pacing timer switches the limit on again.
        m_pOptions->setBoolOption(EClientOption::frameRateLimitEnabled, false);
        m_Client.start(0);
    }

    // Every session gets a clock of its own, which stands still unless a test moves it.
    std::shared_ptr<clienttest::TFakeGameSession> session(qint64 ClockMilliseconds)
    {
        auto pClock = std::make_shared<testsupport::TManualClock>();
        pClock->setMilliseconds(ClockMilliseconds);
        return std::make_shared<clienttest::TFakeGameSession>(pClock);
    }

    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    TPacedGameClient m_Client { m_pOptions };
};

TEST_F(GameClientFrameTest, WatchdogIsShorterWithoutASession)
{
    // The frame itself arms the watchdog, and the interval depends on whether a primary session is
    // set at that moment.
    m_Client.onBeforeRenderFrameMainThread();
    EXPECT_TRUE(m_Client.watchdogTimer().isActive());
    EXPECT_EQ(m_Client.watchdogTimer().interval(), 100);

    m_Client.changePrimaryGameSession(session(0));
    m_Client.onBeforeRenderFrameMainThread();
    EXPECT_EQ(m_Client.watchdogTimer().interval(), 500);
}

TEST_F(GameClientFrameTest, LongWaitGoesToThePacingTimerWithoutFrameWork)
{
    m_pOptions->setBoolOption(EClientOption::frameRateLimitEnabled, true);
    m_pOptions->setIntOption(EClientOption::frameRateLimit, 60);
    const auto pSession = session(0);
    m_Client.changePrimaryGameSession(pSession);

    // The first frame under a new limit is not held back, so it runs and prepares the session
    // once.
    m_Client.onBeforeRenderFrameMainThread();
    EXPECT_EQ(pSession->preparedFrames.size(), 1u);
    m_Client.pClock->nanoseconds += 10000 * 1000;
    m_Client.onBeforeRenderFrameMainThread();
    EXPECT_TRUE(m_Client.pacingTimer().isActive());
    // 10,000 of the 16,666 us have passed. The remaining 6,666 us are too long for a blocking
    // wait, so the timer gets 5 ms and the session is not prepared again.
    EXPECT_EQ(m_Client.pacingTimer().interval(), 5);
    EXPECT_EQ(pSession->preparedFrames.size(), 1u);
    EXPECT_TRUE(m_Client.sleeps.empty());
}

TEST_F(GameClientFrameTest, HighlightPulseAtTimeZero)
{
    // A different starting value makes sure that the pulse checked below was written by the frame.
    zarno::qmlcomponents::setHighlightPulse(0.0F);
    m_Client.pClock->nanoseconds = 0;
    m_Client.onBeforeRenderFrameMainThread();
    EXPECT_FLOAT_EQ(zarno::qmlcomponents::highlightPulse(), 0.4875F);
}

TEST_F(GameClientFrameTest, PredictionFollowsThePrimarySessionsClock)
{
    // A recording plays on its own clock, far from the client's.
    const auto pRecording = session(7000);
    m_Client.changePrimaryGameSession(pRecording);
    m_Client.onBeforeRenderFrameMainThread();
    ASSERT_EQ(pRecording->preparedFrames.size(), 1u);
    EXPECT_EQ(pRecording->preparedFrames.front(), 7000);
    // Both wake-ups come from the frame: making a session primary adds none, as the swap test
    // below shows with its count of 0.
    EXPECT_EQ(pRecording->movementWakeUps, 2);

    m_Client.changePrimaryGameSession(nullptr);
    // Without a primary session the prediction falls back to the client's own clock, which stands
    // at 2,000 ms.
    EXPECT_EQ(m_Client.predicted(), 2000);
}

// The session's preparation and the window's update are timed apart, only for frames with a primary session.
TEST_F(GameClientFrameTest, FramesOfASessionAreTimedInPreparationAndUpdate)
{
    m_Client.onBeforeRenderFrameMainThread();
    EXPECT_EQ(m_Client.prepareStatistics().count(), 0);

    const auto pSession = session(0);
    qint64 PreparationMicroseconds = 3000;
    // The clock moves only inside the preparation, by 3,000 us in the first frame and 5,000 us in
    // the second. The mean is therefore 4,000 us, and any of this time leaking into the update
    // statistics would show there.
    pSession->whilePreparing = [&] {
        m_Client.pClock->nanoseconds += PreparationMicroseconds * 1000;
        PreparationMicroseconds += 2000;
    };
    m_Client.changePrimaryGameSession(pSession);
    m_Client.onBeforeRenderFrameMainThread();
    m_Client.onBeforeRenderFrameMainThread();

    EXPECT_EQ(m_Client.prepareStatistics().count(), 2);
    EXPECT_EQ(m_Client.prepareStatistics().minimum(), 3000);
    EXPECT_EQ(m_Client.prepareStatistics().maximum(), 5000);
    EXPECT_EQ(m_Client.prepareStatistics().mean(), 4000);
    // Nothing moves the clock while the window's parts follow.
    EXPECT_EQ(m_Client.updateStatistics().count(), 2);
    EXPECT_EQ(m_Client.updateStatistics().maximum(), 0);
}

TEST_F(GameClientFrameTest, SwitchUnhooksTheOldSessionAndPointsTheRelaysAtTheNew)
{
    const auto pA = session(0);
    const auto pB = session(0);
    m_Client.changePrimaryGameSession(pA);
    m_Client.changePrimaryGameSession(pB);
    EXPECT_EQ(m_Client.primaryGameSession(), pB);
    // A's lent storages are lent once and withdrawn once; B was lent them and not asked to give anything back.
    EXPECT_EQ(pA->mapDataStorageCalls, (std::vector<bool> { false, true }));
    EXPECT_EQ(pA->whiteBlacklistCalls, (std::vector<bool> { false, true }));
    EXPECT_EQ(pA->premiumTimeStorageCalls, (std::vector<bool> { false, true }));
    EXPECT_EQ(pB->mapDataStorageCalls, std::vector<bool> { false });
    EXPECT_EQ(pB->whiteBlacklistCalls, std::vector<bool> { false });
    EXPECT_EQ(pB->premiumTimeStorageCalls, std::vector<bool> { false });

    // The spies watch the relays, not the sessions, because the relays stay the same objects while
    // the session behind them changes.
    QSignalSpy Connected(&m_Client.connectedRelay(), &::shared::TQtConnectionWrapper::signal);
    QSignalSpy Disconnected(&m_Client.disconnectedRelay(), &::shared::TQtConnectionWrapper::signal);
    Q_EMIT pA->connected();
    Q_EMIT pA->disconnected();
    // Events are processed before counting, so a delivery from A that was merely queued would be
    // caught too.
    QCoreApplication::processEvents();
    EXPECT_EQ(Connected.count(), 0);
    EXPECT_EQ(Disconnected.count(), 0);
    Q_EMIT pB->connected();
    // A connection error is followed like a disconnection.
    Q_EMIT pB->connectionError(QStringLiteral("refused"));
    QCoreApplication::processEvents();
    EXPECT_EQ(Connected.count(), 1);
    EXPECT_EQ(Disconnected.count(), 1);
}

TEST_F(GameClientFrameTest, RenderThreadSwapOnlyStopsTheWatchAndQueuesTheRest)
{
    const auto pSession = session(0);
    m_Client.changePrimaryGameSession(pSession);
    std::thread RenderThread(
        [this] { QMetaObject::invokeMethod(&m_Client, "onRenderThreadFrameSwapped", Qt::DirectConnection); });
    RenderThread.join();
    EXPECT_EQ(pSession->movementWakeUps, 0);
    // The wake-up was posted to the client's thread, so it happens only when that thread processes
    // its events.
    QCoreApplication::processEvents();
    EXPECT_EQ(pSession->movementWakeUps, 1);
}

// The window's call may already be under way on the render thread when the client goes: it holds the gate, not the
// client, and finds it closed, so nothing of the freed client is touched and nothing is posted to it.
TEST(GameClientFrameSwapGate, ASwapThatArrivesAfterTheClientWentTouchesNothing)
{
    // Held by pointer and without the fixture, because the client has to be destroyed in the
    // middle of the test.
    auto pClient = std::make_unique<TPacedGameClient>(std::make_shared<zarno::config::TClientOptions>());
    pClient->start(0);
    const auto pSession = std::make_shared<clienttest::TFakeGameSession>(std::make_shared<testsupport::TManualClock>());
    pClient->changePrimaryGameSession(pSession);
    // The copy of the handler outlives the client, like a call that the window has already begun.
    const std::function<void()> Swap = pClient->frameSwapHandler();
    Swap();
    // Called on the client's own thread, the swap wakes the movement before it returns; no events
    // need to be processed.
    EXPECT_EQ(pSession->movementWakeUps, 1);

    pClient.reset();
    std::thread RenderThread(Swap);
    RenderThread.join();
    // Gives a call posted by the late swap the chance to run, so the unchanged count also shows
    // that none was posted.
    QCoreApplication::processEvents();
    EXPECT_EQ(pSession->movementWakeUps, 1);
}

TEST(FrameSwapGate, OpenUntilClosedWhileTheClientsOwnLockStaysUsable)
{
    zarno::client::TFrameSwapGate Gate;
    // Each lock is a temporary that is released at the end of its statement, so it is not held
    // into the next call on the gate.
    EXPECT_TRUE(Gate.enter().owns_lock());
    Gate.close();
    EXPECT_FALSE(Gate.enter().owns_lock());
    // Closing refuses only those who come through enter; a plain lock is still granted afterwards.
    EXPECT_TRUE(Gate.lock().owns_lock());
}

TEST_F(GameClientFrameTest, FailureInsideAFrameIsReportedNotThrown)
{
    const auto pSession = session(0);
    pSession->throwOnPrepare = true;
    m_Client.changePrimaryGameSession(pSession);
    QSignalSpy Errors(&m_Client, &zarno::client::TGameClient::showErrorAsPopupAndCriticalLog);
    // The exception thrown by the session's preparation is caught within the frame and turned into
    // one error signal, so it does not reach the caller.
    EXPECT_NO_THROW(m_Client.onBeforeRenderFrameMainThread());
    EXPECT_EQ(Errors.count(), 1);
}

} // namespace
