/*
 * Posts JSON documents to a local fake HTTP server and checks what the uploader makes of the
 * replies, then checks when a cached document counts as stale. In the upload tests a sender is
 * configured first and handed to an uploader, and a spy is attached before the upload. The outcome
 * arrives as the finished signal, so each test runs the event loop until that signal is counted,
 * then reads error code and text from the uploader itself. The cache tests need no server: they
 * stamp documents with chosen Berlin times and pass the current time in, so the real clock plays
 * no part.
 */
#include "shared/net/CachedDocumentTimestamps.h"
#include "shared/net/TJsonDocumentHttpPostSender.h"
#include "shared/net/TJsonDocumentUploaderBase.h"
#include "shared/net/TTransferWatchdog.h"
#include "support/EventLoop.h"
#include "support/TFakeHttpServer.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTimeZone>

namespace {

// One reply of the service and the outcome expected from it. successful and hasDocument are
// separate because a service error fails the upload and still hands its document on.
struct TReplyCase
{
    // Becomes part of the test's name, so it must be unique in the table and free of characters
    // such as spaces that Google Test rejects there.
    const char* name;
    int status;
    QByteArray body;
    bool successful;
    int errorCode;
    QString errorMessage; // "*" for any non-empty text
    bool hasDocument;
};

class JsonUploadReply : public ::testing::TestWithParam<TReplyCase>
{
};

TEST_P(JsonUploadReply, GivesTheServicesVerdict)
{
    const TReplyCase& Case = GetParam();
    testsupport::TFakeHttpServer Server;
    ASSERT_TRUE(Server.listen());
    testsupport::TFakeHttpResponse Response;
    Response.status = Case.status;
    Response.body = Case.body;
    Server.setRoute("POST", "/service", Response);

    auto pSender = std::make_shared<shared::TJsonDocumentHttpPostSender>(nullptr);
    shared::TJsonDocumentUploaderBase Uploader(nullptr, pSender);
    QSignalSpy Finished(&Uploader, &shared::TJsonDocumentUploaderBase::finished);
    // The Ü lies outside ASCII, so the exact comparison of the body below covers the encoding as
    // well.
    Uploader.upload(Server.url("/service"), QJsonDocument(QJsonObject { { "dataType", 1 }, { "name", "Ürsel" } }));
    ASSERT_TRUE(testsupport::waitUntil([&Finished]() { return Finished.count() == 1; }));

    EXPECT_EQ(Finished[0][0].toBool(), Case.successful);
    const QJsonDocument Document = Finished[0][1].value<QJsonDocument>();
    EXPECT_EQ(!Document.isNull(), Case.hasDocument);
    EXPECT_EQ(Uploader.errorCode(), Case.errorCode);
    // For "*" the wording is left open, but a failure that carries no text at all is still caught.
    if (QString(Case.errorMessage) == "*") {
        EXPECT_FALSE(Uploader.errorMessage().isEmpty());
    } else {
        EXPECT_EQ(Uploader.errorMessage(), Case.errorMessage);
    }

    // Asserted before first(), which must not be called on an empty list. It also shows that one
    // upload causes one request.
    ASSERT_EQ(Server.requests().size(), 1);
    const testsupport::TFakeHttpRequest& Request = Server.requests().first();
    EXPECT_EQ(Request.header("Content-Type"), "application/json");
    EXPECT_EQ(Request.header("Content-Disposition"), "form-data; name=\"metadata\"");
    // Compact JSON in UTF-8, with the keys in the sorted order QJsonObject keeps: dataType before
    // name.
    EXPECT_EQ(Request.body, QStringLiteral(R"({"dataType":1,"name":"Ürsel"})").toUtf8());
}

// With status 200, a body that parses and an error code of 0 mean success. A code that is missing
// or is text counts as 0, so "3" in quotes succeeds while the number 3 fails. An empty or non-JSON
// body gives -100. With status 500 the body's 7 is not reported: the code stays 0 and no document
// is passed on, so a code of 0 alone does not mean success.
INSTANTIATE_TEST_SUITE_P(JsonDocumentUploads, JsonUploadReply,
    ::testing::Values(TReplyCase { "ErrorCodeZero", 200, R"({"errorCode":0,"x":1})", true, 0, "", true },
        TReplyCase { "ErrorCodeAbsent", 200, R"({"x":1})", true, 0, "", true },
        TReplyCase { "ErrorCodeAsText", 200, R"({"errorCode":"3"})", true, 0, "", true },
        TReplyCase { "ServiceError", 200, R"({"errorCode":3,"errorMessage":"x"})", false, 3, "x", true },
        TReplyCase { "EmptyBody", 200, "", false, -100, "*", false },
        TReplyCase { "NotJson", 200, "<html>", false, -100, "*", false },
        TReplyCase { "HttpError", 500, R"({"errorCode":7})", false, 0, "*", false }),
    [](const ::testing::TestParamInfo<TReplyCase>& Info) { return std::string(Info.param.name); });

// A login reply that never ends must end the login with an error, not grow without bound or wait forever. The
// timeout runs on the manual clock: only the silent reply ends by it, once the clock passes it. Each ended post closes
// its connection, so that the next post to the same host neither waits behind it nor reads its rest.
TEST(JsonDocumentPosts, RepliesPastTheSizeCapOrTheTimeoutEndInAnError)
{
    struct TCase
    {
        const char* name;
        testsupport::TFakeHttpResponse response;
        QString error;
    };
    // Begins like a successful reply, but the padding text is never closed. With the clock
    // standing still, only the size cap can end this post.
    testsupport::TFakeHttpResponse Endless;
    Endless.body = QByteArray("{\"errorCode\":0,\"padding\":\"") + QByteArray(4096, 'p');
    Endless.endless = true;
    testsupport::TFakeHttpResponse Large;
    // 12 + 71680 + 2 = 71694 bytes, past the cap of 65536 set below. The reply is complete, valid
    // JSON, so its size alone makes it fail.
    Large.body = QByteArray("{\"padding\":\"") + QByteArray(70 * 1024, 'p') + "\"}";
    testsupport::TFakeHttpResponse Silent;
    Silent.hold = true;
    const TCase Cases[] {
        { "endless reply", Endless, "Reply too large" },
        { "reply over the cap", Large, "Reply too large" },
        { "reply that never comes", Silent, "Request timed out" },
    };
    const int TimeoutMs = 30000;
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.name);
        testsupport::TFakeHttpServer Server;
        ASSERT_TRUE(Server.listen());
        Server.setRoute("POST", "/login", Case.response);
        testsupport::TFakeHttpResponse Answer;
        Answer.body = R"({"errorCode":0})";
        // A second route on the same server, so that a connection left over from the first post
        // would affect the second.
        Server.setRoute("POST", "/retry", Answer);
        const auto pClock = std::make_shared<testsupport::TManualClock>();
        auto pSender = std::make_shared<shared::TJsonDocumentHttpPostSender>(nullptr);
        pSender->setClock(pClock);
        pSender->setMaximumReplySize(64 * 1024);
        pSender->setTransferTimeout(TimeoutMs);
        shared::TJsonDocumentUploaderBase Uploader(nullptr, pSender);
        QSignalSpy Finished(&Uploader, &shared::TJsonDocumentUploaderBase::finished);

        Uploader.upload(Server.url("/login"), QJsonDocument(QJsonObject { { "type", "login" } }));
        if (Case.response.hold) {
            // Makes sure the post is under way before the clock moves.
            ASSERT_TRUE(Server.waitForRequests(1));
            // 29999 ms is one short of the timeout. The wait after it is real time, three check
            // intervals long, so that an end that comes too early shows up. One more millisecond
            // makes 30000, and the post must end.
            pClock->advanceMilliseconds(TimeoutMs - 1);
            testsupport::processEventsFor(3 * shared::TTransferWatchdog::CheckIntervalMs);
            EXPECT_EQ(Finished.count(), 0) << "ended before its timeout";
            pClock->advanceMilliseconds(1);
        }
        ASSERT_TRUE(testsupport::waitUntil([&Finished]() { return Finished.count() == 1; }));
        EXPECT_FALSE(Finished[0][0].toBool());
        EXPECT_EQ(Uploader.errorMessage(), Case.error);
        // Leaves time for a second finished signal, which would mean that one post was reported
        // twice.
        testsupport::processEventsFor(50);
        EXPECT_EQ(Finished.count(), 1);
        EXPECT_TRUE(testsupport::waitUntil([&Server] { return Server.connectionCount() == 0; }))
            << "the ended post left its connection open";

        // The same uploader and sender are used again: a success must also clear the error text
        // left by the failed post.
        Uploader.upload(Server.url("/retry"), QJsonDocument(QJsonObject { { "type", "login" } }));
        ASSERT_TRUE(testsupport::waitUntil([&Finished]() { return Finished.count() == 2; }));
        EXPECT_TRUE(Finished[1][0].toBool());
        EXPECT_EQ(Uploader.errorMessage(), QString());
    }
}

// A post counts its reply against the cap in force when it was sent, from the first piece to the last: a cap
// changed while the reply is on its way changes nothing for it.
TEST(JsonDocumentPosts, AReplyIsCountedAgainstTheCapOfItsSendTime)
{
    struct TCase
    {
        const char* name;
        qint64 capAtSend;
        qint64 capAfterwards;
        bool successful;
    };
    const TCase Cases[] {
        { "cap raised after the send", 100, 1024 * 1024, false },
        { "cap lowered after the send", 1024 * 1024, 100, true },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.name);
        testsupport::TFakeHttpServer Server;
        ASSERT_TRUE(Server.listen());
        testsupport::TFakeHttpResponse Answer;
        // 26 + 150 + 2 = 178 bytes, which lies between the caps of 100 and 1048576, so the verdict
        // shows which of the two was applied.
        Answer.body = QByteArray(R"({"errorCode":0,"padding":")") + QByteArray(150, 'p') + "\"}";
        Server.setRoute("POST", "/service", Answer);
        auto pSender = std::make_shared<shared::TJsonDocumentHttpPostSender>(nullptr);
        pSender->setMaximumReplySize(Case.capAtSend);
        shared::TJsonDocumentUploaderBase Uploader(nullptr, pSender);
        QSignalSpy Finished(&Uploader, &shared::TJsonDocumentUploaderBase::finished);

        Uploader.upload(Server.url("/service"), QJsonDocument(QJsonObject { { "type", "post" } }));
        // Changed after the upload call, but before the test runs the event loop to wait for the
        // reply.
        pSender->setMaximumReplySize(Case.capAfterwards);
        ASSERT_TRUE(testsupport::waitUntil([&Finished]() { return Finished.count() == 1; }));
        EXPECT_EQ(Finished[0][0].toBool(), Case.successful);
        EXPECT_EQ(Uploader.errorMessage(), Case.successful ? QString() : QStringLiteral("Reply too large"));
    }
}

// Builds a Berlin wall-clock time. The zone takes the offset from the date: two hours ahead of UTC
// in July, one in January.
QDateTime berlin(int Year, int Month, int Day, int Hour, int Minute, int Second = 0, int Msec = 0)
{
    return QDateTime(QDate(Year, Month, Day), QTime(Hour, Minute, Second, Msec), QTimeZone("Europe/Berlin"));
}

// The setter changes the document in place. The extra member lets a test see that existing content
// survives the stamping.
QJsonDocument stampedAt(const QDateTime& Time)
{
    QJsonDocument Document(QJsonObject { { "news", "kept" } });
    zarno::shared::setLastUpdateTimestamp(Document, Time);
    return Document;
}

TEST(CachedDocuments, StaleBeforeTheLatestServerSave)
{
    // Summer (CEST) and winter (CET) alike.
    for (const int Month : { 7, 1 }) {
        // 10:00 in Berlin is 08:00 UTC in July and 09:00 UTC in January, so a save time held as a
        // fixed UTC hour would fail in one of the two months.
        const QDateTime TodaysSave = berlin(2026, Month, 15, 10, 0);
        const QDateTime YesterdaysSave = berlin(2026, Month, 14, 10, 0);
        // At 09:59 the latest save is yesterday's.
        EXPECT_FALSE(
            zarno::shared::isOlderThanLastServerSave(stampedAt(YesterdaysSave), berlin(2026, Month, 15, 9, 59)));
        // Stamped at 09:59:59 on the day before, one second ahead of that day's save, and
        // therefore stale.
        EXPECT_TRUE(zarno::shared::isOlderThanLastServerSave(
            stampedAt(YesterdaysSave.addSecs(-1)), berlin(2026, Month, 15, 9, 59)));
        // At exactly 10:00:00.000 it is today's; a document stamped at L itself is not stale.
        EXPECT_TRUE(
            zarno::shared::isOlderThanLastServerSave(stampedAt(berlin(2026, Month, 15, 9, 59, 59)), TodaysSave));
        EXPECT_FALSE(zarno::shared::isOlderThanLastServerSave(stampedAt(TodaysSave), TodaysSave));
        // The current time may come in any zone.
        EXPECT_FALSE(zarno::shared::isOlderThanLastServerSave(stampedAt(TodaysSave), TodaysSave.toUTC().addSecs(60)));
    }
}

TEST(CachedDocuments, TimestampIsWrittenAndReadWith64Bits)
{
    const QDateTime Now = berlin(2026, 12, 13, 15, 0);
    QJsonDocument Document = stampedAt(Now);
    EXPECT_EQ(Document.object().value("news").toString(), "kept");
    EXPECT_EQ(Document.object().value("lastupdatetimestamp").toDouble(), double(Now.toSecsSinceEpoch()));

    // Past 2038 the seconds no longer fit 32 bits; a fresh document must still count as fresh.
    const QDateTime Later = berlin(2040, 3, 1, 12, 0);
    // Stamped at 12:00, after that day's 10:00 save, the document is still fresh a minute later. A
    // day on, the save of 2 March at 10:00 lies in between and makes it stale.
    EXPECT_FALSE(zarno::shared::isOlderThanLastServerSave(stampedAt(Later), Later.addSecs(60)));
    EXPECT_TRUE(zarno::shared::isOlderThanLastServerSave(stampedAt(Later), Later.addDays(1)));
}

// A stamp that is not a whole number makes the document stale: text, a fraction, a boolean, null
// and, at the end, an object without the member.
TEST(CachedDocuments, UnreadableTimestampIsStale)
{
    const QDateTime Now = berlin(2026, 12, 13, 15, 0);
    for (const QJsonValue& Value :
        { QJsonValue(QStringLiteral("1765634400")), QJsonValue(1.5), QJsonValue(true), QJsonValue(QJsonValue::Null) }) {
        const QJsonDocument Document(QJsonObject { { "lastupdatetimestamp", Value } });
        EXPECT_TRUE(zarno::shared::isOlderThanLastServerSave(Document, Now))
            << Value.toVariant().toString().toStdString();
    }
    EXPECT_TRUE(zarno::shared::isOlderThanLastServerSave(QJsonDocument(QJsonObject()), Now));
}

} // namespace
