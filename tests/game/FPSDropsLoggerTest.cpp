/*
 * Feeds made-up frame durations to the frame-drop logger and checks, through a local fake HTTP
 * server, whether a spike report was posted. Time comes from a clock the tests move by hand. A
 * test builds the logger, moves the clock past the first minute and then feeds frames, in that
 * order, because the warm-up counts from the logger's creation. A spike is judged when it sits at
 * index 100 of a full window of 200 frames.
 */
#include "TTestClock.h"

#include "config/EClientOption.h"
#include "config/QtRenderer.h"
#include "config/TClientOptions.h"
#include "game/session/FPSDropsLogger.h"
#include "shared/crash/ClientIdentity.h"
#include "support/EventLoop.h"
#include "support/TFakeHttpServer.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <memory>
#include <vector>

namespace {

using zarno::game::FPSDropsLogger;

// 100 frames, the given middle frame, 99 frames: the middle one sits at index 100 once the last is added.
std::vector<qint64> windowWithSpike(qint64 Frame, qint64 Spike)
{
    std::vector<qint64> Frames(100, Frame);
    Frames.push_back(Spike);
    Frames.insert(Frames.end(), 99, Frame);
    return Frames;
}

// The frame-rate history service that records the spike reports, and a clock that starts when the logger does.
class FPSDropsLoggerTest : public ::testing::Test
{
protected:
    FPSDropsLoggerTest()
        : m_pClock(std::make_shared<gametest::TTestClock>(QDateTime(QDate(2026, 5, 2), QTime(20, 0), Qt::UTC)))
        , m_pOptions(std::make_shared<zarno::config::TClientOptions>())
    {
        EXPECT_TRUE(m_Server.listen());
        m_Server.setRoute("POST", "/fpshistory", testsupport::TFakeHttpResponse { 200, {}, "{}" });
    }

    std::unique_ptr<FPSDropsLogger> makeLogger()
    {
        return std::make_unique<FPSDropsLogger>(m_Server.url("/fpshistory"), m_pOptions, m_pClock);
    }

    // One second past the minute. Call it after makeLogger(), or the new logger would still be
    // warming up.
    void afterWarmUp() { m_pClock->now = m_pClock->now.addSecs(61); }

    static void feed(FPSDropsLogger& Logger, const std::vector<qint64>& Frames)
    {
        for (const qint64 Frame : Frames) {
            Logger.addFrameDuration(Frame);
        }
    }

    // Runs the event loop for 100 ms so that a posted report can arrive. The count covers the
    // whole test, not the time since the last call.
    int reportCount()
    {
        testsupport::processEventsFor(100);
        return m_Server.requestCount("/fpshistory");
    }

    testsupport::TFakeHttpServer m_Server;
    std::shared_ptr<gametest::TTestClock> m_pClock;
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions;
};

TEST_F(FPSDropsLoggerTest, ReportsALongSpikeOnceAndOnlyLongerOnesAfterIt)
{
    auto pLogger = makeLogger();
    pLogger->setCharacterName("Elvira Quell");
    pLogger->setWorldName("Duskmere");
    afterWarmUp();
    feed(*pLogger, windowWithSpike(16, 400));
    ASSERT_TRUE(m_Server.waitForRequests(1));

    const QJsonObject Report = QJsonDocument::fromJson(m_Server.requests().first().body).object();
    // The whole object is compared, so a field added to or dropped from the report fails here too.
    // The position is 0,0,0 because this test sets none.
    const QJsonObject Expected {
        { "dataType", 3 },
        { "clientID", shared::clientIdentifier() },
        { "playerPosition", "0,0,0" },
        { "characterName", "Elvira Quell" },
        { "worldName", "Duskmere" },
        { "renderer", zarno::config::qtRendererDisplayName(zarno::config::activeRenderer) },
        { "lightEffectsActive", m_pOptions->getBoolOption(zarno::config::lightEffectsEnabled) },
        { "frameRateLimitActive", m_pOptions->getBoolOption(zarno::config::frameRateLimitEnabled) },
        { "frameRateLimit", m_pOptions->getIntOption(zarno::config::frameRateLimit) },
        { "vsyncActive", m_pOptions->getBoolOption(zarno::config::vSyncEnabled) },
        { "durationOfSpike", 400 },
        { "averageDurationBeforeSpike", 16 },
        { "averageDurationAfterSpike", 16 },
    };
    EXPECT_EQ(Report, Expected);

    // An equal spike is not longer than the one reported; a longer one is.
    feed(*pLogger, windowWithSpike(16, 400));
    EXPECT_EQ(reportCount(), 1);
    feed(*pLogger, windowWithSpike(16, 401));
    EXPECT_EQ(reportCount(), 2);
}

TEST_F(FPSDropsLoggerTest, SpikesTooShortOrAmongSlowFramesAreNotReported)
{
    struct TCase
    {
        const char* name;
        qint64 frame;
        qint64 spike;
    };
    // Both limits are strict. With frames of 16 the tenfold limit is 160, so 250 and 300 fail on
    // the 300 ms limit alone; 45 and 40 give limits of 450 and 400, which 400 does not exceed.
    for (const TCase& Case : { TCase { "not over 300 ms", 16, 250 }, TCase { "exactly 300 ms", 16, 300 },
             TCase { "not ten times the others", 45, 400 }, TCase { "exactly ten times", 40, 400 } }) {
        // A new logger per case, so no window or reported length carries over.
        auto pLogger = makeLogger();
        afterWarmUp();
        feed(*pLogger, windowWithSpike(Case.frame, Case.spike));
        EXPECT_EQ(reportCount(), 0) << Case.name;
    }
}

TEST_F(FPSDropsLoggerTest, NothingIsReportedInTheFirstMinute)
{
    auto pLogger = makeLogger();
    m_pClock->now = m_pClock->now.addSecs(59);
    // At 59 seconds the window is full with 400 at index 100, so the warm-up alone keeps this
    // silent.
    feed(*pLogger, windowWithSpike(16, 400));
    // The spike moves past the middle once the minute is over; it is never judged again.
    m_pClock->now = m_pClock->now.addSecs(2);
    feed(*pLogger, std::vector<qint64>(150, 16));
    EXPECT_EQ(reportCount(), 0);

    // A clock set back before the start counts as still warming up.
    m_pClock->now = m_pClock->now.addSecs(-3600);
    // The clock now stands 61 - 3600 = -3539 seconds from the logger's start. The 500 ms spike
    // would qualify otherwise.
    feed(*pLogger, windowWithSpike(16, 500));
    EXPECT_EQ(reportCount(), 0);
}

TEST_F(FPSDropsLoggerTest, AVisibleDialogEmptiesTheWindowAndPausesIt)
{
    auto pLogger = makeLogger();
    pLogger->setPlayerPosition(zarno::worldmap::TWorldMapCoordinate(31, 40, 7));
    afterWarmUp();

    std::vector<qint64> Frames = windowWithSpike(16, 400);
    // 199 frames, one short of a full window. If the dialog did not empty it, the single frame fed
    // after closing would complete it and the spike would be reported.
    feed(*pLogger, std::vector<qint64>(Frames.begin(), Frames.end() - 1));
    pLogger->onDialogVisibleChanged(true);
    feed(*pLogger, { 16, 16, 16 }); // ignored while the dialog shows
    pLogger->onDialogVisibleChanged(false);
    feed(*pLogger, std::vector<qint64>(Frames.end() - 1, Frames.end()));
    EXPECT_EQ(reportCount(), 0) << "the window before the dialog is gone";

    // A full window after the dialog closed is judged again.
    feed(*pLogger, std::vector<qint64>(Frames.begin() + 1, Frames.end()));
    ASSERT_TRUE(m_Server.waitForRequests(1));
    const QJsonObject Report = QJsonDocument::fromJson(m_Server.requests().first().body).object();
    EXPECT_EQ(Report.value("playerPosition").toString(), "31,40,7");
    EXPECT_EQ(Report.value("durationOfSpike").toInt(), 400);
}

TEST_F(FPSDropsLoggerTest, PausedFramesAreIgnoredUntilTheDialogCloses)
{
    auto pLogger = makeLogger();
    afterWarmUp();
    // The second notice must not resume the logger, or the window fed next would be reported.
    pLogger->onDialogVisibleChanged(true);
    pLogger->onDialogVisibleChanged(true);
    feed(*pLogger, windowWithSpike(16, 400));
    EXPECT_EQ(reportCount(), 0);

    // A screenshot frame clears the window the same way.
    pLogger->onDialogVisibleChanged(false);
    feed(*pLogger, std::vector<qint64>(150, 16));
    pLogger->clearFrameDurations();
    // Had the 150 earlier frames stayed, the spike would pass index 100 while the last 149 come
    // in. After clearing, the window first fills at 50 + 1 + 149 = 200 frames, with the spike
    // already below the middle.
    feed(*pLogger, std::vector<qint64>(50, 16));
    feed(*pLogger, { 400 });
    feed(*pLogger, std::vector<qint64>(149, 16));
    EXPECT_EQ(reportCount(), 0) << "the spike sat at index 50 of the only full window";
}

} // namespace
