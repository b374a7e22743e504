/*
 * Runs the news transfers end to end against a fake HTTP server, a clock set by hand and a
 * temporary directory. In the first fixture a query enters the uploader, which answers it from the
 * copy on disk or posts it to the server, and the data it emits is passed on to the storage. The
 * second fixture saves and loads the copy through the disk thread, and the last test joins storage
 * and disk to see on which thread a replaced entry dies. A test sets the server's answer and
 * attaches its spies before it triggers the action they count.
 */
#include "news/NewsJson.h"
#include "news/TNewsData.h"
#include "news/TNewsDiskIOAsync.h"
#include "news/TNewsQueryParameters.h"
#include "news/TNewsRequestUploader.h"
#include "news/TNewsStorage.h"
#include "news/TNewsViewsUploader.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "shared/net/TJsonDocumentHttpPostSender.h"
#include "support/EventLoop.h"
#include "support/TFakeHttpServer.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"
#include "support/TTemporaryBaseDirectory.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QTimeZone>

#include <memory>

namespace {

using namespace zarno::news;

// The zone is spelled out so that the 10:00 boundary doesn't move with the time zone of the
// machine. Berlin is at UTC+1 in December, so berlinDay(12, 0) is 11:00 UTC.
QDateTime berlinDay(int Hour, int Minute, int Second = 0)
{
    return QDateTime(QDate(2026, 12, 14), QTime(Hour, Minute, Second), QTimeZone("Europe/Berlin"));
}

// Entries is pasted in as it is, so it must be a complete JSON array. The default gives a valid
// reply with no news: newsReply(9) ends in "gamenews": [].
QByteArray newsReply(quint32 MaxEditDate, const QByteArray& Entries = "[]")
{
    return R"({"maxeditdate": )" + QByteArray::number(MaxEditDate)
        + R"(, "categorycounts": {"GAME CONTENTS": 2}, "gamenews": )" + Entries + "}";
}

// Gives one bare object without brackets; callers join several with commas and add the array
// around them. Category and headline are constant, so two entries can differ only in id and
// publish date.
QByteArray entryJson(quint32 Id, qint64 PublishDate)
{
    return R"({"id": )" + QByteArray::number(Id) + R"(, "category": "GAME CONTENTS", "publishdate": )"
        + QByteArray::number(PublishDate) + R"(, "headline": "Lanterns over Mossfen"})";
}

// The client web service, a clock, the news storage and a fresh installation.
class NewsTransfersTest : public ::testing::Test
{
protected:
    // The uploader is built in the body and not in the initialiser list, so that it takes its URL
    // from a server that is already listening. Storage and uploader share one clock, and a test
    // that moves it moves both.
    NewsTransfersTest()
        : m_pClock(std::make_shared<testsupport::TManualClock>())
        , m_pFileSystem(std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
              m_Base.baseDirectory(), std::make_shared<shared::TFileSystemHelper>()))
        , m_pStorage(std::make_shared<TNewsStorage>(m_pClock))
    {
        EXPECT_TRUE(m_Server.listen());
        m_pClock->dateTime = berlinDay(12, 0);
        m_pUploader = std::make_shared<TNewsRequestUploader>(m_Server.url("/clientservice"), m_pStorage, nullptr,
            std::make_shared<shared::TJsonDocumentHttpPostSender>(), m_pFileSystem, m_pClock);
        // Connected before a test attaches its spy. Qt calls slots in the order of connection, so
        // for a signal emitted on this thread the storage has handled a delivery by the time the
        // spy counts it.
        QObject::connect(m_pUploader.get(), &TNewsRequestUploader::receivedNewsEntries, m_pStorage.get(),
            [this](std::shared_ptr<TNewsData> pData) { m_pStorage->handleReceivedNewsData(pData); });
    }

    // Sets what the next posts get. A test calls it again in the middle to change the feed version
    // or to make the service fail.
    void answer(const QByteArray& Body, int Status = 200, int DelayMs = 0)
    {
        testsupport::TFakeHttpResponse Response;
        Response.status = Status;
        Response.body = Body;
        Response.delayMs = DelayMs;
        m_Server.setRoute("POST", "/clientservice", Response);
    }

    // The stamp is inserted into the parsed object because newsReply() has no such field. The
    // default version 8 differs from the 9 the tests let the server send, so maxEditDate tells
    // which source answered.
    void writeCopy(qint64 Stamp, quint32 MaxEditDate = 8)
    {
        QJsonObject Copy
            = QJsonDocument::fromJson(newsReply(MaxEditDate, "[" + entryJson(3, 1797000000) + "]")).object();
        Copy.insert("lastupdatetimestamp", Stamp);
        m_pFileSystem->writeCompendium(QJsonDocument(Copy));
    }

    int requestCount() const { return m_Server.requestCount("/clientservice"); }
    // Index runs over the requests to the server on any path, and it must be in range, so check
    // the count first. A body that isn't a JSON object comes back as an empty object.
    QJsonObject request(int Index) const
    {
        return QJsonDocument::fromJson(m_Server.requests().at(Index).body).object();
    }

    // The order of these members matters. The directory has to exist before the file system helper
    // is built from it, and on destruction the uploader is released first, while server and
    // directory are still there.
    testsupport::TTemporaryBaseDirectory m_Base;
    testsupport::TFakeHttpServer m_Server;
    std::shared_ptr<testsupport::TManualClock> m_pClock;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFileSystem;
    std::shared_ptr<TNewsStorage> m_pStorage;
    std::shared_ptr<TNewsRequestUploader> m_pUploader;
};

TEST_F(NewsTransfersTest, TheWholeFeedComesFromAFreshCopyOnDiskAndFromTheServiceAfterTheServerSave)
{
    answer(newsReply(9));
    QSignalSpy Received(m_pUploader.get(), &TNewsRequestUploader::receivedNewsEntries);

    // Stamped after today's 10:00 in Berlin: nothing is sent, the copy is delivered stamped now.
    writeCopy(berlinDay(10, 30).toSecsSinceEpoch());
    m_pUploader->sendQuery(TNewsQueryParameters {});
    // No event loop runs between the call and this check, so a delivery from the copy has to
    // happen inside sendQuery().
    ASSERT_EQ(Received.count(), 1);
    auto pData = Received.at(0).at(0).value<std::shared_ptr<TNewsData>>();
    EXPECT_EQ(pData->maxEditDate, 8u);
    EXPECT_EQ(pData->lastUpdateTimestamp, berlinDay(12, 0).toSecsSinceEpoch());
    EXPECT_EQ(requestCount(), 0);

    // At 10:00:01 the next day a copy stamped 09:59 is stale: the query goes out.
    writeCopy(berlinDay(9, 59).addDays(1).toSecsSinceEpoch());
    // What counts is the 10:00 boundary and not the age. The first copy was 90 minutes old and was
    // still used; this one is only 61 seconds old, but 10:00 lies between its stamp and now.
    m_pClock->dateTime = berlinDay(10, 0, 1).addDays(1);
    m_pUploader->sendQuery(TNewsQueryParameters { 0, 0, true, false });
    ASSERT_TRUE(testsupport::waitUntil([&Received] { return Received.count() == 2; }));
    ASSERT_EQ(requestCount(), 1);
    // The expected body comes from the same function that builds queries, so this checks that the
    // parameters arrive unchanged, not how the JSON is laid out.
    EXPECT_EQ(request(0), createNewsQueryJson(TNewsQueryParameters { 0, 0, true, false }).object());
    EXPECT_EQ(Received.at(1).at(0).value<std::shared_ptr<TNewsData>>()->maxEditDate, 9u);
}

TEST_F(NewsTransfersTest, AnUnreadableCopyCountsAsStale)
{
    answer(newsReply(9));
    // A directory at the path of the copy makes it exist and yet fail to open as a file. The query
    // must then go to the service instead of failing.
    ASSERT_TRUE(QDir().mkpath(m_pFileSystem->getCompendiumPath()));
    QSignalSpy Received(m_pUploader.get(), &TNewsRequestUploader::receivedNewsEntries);
    m_pUploader->sendQuery(TNewsQueryParameters {});
    ASSERT_TRUE(testsupport::waitUntil([&Received] { return Received.count() == 1; }));
    EXPECT_EQ(requestCount(), 1);
}

TEST_F(NewsTransfersTest, AParameterSetIsSentThreeTimesPerFeedVersion)
{
    // The storage already holds feed version 9.
    m_pStorage->handleReceivedNewsData(newsDataFromJson(QJsonDocument::fromJson(newsReply(9))));
    answer(newsReply(9));
    QSignalSpy Received(m_pUploader.get(), &TNewsRequestUploader::receivedNewsEntries);
    const TNewsQueryParameters Page { 10, 10, false, false };
    // Each reply is awaited before the next send, so there is never more than one query on its
    // way. The replies carry version 9 again, which the storage already has, so none of them
    // resets the count.
    for (int Send = 1; Send <= 3; ++Send) {
        m_pUploader->sendQuery(Page);
        ASSERT_TRUE(testsupport::waitUntil([&Received, Send] { return Received.count() == Send; }));
    }
    EXPECT_EQ(requestCount(), 3);

    testsupport::TLogCapture Log;
    m_pUploader->sendQuery(Page);
    // A request that must not happen can't be waited for, so events run for a while to give a
    // wrongly sent one time to show up.
    testsupport::processEventsFor(50);
    EXPECT_EQ(requestCount(), 3);
    EXPECT_EQ(Received.count(), 3);
    EXPECT_TRUE(Log.contains(QStringLiteral("Didn't send news query with params (10, 10)")));

    // A reply with a new feed version makes room again.
    answer(newsReply(10));
    // This other parameter set goes out although Page is used up, so the limit is counted per set.
    // Its reply brings version 10, after which Page may be sent again: 3 + 1 + 1 = 5 requests.
    m_pUploader->sendQuery(TNewsQueryParameters { 0, 5, false, false });
    ASSERT_TRUE(testsupport::waitUntil([&Received] { return Received.count() == 4; }));
    m_pUploader->sendQuery(Page);
    ASSERT_TRUE(testsupport::waitUntil([&Received] { return Received.count() == 5; }));
    EXPECT_EQ(requestCount(), 5);
}

TEST_F(NewsTransfersTest, RepliesGetTheirReadMarksFromTheStorageAndAreSaved)
{
    // The storage knows entries 3 and 5 as read, published at 1797000000.
    auto pDisk
        = newsDataFromJson(QJsonDocument::fromJson(R"({"maxeditdate": 9, "idOfNewestReadEntry": 5, "gamenews": [)"
            + entryJson(3, 1797000000) + "," + entryJson(5, 1797000000) + "]}"));
    m_pStorage->handleNewsDataLoadedFromDisk(pDisk);
    // Attached after the load, so that only a save caused by the reply is counted.
    QSignalSpy Saves(m_pStorage.get(), &TNewsStorage::startSavingNewsDataToDisk);

    // 3 unchanged: read; 5 moved: unread; 4 never seen: unread; 6 newer than the newest read: unread.
    answer(newsReply(9,
        "[" + entryJson(3, 1797000000) + "," + entryJson(5, 1797100000) + "," + entryJson(4, 1797000000) + ","
            + entryJson(6, 1797000000) + "]"));
    QSignalSpy Received(m_pUploader.get(), &TNewsRequestUploader::receivedNewsEntries);
    m_pUploader->sendQuery(TNewsQueryParameters { 0, 10, false, false });
    ASSERT_TRUE(testsupport::waitUntil([&Received] { return Received.count() == 1; }));
    const auto pData = Received.at(0).at(0).value<std::shared_ptr<TNewsData>>();
    // The entries keep the order of the reply, so the indexes 0 to 3 stand for the ids 3, 5, 4 and
    // 6. Id 4 lies below the newest read id 5 and is still unread: a low id alone isn't enough.
    ASSERT_EQ(pData->gameNews.size(), 4u);
    EXPECT_TRUE(pData->gameNews[0]->isRead());
    EXPECT_FALSE(pData->gameNews[1]->isRead());
    EXPECT_FALSE(pData->gameNews[2]->isRead());
    EXPECT_FALSE(pData->gameNews[3]->isRead());
    EXPECT_EQ(Saves.count(), 1);
}

TEST_F(NewsTransfersTest, FailuresAreReportedWithoutTheReplyInTheLog)
{
    struct TCase
    {
        const char* name;
        QByteArray body;
        int status;
        // Empty where the service sends no message of its own. The test then only asks for some
        // text to show.
        QString expected;
    };
    // The first case comes with status 200, so the failure must be found in the body. The other
    // two carry a marker word that is searched for in the log afterwards.
    const TCase Cases[] = {
        { "error code", R"({"errorCode": 3, "errorMessage": "The lanterns are out"})", 200,
            QStringLiteral("The lanterns are out") },
        { "broken JSON", "{secret-server-words", 200, QString() },
        { "server error", "secret-server-words", 500, QString() },
    };
    QSignalSpy Failed(m_pUploader.get(), &TNewsRequestUploader::newsQueryFailed);
    QSignalSpy Received(m_pUploader.get(), &TNewsRequestUploader::receivedNewsEntries);
    quint32 Offset = 0;
    for (const TCase& Case : Cases) {
        answer(Case.body, Case.status);
        testsupport::TLogCapture Log;
        // The spy lives through all cases, so each one waits for one failure more than there were
        // before it.
        const int Before = Failed.count();
        // Every case gets its own offset, 1 to 3, so that the limit on repeated parameter sets
        // can't hold back a query.
        m_pUploader->sendQuery(TNewsQueryParameters { ++Offset, 10, false, false });
        ASSERT_TRUE(testsupport::waitUntil([&Failed, Before] { return Failed.count() == Before + 1; })) << Case.name;
        if (!Case.expected.isEmpty()) {
            EXPECT_EQ(Failed.last().at(0).toString(), Case.expected) << Case.name;
        } else {
            EXPECT_FALSE(Failed.last().at(0).toString().isEmpty()) << Case.name;
        }
        EXPECT_FALSE(Log.contains(QStringLiteral("secret-server-words"))) << Case.name;
    }
    EXPECT_EQ(Received.count(), 0);
}

TEST_F(NewsTransfersTest, AReplyThatNeverComesEndsAsAFailedQuery)
{
    testsupport::TFakeHttpResponse Silent;
    Silent.hold = true;
    m_Server.setRoute("POST", "/clientservice", Silent);
    // The sender gets a clock of its own, apart from the one for the feed's time of day. The 30
    // seconds then pass in one step and the test doesn't have to wait for them.
    const auto pSenderClock = std::make_shared<testsupport::TManualClock>();
    auto pSender = std::make_shared<shared::TJsonDocumentHttpPostSender>();
    pSender->setClock(pSenderClock);
    pSender->setTransferTimeout(30000);
    // A local uploader, because the one of the fixture was already built with another sender.
    TNewsRequestUploader Uploader(
        m_Server.url("/clientservice"), m_pStorage, nullptr, pSender, m_pFileSystem, m_pClock);
    QSignalSpy Failed(&Uploader, &TNewsRequestUploader::newsQueryFailed);

    Uploader.sendQuery(TNewsQueryParameters { 0, 10, false, false });
    // The clock may only move once the request is at the server; otherwise the time could pass
    // before there is a transfer to time out.
    ASSERT_TRUE(m_Server.waitForRequests(1));
    pSenderClock->advanceMilliseconds(30000);
    ASSERT_TRUE(testsupport::waitUntil([&Failed] { return Failed.count() == 1; }));
    EXPECT_EQ(Failed.first().at(0).toString(), QStringLiteral("Request timed out"));
}

TEST_F(NewsTransfersTest, TheViewsUploaderPostsTheOpenedEntry)
{
    answer("{}");
    const auto pViews = makeNewsViewsUploader(m_Server.url("/clientservice"));
    pViews->sendViewedNews(42);
    // The test waits on the server's side, because it has no signal of the views uploader to wait
    // for.
    ASSERT_TRUE(m_Server.waitForRequests(1));
    EXPECT_EQ(request(0), createViewedNewsJson(42).object());
}

// The copy on disk through the disk thread.
class NewsDiskIOTest : public ::testing::Test
{
protected:
    NewsDiskIOTest()
        : m_pFileSystem(std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            m_Base.baseDirectory(), std::make_shared<shared::TFileSystemHelper>()))
        , m_DiskIO(m_pFileSystem)
    {
    }

    // Loads and waits for the completion; the loaded data or null when nothing was delivered.
    std::shared_ptr<TNewsData> load()
    {
        QSignalSpy Loaded(&m_DiskIO, &TNewsDiskIO::loadingNewsDataSucceeded);
        m_DiskIO.loadNewsDataFromDiskIfPossible();
        // The order matters: first the disk thread finishes, then events run on this thread so
        // that a result posted from there can arrive. Without the second step a good load would
        // look like null.
        m_DiskIO.waitForDiskWork();
        testsupport::processEventsFor(50);
        return Loaded.isEmpty() ? nullptr : Loaded.first().at(0).value<std::shared_ptr<TNewsData>>();
    }

    testsupport::TTemporaryBaseDirectory m_Base;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFileSystem;
    TNewsDiskIOAsync m_DiskIO;
};

TEST_F(NewsDiskIOTest, ASavedCopyLoadsBackWithItsEntriesOnTheMainThread)
{
    auto pData = newsDataFromJson(QJsonDocument::fromJson(newsReply(12, "[" + entryJson(4, 1797000000) + "]")));
    pData->lastUpdateTimestamp = 1797206400;
    m_DiskIO.saveNewsDataToDiskIfPossible(pData);
    m_DiskIO.waitForDiskWork();
    // A line break followed by four spaces shows that the copy is written indented. The path is
    // made relative because readFile() is given paths below the base directory.
    EXPECT_TRUE(
        m_Base.readFile(QDir(m_Base.path()).relativeFilePath(m_pFileSystem->getCompendiumPath())).contains("\n    "));

    const auto pBack = load();
    ASSERT_TRUE(pBack);
    EXPECT_EQ(pBack->maxEditDate, 12u);
    EXPECT_EQ(pBack->lastUpdateTimestamp, 1797206400);
    ASSERT_EQ(pBack->gameNews.size(), 1u);
    // Entries are QObjects and belong to a thread. The data passes through the disk thread, so the
    // entries must belong to the main thread when they are delivered.
    EXPECT_EQ(pBack->gameNews[0]->thread(), QCoreApplication::instance()->thread());
}

TEST_F(NewsDiskIOTest, AFirstStartDeliversAnEmptyCopyAndBadCopiesDeliverNothing)
{
    // With no file yet, the load gives an empty object with version 0 and not null. Null is kept
    // for a copy that exists but can't be used.
    const auto pFirst = load();
    ASSERT_TRUE(pFirst);
    EXPECT_TRUE(pFirst->gameNews.empty());
    EXPECT_EQ(pFirst->maxEditDate, 0u);

    const QString Relative = QDir(m_Base.path()).relativeFilePath(m_pFileSystem->getCompendiumPath());
    m_Base.writeFile(Relative, "{\"maxeditdate\": 3, secret-disk-words");
    {
        testsupport::TLogCapture Log;
        EXPECT_FALSE(load());
        EXPECT_FALSE(Log.contains(QStringLiteral("secret-disk-words")));
    }
    // The broken file has to go first, since mkpath() can't create a directory where a file of
    // that name stands.
    QFile::remove(m_pFileSystem->getCompendiumPath());
    ASSERT_TRUE(QDir().mkpath(m_pFileSystem->getCompendiumPath()));
    EXPECT_FALSE(load());
}

TEST_F(NewsDiskIOTest, AWriteThatFailsOnlyLogs)
{
    ASSERT_TRUE(QDir().mkpath(m_pFileSystem->getCompendiumPath()));
    testsupport::TLogCapture Log;
    m_DiskIO.saveNewsDataToDiskIfPossible(std::make_shared<TNewsData>());
    m_DiskIO.waitForDiskWork();
    EXPECT_TRUE(Log.contains(QStringLiteral("Failed to write compendium to disk due to:")));
}

// A disk whose compendium write waits until the test lets it finish.
class TSlowCompendiumDisk : public zarno::shared::TZarnoFileSystemHelper
{
public:
    using TZarnoFileSystemHelper::TZarnoFileSystemHelper;
    // Runs on the disk thread. It reports that the write has begun and then blocks until the test
    // allows it to go on. On the test's own thread it would wait forever.
    void writeCompendium(const QJsonDocument& Document) const override
    {
        WriteStarted.release();
        WriteMayFinish.acquire();
        TZarnoFileSystemHelper::writeCompendium(Document);
    }
    // Both start at zero, so each acquire waits for the other side's release. They are mutable
    // because the overridden method is const.
    mutable QSemaphore WriteStarted;
    mutable QSemaphore WriteMayFinish;
};

// The same news delivered again while the save of the first delivery is still writing: the storage lets go of the
// first entry object, and the save job holds it last. It must still die on the thread the view reads it on.
TEST(NewsDiskIOThreads, AnEntryReplacedDuringASaveDiesOnTheMainThread)
{
    testsupport::TTemporaryBaseDirectory Base;
    const auto pDisk
        = std::make_shared<TSlowCompendiumDisk>(Base.baseDirectory(), std::make_shared<shared::TFileSystemHelper>());
    TNewsDiskIOAsync DiskIO(pDisk);
    TNewsStorage Storage(std::make_shared<testsupport::TManualClock>());
    QObject::connect(
        &Storage, &TNewsStorage::startSavingNewsDataToDisk, &DiskIO, &TNewsDiskIO::saveNewsDataToDiskIfPossible);
    // Each call builds new objects, so two deliveries hold the same news with id 4 but different
    // entry objects.
    const auto delivery
        = [] { return newsDataFromJson(QJsonDocument::fromJson(newsReply(12, "[" + entryJson(4, 1797000000) + "]"))); };

    QThread* pDyingThread = nullptr;
    bool Gone = false;
    {
        // The block drops the test's own pointer at its end. Otherwise the test would keep the
        // first entry alive.
        const auto pFirst = delivery();
        // Connected without a context object, so the lambda runs directly on whichever thread
        // destroys the entry. That is what makes currentThread() the answer here.
        QObject::connect(pFirst->gameNews.at(0).get(), &QObject::destroyed, [&](QObject*) {
            pDyingThread = QThread::currentThread();
            Gone = true;
        });
        Storage.handleReceivedNewsData(pFirst);
    }
    Storage.saveToDisk();
    // From here on the save is known to be inside its write. Without this wait the second delivery
    // could replace the entry before the save had taken hold of it.
    pDisk->WriteStarted.acquire();
    Storage.handleReceivedNewsData(delivery());
    EXPECT_FALSE(Gone) << "the save still reads the first entry";

    // Has to come before waitForDiskWork(), which would otherwise wait for a write that can't end.
    pDisk->WriteMayFinish.release();
    DiskIO.waitForDiskWork();
    // The wait runs events, so a deletion handed over to the main thread gets its turn.
    EXPECT_TRUE(testsupport::waitUntil([&] { return Gone; }));
    EXPECT_EQ(pDyingThread, QCoreApplication::instance()->thread());
    EXPECT_TRUE(Base.exists(QDir(Base.path()).relativeFilePath(pDisk->getCompendiumPath())));
}

} // namespace
