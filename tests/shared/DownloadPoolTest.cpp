/*
 * Drives a download pool against a fake HTTP server to pin how many transfers run at once, in
 * which order waiting URLs start and how failures are reported. A test sets routes, asks for
 * downloads and runs the event loop until the fixture's two lists hold what the pool's signals
 * delivered. Held routes keep a transfer running until the test releases it, which makes the order
 * of events repeatable. The requests recorded by the server are the evidence for start order,
 * since the pool's counters show only numbers.
 */
#include "shared/net/QNetworkAccessManagerWrapper.h"
#include "shared/net/TDownloadPool.h"
#include "shared/net/TTransferWatchdog.h"
#include "support/EventLoop.h"
#include "support/TFakeHttpServer.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>

#include <stdexcept>

namespace {

using testsupport::TFakeHttpResponse;

// Googletest builds a new fixture for each test, so the server, pool and result lists start fresh.
// Tests that need another limit than the two transfers set here change it before they ask for
// downloads.
class DownloadPoolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal assertion, since without a listening server the rest of the test would only wait
        // for its timeouts.
        ASSERT_TRUE(m_Server.listen());
        m_pPool = std::make_unique<shared::TDownloadPool>(
            2, std::make_shared<shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>()));
        // Connected before a test adds receivers of its own. Qt calls receivers in the order of
        // connection, so a result is already recorded when a later receiver retries or throws.
        QObject::connect(
            m_pPool.get(), &shared::TDownloadPool::success, [this](const QUrl& Url, const QByteArray& Data) {
                m_Successes.append({ Url.path(), Data });
            });
        QObject::connect(m_pPool.get(), &shared::TDownloadPool::failed,
            [this](const QUrl& Url, QNetworkReply::NetworkError Code, const QString& Text) {
                m_Failures.append({ Url, Code, Text });
            });
    }

    // Serves Path with its own name as body; held until released when Hold is set.
    void serve(const QString& Path, bool Hold = true)
    {
        TFakeHttpResponse Response;
        Response.body = Path.toUtf8();
        Response.hold = Hold;
        m_Server.setRoute("GET", Path, Response);
    }

    // Gives the paths in the order the server received them, repeats included, so a URL fetched
    // twice would show up twice.
    QStringList requestedPaths() const
    {
        QStringList Paths;
        for (const auto& Request : m_Server.requests()) {
            Paths.append(Request.path);
        }
        return Paths;
    }

    struct TFailure
    {
        QUrl url;
        QNetworkReply::NetworkError code;
        QString text;
    };

    // Declared before the pool and therefore destroyed after it: the server outlives the transfers
    // that talk to it.
    testsupport::TFakeHttpServer m_Server;
    std::unique_ptr<shared::TDownloadPool> m_pPool;
    QList<QPair<QString, QByteArray>> m_Successes;
    QList<TFailure> m_Failures;
};

TEST_F(DownloadPoolTest, RunsAtMostTheLimitAndStartsTheNextInQueueOrder)
{
    const QStringList Paths = { "/1", "/2", "/3", "/4", "/5" };
    for (const QString& Path : Paths) {
        // Held, so the first two transfers keep both places occupied and the other three have to
        // wait.
        serve(Path);
        m_pPool->download(m_Server.url(Path));
    }
    EXPECT_EQ(m_pPool->activeDownloadCount(), 2);
    // Counts waiting and running downloads together: 2 running and 3 waiting.
    EXPECT_EQ(m_pPool->downloadCount(), 5);
    ASSERT_TRUE(m_Server.waitForRequests(2));
    // Two requests have arrived; the extra time would let a wrongly started third one show up.
    testsupport::processEventsFor(100);
    EXPECT_EQ(requestedPaths(), QStringList({ "/1", "/2" }));

    // Each ended transfer starts the next waiting one.
    for (int Done = 1; Done <= 5; ++Done) {
        m_Server.release(Paths[Done - 1]);
        ASSERT_TRUE(testsupport::waitUntil([&] { return m_Successes.size() == Done; }));
        // Ending transfer number Done frees one place, so Done + 2 requests should have arrived:
        // after /1 ends, the third. From Done = 3 on, all five have been asked for and the bound
        // stays at 5.
        ASSERT_TRUE(m_Server.waitForRequests(std::min(5, Done + 2)));
    }
    EXPECT_EQ(requestedPaths(), Paths);
    // The peak seen by the server over the whole run, which also covers the moments between one
    // transfer ending and the next one starting.
    EXPECT_EQ(m_Server.maxOpenRequestCount(), 2);
    EXPECT_EQ(m_Successes.first(), qMakePair(QString("/1"), QByteArray("/1")));
    EXPECT_EQ(m_pPool->downloadCount(), 0);
    EXPECT_TRUE(m_Failures.isEmpty());
}

TEST_F(DownloadPoolTest, AskingAgainForAUrlMergesWithIt)
{
    serve("/running");
    serve("/waiting");
    serve("/other");
    // With a single place, only /running starts and the other two stay in the queue, where their
    // order can still change.
    m_pPool->setMaxConcurrentDownloads(1);
    m_pPool->download(m_Server.url("/running"));
    m_pPool->download(m_Server.url("/waiting"));
    m_pPool->download(m_Server.url("/other"));
    // Already in transfer, so this call starts no second request and adds nothing to the count.
    m_pPool->download(m_Server.url("/running"));
    m_pPool->download(m_Server.url("/waiting")); // moves to the back
    EXPECT_EQ(m_pPool->downloadCount(), 3);

    for (const char* Path : { "/running", "/other", "/waiting" }) {
        // Repeating the release until it reports one response waits for the request to arrive.
        // With one place the next path can only arrive once the previous transfer has ended, so
        // the loop also walks through the expected order.
        ASSERT_TRUE(testsupport::waitUntil([&] { return m_Server.release(Path) == 1; })) << Path;
    }
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_Successes.size() == 3; }));
    // Leaves time for a duplicate request or a second success to appear before the final counts
    // are compared.
    testsupport::processEventsFor(50);
    EXPECT_EQ(requestedPaths(), QStringList({ "/running", "/other", "/waiting" }));
    EXPECT_EQ(m_Successes.size(), 3);
}

TEST_F(DownloadPoolTest, PriorityDownloadsGoToTheHeadOfTheQueue)
{
    for (const char* Path : { "/a", "/b", "/c", "/d" }) {
        serve(Path, false);
    }
    // Keeps everything waiting while the queue is put in order. After the three plain calls it
    // reads a, b, c; priority for c makes it c, a, b, and priority for d makes it d, c, a, b.
    m_pPool->setMaxConcurrentDownloads(0);
    m_pPool->download(m_Server.url("/a"));
    m_pPool->download(m_Server.url("/b"));
    m_pPool->download(m_Server.url("/c"));
    m_pPool->downloadWithPriority(m_Server.url("/c"));
    m_pPool->downloadWithPriority(m_Server.url("/d"));
    testsupport::processEventsFor(50);
    EXPECT_TRUE(m_Server.requests().isEmpty()); // a limit of 0 starts nothing
    EXPECT_EQ(m_pPool->activeDownloadCount(), 0);
    EXPECT_EQ(m_pPool->downloadCount(), 4);

    // Raising the limit is enough to start the queue; no further download call is needed.
    m_pPool->setMaxConcurrentDownloads(1);
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_Successes.size() == 4; }));
    EXPECT_EQ(requestedPaths(), QStringList({ "/d", "/c", "/a", "/b" }));
}

TEST_F(DownloadPoolTest, LoweringTheLimitCancelsNothing)
{
    serve("/x");
    serve("/y");
    m_pPool->download(m_Server.url("/x"));
    m_pPool->download(m_Server.url("/y"));
    ASSERT_TRUE(m_Server.waitForRequests(2));
    // The new limit holds for later starts only. Both running transfers keep their places although
    // 2 is now above the limit.
    m_pPool->setMaxConcurrentDownloads(0);
    EXPECT_EQ(m_pPool->activeDownloadCount(), 2);
    // Without a path, the held responses of both routes are let go.
    m_Server.release();
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_Successes.size() == 2; }));
}

// URLs that are not absolute http(s) URLs are refused inside the call, before any request:
// a URL handed over by a server must never make the client read local files.
TEST_F(DownloadPoolTest, InvalidUrlsFailAtOnce)
{
    const QStringList Refused = { "images/a.png", "file:///etc/passwd", "qrc:/conf/config.ini", "FILE:///etc/hosts",
        "ftp://127.0.0.1/x", "data:text/plain,hello", "http://exa mple.com/" };
    for (const QString& Text : Refused) {
        m_Failures.clear();
        m_pPool->download(QUrl(Text));
        // Checked without running the event loop, which proves that the failure is reported before
        // download returns. A receiver must be ready for a signal inside its own call.
        ASSERT_EQ(m_Failures.size(), 1) << Text.toStdString();
        EXPECT_EQ(m_Failures.first().code, QNetworkReply::ProtocolInvalidOperationError);
        EXPECT_EQ(m_Failures.first().text, "Invalid URL");
    }
    m_Failures.clear();
    m_pPool->downloadWithPriority(QUrl("file:///etc/passwd"));
    ASSERT_EQ(m_Failures.size(), 1);
    EXPECT_EQ(m_Failures.first().text, "Invalid URL");
    // A refused URL leaves no entry behind that would occupy the queue.
    EXPECT_EQ(m_pPool->downloadCount(), 0);

    // Without the validity test a relative URL is requested and fails in the network layer.
    m_Failures.clear();
    m_pPool->downloadWithPriority(QUrl("images/a.png"));
    EXPECT_TRUE(m_Failures.isEmpty());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_Failures.size() == 1; }));
    EXPECT_NE(m_Failures.first().text, "Invalid URL");
    EXPECT_TRUE(m_Successes.isEmpty());
}

TEST_F(DownloadPoolTest, HttpErrorsAreReportedOnceWithoutBody)
{
    TFakeHttpResponse Broken;
    Broken.status = 500;
    Broken.body = "oops";
    m_Server.setRoute("GET", "/broken", Broken);
    m_pPool->download(m_Server.url("/broken"));
    // No route is set for this path, so the server answers 404.
    m_pPool->download(m_Server.url("/missing"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_Failures.size() == 2; }));
    testsupport::processEventsFor(50);
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(m_Failures.size(), 2);
    // Both transfers run side by side and may fail in either order; sorting by path puts /broken
    // before /missing.
    std::sort(m_Failures.begin(), m_Failures.end(),
        [](const TFailure& A, const TFailure& B) { return A.url.path() < B.url.path(); });
    EXPECT_EQ(m_Failures[0].code, QNetworkReply::InternalServerError);
    EXPECT_EQ(m_Failures[1].code, QNetworkReply::ContentNotFoundError);
    EXPECT_TRUE(m_Successes.isEmpty());
    EXPECT_EQ(m_pPool->downloadCount(), 0);
}

// A reply that grows past the cap or does not end in time fails, closing its connection, and the transfer waiting
// behind it starts. The timeout runs on the manual clock: a slow machine never times a transfer out, and the silent
// reply only ends once the clock passes its timeout.
TEST_F(DownloadPoolTest, RepliesPastTheSizeCapOrTheTimeoutFail)
{
    struct TCase
    {
        const char* name;
        TFakeHttpResponse response;
        QNetworkReply::NetworkError code;
        QString text;
    };
    TFakeHttpResponse Endless;
    Endless.body = QByteArray(4096, 'e');
    Endless.endless = true;
    TFakeHttpResponse Large;
    // 70 KiB against a cap of 64 KiB: a finite reply that is too large, where the endless one
    // would never finish at all.
    Large.body = QByteArray(70 * 1024, 'l');
    TFakeHttpResponse Silent;
    Silent.hold = true;
    const TCase Cases[] {
        { "endless reply", Endless, QNetworkReply::UnknownContentError, "Reply too large" },
        { "reply over the cap", Large, QNetworkReply::UnknownContentError, "Reply too large" },
        { "reply that never comes", Silent, QNetworkReply::TimeoutError, "Transfer timed out" },
    };
    const auto pClock = std::make_shared<testsupport::TManualClock>();
    const int TimeoutMs = 30000;
    m_pPool->setClock(pClock);
    // One place only, so /next can't start until the transfer of /bad has ended and given its
    // place back.
    m_pPool->setMaxConcurrentDownloads(1);
    m_pPool->setMaximumReplySize(64 * 1024);
    m_pPool->setTransferTimeout(TimeoutMs);
    serve("/next", false);
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.name);
        m_Failures.clear();
        m_Successes.clear();
        // The server's request list keeps growing from case to case, so the wait below counts from
        // here.
        const int RequestsBefore = m_Server.requests().size();
        m_Server.setRoute("GET", "/bad", Case.response);
        m_pPool->download(m_Server.url("/bad"));
        m_pPool->download(m_Server.url("/next"));
        if (Case.response.hold) {
            // The request has to be out before the clock moves, otherwise the advance would not
            // count towards this transfer.
            ASSERT_TRUE(m_Server.waitForRequests(RequestsBefore + 1));
            pClock->advanceMilliseconds(TimeoutMs - 1);
            // The clock now stands one millisecond before the timeout, at 29999 of 30000. Three
            // check intervals of real time give the watchdog the chance to look, and it has to
            // leave the transfer alone.
            testsupport::processEventsFor(3 * shared::TTransferWatchdog::CheckIntervalMs);
            EXPECT_TRUE(m_Failures.isEmpty()) << "ended before its timeout";
            // Reaches exactly 30000 ms, which already counts as timed out.
            pClock->advanceMilliseconds(1);
        }
        // This success can only be the one for /next, so it shows that the failed transfer freed
        // its place.
        ASSERT_TRUE(testsupport::waitUntil([&] { return m_Successes.size() == 1; }));
        ASSERT_EQ(m_Failures.size(), 1);
        EXPECT_EQ(m_Failures[0].url.path(), "/bad");
        EXPECT_EQ(m_Failures[0].code, Case.code);
        EXPECT_EQ(m_Failures[0].text, Case.text);
        EXPECT_EQ(m_pPool->downloadCount(), 0);
        EXPECT_TRUE(testsupport::waitUntil([this] { return m_Server.connectionCount() == 0; }))
            << "the failed transfer left its connection open";
    }
    testsupport::processEventsFor(50);
    // The lists are cleared at the start of a case, so this sees the last case only: its one
    // failure has not been joined by a second.
    EXPECT_EQ(m_Failures.size(), 1) << "an ended transfer reports once";
}

// A URL asked for again from the failure signal runs as a new transfer; the old reply's late
// "finished" must not take the new transfer's place.
TEST_F(DownloadPoolTest, RetryFromTheFailureSignalRunsToItsEnd)
{
    const QUrl Url = m_Server.url("/flaky");
    bool Retried = false;
    // Runs after the fixture's own receiver, so the first failure is in the list before the retry
    // begins. The flag allows one retry; without it, a URL that kept failing would be asked for
    // without end.
    QObject::connect(m_pPool.get(), &shared::TDownloadPool::failed, [&] {
        if (!Retried) {
            Retried = true;
            // The route has to exist before the retry is sent, or it would meet the same 404.
            serve("/flaky", false);
            m_pPool->download(Url);
        }
    });
    m_pPool->download(Url); // no route yet: 404
    ASSERT_TRUE(testsupport::waitUntil([&] { return !m_Successes.isEmpty(); }));
    EXPECT_EQ(m_Failures.size(), 1);
    EXPECT_EQ(m_Successes.first().second, QByteArray("/flaky"));
}

// Results arrive from the replies' signals: whatever a receiver throws stops at the pool, which goes on with its
// queue.
TEST_F(DownloadPoolTest, AFailingReceiverStopsNeitherTheEventLoopNorTheQueue)
{
    m_pPool->setMaxConcurrentDownloads(1);
    // An int is not a std::exception, so a handler for that type alone would let it through. The
    // fixture's receivers are connected earlier and still record their results.
    QObject::connect(m_pPool.get(), &shared::TDownloadPool::success, [] { throw 42; });
    QObject::connect(m_pPool.get(), &shared::TDownloadPool::failed, [] { throw std::runtime_error("receiver"); });
    serve("/first", false);
    serve("/third", false);
    // A success, a failure and a success on one place: /third runs only if the queue survives a
    // throw from both signals.
    for (const char* pPath : { "/first", "/missing", "/third" }) {
        m_pPool->download(m_Server.url(QString::fromLatin1(pPath)));
    }
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_Successes.size() == 2 && m_Failures.size() == 1; }));
    EXPECT_EQ(m_Successes.last().first, "/third");
    EXPECT_EQ(m_pPool->downloadCount(), 0);
}

} // namespace

// A start need not wait for Qt's network plugins: the manager comes with the first download, and the redirect
// policy set before it exists still holds.
TEST_F(DownloadPoolTest, AManagerMadeOnFirstUseComesWithTheFirstDownloadAndFollowsRedirects)
{
    // Nothing creates a network manager yet, and building the pool around the wrapper doesn't
    // either, as the check below shows.
    const auto pWrapper = shared::QNetworkAccessManagerWrapper::createOnFirstUse();
    shared::TDownloadPool Pool(2, pWrapper);
    QObject::connect(&Pool, &shared::TDownloadPool::success,
        [this](const QUrl& Url, const QByteArray& Data) { m_Successes.append({ Url.path(), Data }); });
    EXPECT_FALSE(pWrapper->hasManager());

    TFakeHttpResponse Moved;
    Moved.status = 302;
    Moved.headers.append({ "Location", m_Server.url("/target").toEncoded() });
    m_Server.setRoute("GET", "/moved", Moved);
    serve("/target", false);
    Pool.download(m_Server.url("/moved"));

    // No events have run since the call, so the manager was created inside download itself.
    EXPECT_TRUE(pWrapper->hasManager());
    ASSERT_TRUE(testsupport::waitUntil([&] { return !m_Successes.isEmpty(); }));
    // The result carries the URL that was asked for with the body of the redirect's target, so a
    // receiver can match it to its request.
    EXPECT_EQ(m_Successes.first(), qMakePair(QString("/moved"), QByteArray("/target")));
}
