/*
 * Follows frame times on their way to rates, to history entries and to a JSON document sent by
 * HTTP POST. A manual clock is shared by counter and history, so time moves only when a test sets
 * it and the expected rates can be exact. Counters take one call per frame, a history turns the
 * counter's rates into an entry and resets the counter, and the controller uploads the entries and
 * empties the history.
 */
#include "shared/platform/IClockService.h"
#include "shared/net/TJsonDocumentHttpPostSender.h"
#include "support/EventLoop.h"
#include "support/TFakeHttpServer.h"
#include "support/TManualClock.h"
#include "systemsurvey/TFPSCounter.h"
#include "systemsurvey/TFPSHistory.h"
#include "systemsurvey/TFPSHistoryController.h"
#include "systemsurvey/TFPSHistoryToJsonConverter.h"
#include "systemsurvey/TFPSHistoryUploader.h"
#include "systemsurvey/TSlidingFPSCounter.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace {

TEST(SlidingFPSCounter, PublishesOncePerClockSecond)
{
    auto pClock = std::make_shared<testsupport::TManualClock>();
    systemsurvey::TSlidingFPSCounter Counter(1000, pClock);
    EXPECT_EQ(Counter.getLastFrameDuration(), 0);

    // Frames every 20 ms from 10.000 s: nothing is published before the clock's next second begins.
    for (qint64 Time = 10000; Time < 11000; Time += 20) {
        pClock->setMilliseconds(Time);
        Counter.update();
        EXPECT_EQ(Counter.m_CurrentFPS, 0.0) << Time;
    }
    EXPECT_EQ(Counter.getLastFrameDuration(), 20);
    // The clock enters second 11 here, so this update publishes the rate: frames 20 ms apart give
    // 1000 / 20 = 50.
    pClock->setMilliseconds(11000);
    Counter.update();
    EXPECT_DOUBLE_EQ(Counter.m_CurrentFPS, 50.0);
    pClock->setMilliseconds(11020);
    Counter.update();
    EXPECT_DOUBLE_EQ(Counter.m_CurrentFPS, 50.0) << "kept until the next second";

    // After a pause of two seconds the rate comes from the two times left.
    pClock->setMilliseconds(13020);
    Counter.update();
    // The one interval from 11020 to 13020 lasts 2000 ms, so 1000 / 2000 = 0.5. The earlier time
    // is kept although it is older than the 1000 ms window, since a single time has no interval.
    EXPECT_DOUBLE_EQ(Counter.m_CurrentFPS, 0.5);
    EXPECT_EQ(Counter.m_FrameTimes.size(), 2u);
    EXPECT_EQ(Counter.getLastFrameDuration(), 2000);
}

TEST(FPSCounter, MeasuresIntervalsButNotAcrossAReset)
{
    auto pClock = std::make_shared<testsupport::TManualClock>();
    systemsurvey::TFPSCounter Counter(pClock);
    EXPECT_EQ(Counter.getAverageFPS(), 0.0);
    // Four frames make three intervals of 10, 20 and 30 ms. The shortest gives the maximum, 1000 /
    // 10, and the longest the minimum, 1000 / 30. The average is three intervals in 60 ms, which
    // is 50, and not the mean of the three single rates, which would be about 61.
    for (const qint64 Time : { 0, 10, 30, 60 }) {
        pClock->setMilliseconds(Time);
        Counter.startNewFrame();
    }
    EXPECT_EQ(Counter.getFrameCount(), 4u);
    // Elapsed time is in nanoseconds: 60 ms are 60000000.
    EXPECT_EQ(Counter.getElapsedTime(), 60000000);
    EXPECT_DOUBLE_EQ(Counter.getMaxFPS(), 100.0);
    EXPECT_DOUBLE_EQ(Counter.getMinFPS(), 1000.0 / 30.0);
    EXPECT_DOUBLE_EQ(Counter.getAverageFPS(), 50.0);

    Counter.reset();
    pClock->setMilliseconds(1000);
    // The first frame after a reset only sets a new starting point; the next one, 5 ms later,
    // gives 1000 / 5 = 200.
    Counter.startNewFrame();
    pClock->setMilliseconds(1005);
    Counter.startNewFrame();
    EXPECT_DOUBLE_EQ(Counter.getMinFPS(), 200.0) << "the 940 ms across the reset are not measured";
    // A duration of zero gives a rate of 0 instead of a division by zero.
    EXPECT_EQ(Counter.toFPS(0), 0.0);
}

// A counter whose frame rates the test sets.
class TFixedCounter : public systemsurvey::TFPSCounter
{
public:
    using TFPSCounter::TFPSCounter;
    double getMaxFPS() const override { return max; }
    double getMinFPS() const override { return min; }
    double getAverageFPS() const override { return average; }
    double max = 0, min = 0, average = 0;
};

TEST(FPSHistory, SamplesSerialiseRounded)
{
    auto pClock = std::make_shared<testsupport::TManualClock>();
    auto pRealCounter = std::make_shared<systemsurvey::TFPSCounter>(pClock);
    systemsurvey::TFPSHistory History(pRealCounter, pClock);
    pRealCounter->startNewFrame(); // fewer than two frames
    History.sampleCurrentFPSInformationAndClearFPSCounter();
    EXPECT_EQ(pRealCounter->getFrameCount(), 0u) << "the counter starts over";

    auto pFixed = std::make_shared<TFixedCounter>(pClock);
    systemsurvey::TFPSHistory Fixed(pFixed, pClock);
    // Rates are rounded to the nearest whole number with halves going up: 59.5 becomes 60, 59.49
    // becomes 59 and 0.5 becomes 1. Truncating would turn the last into 0, and so would rounding
    // halves to even.
    pFixed->max = 59.5;
    pFixed->min = 59.49;
    pFixed->average = 0.5;
    Fixed.addSample(pClock->dateTime);

    const systemsurvey::TFPSHistoryToJsonConverter Converter;
    const QJsonObject Empty = Converter.convert(History, 3).object();
    // One frame has no interval, so all three rates are 0. Comparing the whole object also fails
    // on an extra key, and the time stamp is the manual clock's.
    EXPECT_EQ(Empty.value("FPSHistory").toArray().first().toObject(),
        (QJsonObject {
            { "maxFPS", 0 }, { "minFPS", 0 }, { "averageFPS", 0 }, { "timeStamp", "2026-12-13 15:04:05,067" } }));

    const QJsonObject Document = Converter.convert(Fixed, 3).object();
    EXPECT_EQ(Document.value("dataType").toInt(), 1);
    EXPECT_EQ(Document.value("clientID").toString().size(), 40);
    EXPECT_EQ(Document.value("renderer").toInt(), 3);
    const QJsonObject Entry = Document.value("FPSHistory").toArray().first().toObject();
    EXPECT_EQ(Entry.value("maxFPS").toInt(), 60);
    EXPECT_EQ(Entry.value("minFPS").toInt(), 59);
    EXPECT_EQ(Entry.value("averageFPS").toInt(), 1);
}

TEST(FPSHistoryController, UploadsCollectedSamplesAndClears)
{
    testsupport::TFakeHttpServer Server;
    ASSERT_TRUE(Server.listen());
    Server.setRoute("POST", "/fps", testsupport::TFakeHttpResponse());
    auto pClock = std::make_shared<testsupport::TManualClock>();
    auto pHistory
        = std::make_shared<systemsurvey::TFPSHistory>(std::make_shared<systemsurvey::TFPSCounter>(pClock), pClock);
    auto pUploader = std::make_shared<systemsurvey::TFPSHistoryUploader>(Server.url("/fps"), nullptr,
        std::make_shared<systemsurvey::TFPSHistoryToJsonConverter>(),
        std::make_shared<shared::TJsonDocumentHttpPostSender>(nullptr));
    // The 2 given here comes back as the renderer of the sent document.
    systemsurvey::TFPSHistoryController Controller(pUploader, pHistory, 2);

    Controller.uploadHistoryAndClearIt();
    // A request that must not come cannot be awaited, so the loop runs for 100 ms to let a stray
    // one arrive.
    testsupport::processEventsFor(100);
    EXPECT_TRUE(Server.requests().isEmpty()) << "an empty history sends nothing";

    pHistory->sampleCurrentFPSInformationAndClearFPSCounter();
    pHistory->sampleCurrentFPSInformationAndClearFPSCounter();
    Controller.uploadHistoryAndClearIt();
    // The history is already empty when the call returns, before the test waits for the request.
    // Both entries still arrive, so clearing does not take them from the upload.
    EXPECT_EQ(pHistory->getEntryCount(), 0u);
    ASSERT_TRUE(Server.waitForRequests(1));
    const QJsonObject Sent = QJsonDocument::fromJson(Server.requests().first().body).object();
    EXPECT_EQ(Sent.value("FPSHistory").toArray().size(), 2);
    EXPECT_EQ(Sent.value("renderer").toInt(), 2);
}

} // namespace
