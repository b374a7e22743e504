/*
 * Drives the start screen's two uploaders, for the boosted creature and the live figures, against
 * a fake HTTP server, a temporary directory and a hand-set clock. With a fresh cache file an
 * update signals at once; otherwise it sends a POST and signals when the event loop has delivered
 * the reply. A good reply is merged into the known values and stored with the clock's time.
 * Freshness depends on the daily server save for the creature and on an age of ten minutes for the
 * figures. Cache, answer and spy must be in place before the update, since a cached result signals
 * inside the call.
 */
#include "TTestClock.h"

#include "game/session/TBoostedCreatureInformation.h"
#include "game/session/TBoostedCreatureRequestUploader.h"
#include "game/session/TLiveInformation.h"
#include "game/session/TLiveInformationRequestUploader.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "support/EventLoop.h"
#include "support/TFakeHttpServer.h"
#include "support/TTemporaryBaseDirectory.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTimeZone>

#include <memory>

namespace {

using zarno::game::TBoostedCreatureRequestUploader;
using zarno::game::TLiveInformationRequestUploader;

// Gives a time of day on one fixed date in the Berlin zone, so results do not depend on the
// machine's own zone. That day is still on winter time: 10:00 there is 09:00 UTC.
QDateTime berlin(int Hour, int Minute, int Second = 0)
{
    return QDateTime(QDate(2026, 3, 12), QTime(Hour, Minute, Second), QTimeZone("Europe/Berlin"));
}

// Lets bodies be compared by content, so key order and spacing do not matter. Text that is no JSON
// object gives an empty object.
QJsonObject parse(const QByteArray& Json)
{
    return QJsonDocument::fromJson(Json).object();
}

// The client web service of the start screen, a clock standing at 10:01 server time and a fresh installation.
class StartScreenRequests : public ::testing::Test
{
protected:
    StartScreenRequests()
        : m_pClock(std::make_shared<gametest::TTestClock>(berlin(10, 1)))
        , m_pFileSystem(std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
              m_Base.baseDirectory(), std::make_shared<shared::TFileSystemHelper>()))
    {
        // ASSERT_TRUE returns from the enclosing function, which a constructor does not allow, so
        // a failed listen is recorded here and construction goes on.
        EXPECT_TRUE(m_Server.listen());
    }

    // Sets the reply for the requests that follow; a later call in the same test swaps it.
    // Creature and live requests share this one route and so get the same body.
    void answer(const QByteArray& Body, int Status = 200)
    {
        testsupport::TFakeHttpResponse Response;
        Response.status = Status;
        Response.body = Body;
        m_Server.setRoute("POST", "/clientservice", Response);
    }

    void writeCache(const QString& Path, const QJsonObject& Object)
    {
        m_pFileSystem->writeJsonDocument(Path, QJsonDocument(Object));
    }

    QJsonObject readCache(const QString& Path) const
    {
        return m_pFileSystem->readJsonDocumentOrEmptyObject(Path).object();
    }

    // Counts from the start of the test, so a loop over several cases has to compare differences.
    int requestCount() const { return m_Server.requestCount("/clientservice"); }

    // Members are built in this order, and m_pFileSystem takes its directory from m_Base, so
    // m_Base has to stay above it. The uploaders get the same clock object, so setting its time
    // moves theirs too.
    testsupport::TTemporaryBaseDirectory m_Base;
    testsupport::TFakeHttpServer m_Server;
    std::shared_ptr<gametest::TTestClock> m_pClock;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFileSystem;
};

TEST(StartScreenRecords, CountsAreWholeNonNegativeNumbers)
{
    // A number counts if it is whole and fits 32 bits: 2147483647 is taken, 2147483648 is one too
    // large and leaves 7. Being out of range outweighs being negative: -3 becomes 0, but
    // -2147483649 is ignored and leaves 9.
    struct TCase
    {
        const char* name;
        QByteArray reply;
        qint32 creature;
        qint32 boss;
    };
    // Both start from creature 7 and boss 9.
    const TCase Cases[] = {
        { "whole numbers", R"({"creatureraceid": 12, "bossraceid": 0})", 12, 0 },
        { "fraction ignored", R"({"creatureraceid": 12.5})", 7, 9 },
        { "text ignored", R"({"creatureraceid": "12", "bossraceid": null})", 7, 9 },
        { "negative stored as 0", R"({"bossraceid": -3})", 7, 0 },
        { "largest 32-bit number", R"({"creatureraceid": 2147483647})", 2147483647, 9 },
        { "beyond 32 bits ignored", R"({"creatureraceid": 2147483648, "bossraceid": -2147483649})", 7, 9 },
        { "missing keys kept", R"({"other": 1})", 7, 9 },
        { "not an object", R"([1, 2])", 7, 9 },
    };
    for (const TCase& Case : Cases) {
        zarno::game::TBoostedCreatureInformation Information;
        Information.CreatureRaceId = 7;
        Information.BossRaceId = 9;
        // Merges into the record instead of resetting it, which is why a skipped key still shows 7
        // or 9.
        Information.fromJson(QJsonDocument::fromJson(Case.reply));
        EXPECT_EQ(Information.CreatureRaceId, Case.creature) << Case.name;
        EXPECT_EQ(Information.BossRaceId, Case.boss) << Case.name;
    }

    zarno::game::TLiveInformation Live;
    Live.fromJson(QJsonDocument::fromJson(R"({"playersonline": 4120, "twitchstreams": 3, "twitchviewer": 70,
        "gamingyoutubestreams": 2, "gamingyoutubeviewer": 15})"));
    // The record turns back into just these five figures, so the lastupdatetimestamp in the cache
    // files is not part of it.
    EXPECT_EQ(Live.toJson(), parse(R"({"playersonline": 4120, "twitchstreams": 3, "twitchviewer": 70,
        "gamingyoutubestreams": 2, "gamingyoutubeviewer": 15})"));
}

TEST_F(StartScreenRequests, BoostedCreatureIsAskedOncePerServerSave)
{
    // Stamped 09:59 server time today: before today's save at 10:00, but after yesterday's.
    writeCache(m_pFileSystem->getBoostedCreaturePath(),
        QJsonObject { { "creatureraceid", 31 }, { "bossraceid", 1200 },
            { "lastupdatetimestamp", berlin(9, 59).toSecsSinceEpoch() } });
    answer(R"({"creatureraceid": 54, "bossraceid": 1300})");

    auto pUploader
        = std::make_shared<TBoostedCreatureRequestUploader>(m_Server.url("/clientservice"), m_pFileSystem, m_pClock);
    QSignalSpy Received(pUploader.get(), &TBoostedCreatureRequestUploader::boostedCreatureReceived);

    // At 09:59:30 the latest save is yesterday's at 10:00. The stamp of 09:59 today is newer, so
    // the cache holds.
    m_pClock->now = berlin(9, 59, 30);
    pUploader->requestUpdate();
    EXPECT_EQ(Received.count(), 1) << "the cache is used at once";
    EXPECT_EQ(pUploader->getBoostedCreatureInformation().CreatureRaceId, 31);
    EXPECT_EQ(pUploader->getBoostedCreatureInformation().BossRaceId, 1200);

    // Now today's save has passed. The cache is two minutes old, but its stamp lies before 10:00,
    // and that alone makes it stale.
    m_pClock->now = berlin(10, 1);
    pUploader->requestUpdate();
    ASSERT_TRUE(testsupport::waitUntil([&Received] { return Received.count() == 2; }));
    ASSERT_EQ(requestCount(), 1);
    EXPECT_EQ(parse(m_Server.requests().first().body), parse(R"({"type": "boostedcreature"})"));
    EXPECT_EQ(pUploader->getBoostedCreatureInformation().CreatureRaceId, 54);
    EXPECT_EQ(pUploader->getBoostedCreatureInformation().BossRaceId, 1300);
    // The stamp is the manual clock's 10:01, as the reply carries no time.
    EXPECT_EQ(readCache(m_pFileSystem->getBoostedCreaturePath()),
        (QJsonObject { { "creatureraceid", 54 }, { "bossraceid", 1300 },
            { "lastupdatetimestamp", berlin(10, 1).toSecsSinceEpoch() } }));

    // The fresh cache serves the rest of the day.
    pUploader->requestUpdate();
    EXPECT_EQ(Received.count(), 3);
    EXPECT_EQ(requestCount(), 1);
}

TEST_F(StartScreenRequests, BoostedCreatureWithoutCacheAsks)
{
    answer(R"({"creatureraceid": 54, "bossraceid": 1300})");
    TBoostedCreatureRequestUploader Uploader(m_Server.url("/clientservice"), m_pFileSystem, m_pClock);
    QSignalSpy Received(&Uploader, &TBoostedCreatureRequestUploader::boostedCreatureReceived);
    Uploader.requestUpdate();
    // The reply is delivered by the event loop, which has not run since the call.
    EXPECT_EQ(Received.count(), 0) << "nothing to show before the answer";
    ASSERT_TRUE(testsupport::waitUntil([&Received] { return Received.count() == 1; }));
    EXPECT_EQ(Uploader.getBoostedCreatureInformation().BossRaceId, 1300);
}

// Without a file-system helper there is no cache: each update asks the service, and its answer is still shown.
TEST_F(StartScreenRequests, WithoutAFileSystemHelperEveryUpdateAsks)
{
    answer(R"({"creatureraceid": 54, "bossraceid": 1300, "playersonline": 800})");
    TBoostedCreatureRequestUploader Boosted(m_Server.url("/clientservice"), nullptr, m_pClock);
    TLiveInformationRequestUploader Live(m_Server.url("/clientservice"), nullptr, m_pClock);
    QSignalSpy BoostedReceived(&Boosted, &TBoostedCreatureRequestUploader::boostedCreatureReceived);
    QSignalSpy LiveReceived(&Live, &TLiveInformationRequestUploader::newLiveInformationReceived);

    for (int Update = 1; Update <= 2; ++Update) {
        Boosted.requestUpdate();
        Live.requestUpdate();
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return BoostedReceived.count() == Update && LiveReceived.count() == Update; }));
        // Two uploaders ask per pass, giving 2 and then 4. With a cache the second pass would have
        // stayed at 2.
        EXPECT_EQ(requestCount(), 2 * Update);
    }
    EXPECT_EQ(Boosted.getBoostedCreatureInformation().BossRaceId, 1300);
}

TEST_F(StartScreenRequests, FailedRequestsSignalOnceWithTheOldValues)
{
    // Stamped 09:40 and read at 10:01, the cache is 21 minutes old, so a request goes out in each
    // case.
    const QJsonObject Cache { { "playersonline", 800 }, { "twitchstreams", 1 }, { "twitchviewer", 2 },
        { "gamingyoutubestreams", 3 }, { "gamingyoutubeviewer", 4 },
        { "lastupdatetimestamp", berlin(9, 40).toSecsSinceEpoch() } };
    struct TCase
    {
        const char* name;
        int status;
        QByteArray body;
    };
    // The last case arrives with status 200 and a usable playersonline, yet counts as a failure
    // because of its errorCode. The figure of 1 must not reach the record.
    const TCase Cases[] = {
        { "server error", 500, R"({"playersonline": 1})" },
        { "not JSON", 200, "<html>busy</html>" },
        { "service error", 200, R"({"errorCode": 3, "errorMessage": "later", "playersonline": 1})" },
    };
    for (const TCase& Case : Cases) {
        writeCache(m_pFileSystem->getOnlineNumbersPath(), Cache);
        answer(Case.body, Case.status);
        TLiveInformationRequestUploader Uploader(m_Server.url("/clientservice"), m_pFileSystem, m_pClock);
        QSignalSpy Received(&Uploader, &TLiveInformationRequestUploader::newLiveInformationReceived);
        Uploader.requestUpdate();
        ASSERT_TRUE(testsupport::waitUntil([&Received] { return Received.count() == 1; })) << Case.name;
        // Gives a second signal 50 ms to turn up; the wait above ends at the first one and would
        // miss it.
        testsupport::processEventsFor(50);
        EXPECT_EQ(Received.count(), 1) << Case.name;
        // The stale 800 is not loaded as a stopgap, so the new uploader still has its initial
        // zero.
        EXPECT_EQ(Uploader.getLiveInformation().PlayersOnline, 0) << Case.name << ": nothing was known before";
        // The old stamp stays too. A failure must not make the stale cache look fresh, or the next
        // update would not ask.
        EXPECT_EQ(readCache(m_pFileSystem->getOnlineNumbersPath()), Cache) << Case.name;
    }
}

TEST_F(StartScreenRequests, LiveFiguresAreCachedForTenMinutes)
{
    const qint64 Now = m_pClock->now.toSecsSinceEpoch();
    answer(R"({"playersonline": 5000, "twitchstreams": 4, "twitchviewer": 90, "gamingyoutubestreams": 1,
        "gamingyoutubeviewer": 12})");
    struct TCase
    {
        const char* name;
        QJsonValue stamp;
        bool asks;
    };
    // The limit of 600 s is inclusive, and a stamp ahead of the clock counts as fresh. A
    // fractional, textual or missing stamp makes the cache stale however recent it is: Now - 0.5
    // is half a second old and still leads to a request.
    const TCase Cases[] = {
        { "exactly 600 s old", Now - 600, false },
        { "in the future", Now + 30, false },
        { "601 s old", Now - 601, true },
        { "stamp with a fraction", double(Now) - 0.5, true },
        { "stamp as text", QString::number(Now), true },
        { "no stamp", QJsonValue::Undefined, true },
    };
    for (const TCase& Case : Cases) {
        QJsonObject Cache { { "playersonline", 800 }, { "twitchstreams", 1 }, { "twitchviewer", 2 },
            { "gamingyoutubestreams", 3 }, { "gamingyoutubeviewer", 4 } };
        if (!Case.stamp.isUndefined()) {
            Cache.insert("lastupdatetimestamp", Case.stamp);
        }
        // Written anew for each case, because one that asks overwrites the file with 5000 and the
        // current stamp.
        writeCache(m_pFileSystem->getOnlineNumbersPath(), Cache);
        const int RequestsBefore = requestCount();
        TLiveInformationRequestUploader Uploader(m_Server.url("/clientservice"), m_pFileSystem, m_pClock);
        QSignalSpy Received(&Uploader, &TLiveInformationRequestUploader::newLiveInformationReceived);
        Uploader.requestUpdate();
        ASSERT_TRUE(testsupport::waitUntil([&Received] { return Received.count() == 1; })) << Case.name;
        EXPECT_EQ(requestCount() - RequestsBefore, Case.asks ? 1 : 0) << Case.name;
        EXPECT_EQ(Uploader.getLiveInformation().PlayersOnline, Case.asks ? 5000 : 800) << Case.name;
    }
    EXPECT_EQ(parse(m_Server.requests().first().body), parse(R"({"type": "cacheinfo"})"));
}

TEST_F(StartScreenRequests, ReplyWithoutSomeKeysKeepsTheirValuesAndRestampsTheCache)
{
    writeCache(m_pFileSystem->getOnlineNumbersPath(),
        QJsonObject { { "playersonline", 800 }, { "twitchstreams", 1 }, { "twitchviewer", 2 },
            { "gamingyoutubestreams", 3 }, { "gamingyoutubeviewer", 4 },
            { "lastupdatetimestamp", berlin(9, 0).toSecsSinceEpoch() } });
    TLiveInformationRequestUploader Uploader(m_Server.url("/clientservice"), m_pFileSystem, m_pClock);
    QSignalSpy Received(&Uploader, &TLiveInformationRequestUploader::newLiveInformationReceived);

    // The first answer fills the values from the stale cache's request; a later one without most keys keeps them.
    answer(R"({"playersonline": 5000, "twitchstreams": 4, "twitchviewer": 90, "gamingyoutubestreams": 1,
        "gamingyoutubeviewer": 12})");
    Uploader.requestUpdate();
    ASSERT_TRUE(testsupport::waitUntil([&Received] { return Received.count() == 1; }));

    // The first answer was stored at 10:01, so 29 minutes later its cache is stale and the second
    // update asks.
    m_pClock->now = berlin(10, 30);
    // Three figures are absent, and 12.5 is no whole number, so twitchviewer stays at 90.
    answer(R"({"playersonline": 5100, "twitchviewer": 12.5})");
    Uploader.requestUpdate();
    ASSERT_TRUE(testsupport::waitUntil([&Received] { return Received.count() == 2; }));
    // The merged figures are stored, not the bare reply: 5100 is new, the other four come from the
    // first answer, and the stamp moves to 10:30 for all of them.
    EXPECT_EQ(readCache(m_pFileSystem->getOnlineNumbersPath()),
        (QJsonObject { { "playersonline", 5100 }, { "twitchstreams", 4 }, { "twitchviewer", 90 },
            { "gamingyoutubestreams", 1 }, { "gamingyoutubeviewer", 12 },
            { "lastupdatetimestamp", berlin(10, 30).toSecsSinceEpoch() } }));
}

// Both calls run before the event loop delivers a reply, so neither finds a cache. The second does
// not join the request under way: two POSTs and two signals result.
TEST_F(StartScreenRequests, EveryUpdateWithAStaleCacheAsks)
{
    answer(R"({"playersonline": 5000})");
    TLiveInformationRequestUploader Uploader(m_Server.url("/clientservice"), m_pFileSystem, m_pClock);
    QSignalSpy Received(&Uploader, &TLiveInformationRequestUploader::newLiveInformationReceived);
    Uploader.requestUpdate();
    Uploader.requestUpdate();
    ASSERT_TRUE(testsupport::waitUntil([&Received] { return Received.count() == 2; }));
    EXPECT_EQ(requestCount(), 2);
}

TEST_F(StartScreenRequests, TimerAsksAgainOnceTheCacheIsStale)
{
    answer(R"({"playersonline": 5000})");
    TLiveInformationRequestUploader Uploader(m_Server.url("/clientservice"), m_pFileSystem, m_pClock);
    QSignalSpy Received(&Uploader, &TLiveInformationRequestUploader::newLiveInformationReceived);
    Uploader.requestUpdate();
    ASSERT_TRUE(testsupport::waitUntil([&Received] { return Received.count() == 1; }));
    // The timer must repeat; a single-shot one would refresh the figures once and then stop.
    EXPECT_FALSE(Uploader.getUpdateTimer().isSingleShot());

    // A tick within ten minutes of the stored answer uses the cache; the one after asks. The ticks come when the
    // test says so, on the manual clock's time.
    const auto tick = [&Uploader] { ASSERT_TRUE(QMetaObject::invokeMethod(&Uploader.getUpdateTimer(), "timeout")); };
    m_pClock->now = m_pClock->now.addSecs(599);
    // An ASSERT inside the lambda leaves just the lambda, so this wrapper is what ends the test
    // when the invoke fails. The signal is invoked by name because QTimer::timeout is private and
    // cannot be emitted from here.
    ASSERT_NO_FATAL_FAILURE(tick());
    EXPECT_EQ(Received.count(), 2) << "the cache answers at once";
    EXPECT_EQ(requestCount(), 1);

    // 599 + 2 = 601 s since the stored answer, just past the limit. The tick served from the cache
    // must not have restamped the file, or its age would be 2 s and no request would follow.
    m_pClock->now = m_pClock->now.addSecs(2);
    ASSERT_NO_FATAL_FAILURE(tick());
    ASSERT_TRUE(testsupport::waitUntil([&Received] { return Received.count() == 3; }));
    EXPECT_EQ(requestCount(), 2);
}

} // namespace
