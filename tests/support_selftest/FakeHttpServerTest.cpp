/*
 * Drives the fake HTTP server with a real QNetworkAccessManager and checks both ends: what the
 * client gets back and what the server recorded. Each test listens first, registers its routes and
 * then sends. A reply finishes only while the event loop runs, so each one is awaited through
 * waitUntil before its status or body is read.
 */
#include "support/EventLoop.h"
#include "support/TFakeHttpServer.h"

#include <gtest/gtest.h>

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace {

using testsupport::TFakeHttpResponse;
using testsupport::TFakeHttpServer;

TEST(FakeHttpServer, AnswersRoutesAndRecordsPostBodies)
{
    TFakeHttpServer Server;
    ASSERT_TRUE(Server.listen());
    TFakeHttpResponse Response;
    Response.status = 201;
    Response.headers = { { "Content-Type", "application/json" } };
    Response.body = R"({"ok":true})";
    Server.setRoute("POST", "/upload", Response);

    QNetworkAccessManager Manager;
    // The route is found by the path alone: /upload?x=1 reaches the route /upload, while the
    // recorded target keeps the query.
    QNetworkRequest Request(Server.url("/upload?x=1"));
    Request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* pReply = Manager.post(Request, QByteArray(R"({"a":1})"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return pReply->isFinished(); }));
    EXPECT_EQ(pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 201);
    EXPECT_EQ(pReply->readAll(), Response.body);
    EXPECT_EQ(pReply->rawHeader("Content-Type"), "application/json");

    ASSERT_EQ(Server.requests().size(), 1);
    const auto& Received = Server.requests().first();
    EXPECT_EQ(Received.method, "POST");
    EXPECT_EQ(Received.path, "/upload");
    EXPECT_EQ(Received.target, "/upload?x=1");
    EXPECT_EQ(Received.header("Content-Type"), "application/json");
    EXPECT_EQ(Received.body, R"({"a":1})");

    // No route covers /nothing, yet the server answers; Qt reports a 404 status as
    // ContentNotFoundError.
    QNetworkReply* pMissing = Manager.get(QNetworkRequest(Server.url("/nothing")));
    ASSERT_TRUE(testsupport::waitUntil([&] { return pMissing->isFinished(); }));
    EXPECT_EQ(pMissing->error(), QNetworkReply::ContentNotFoundError);
    // A failed ASSERT returns before these lines; the manager is the parent of its replies and
    // frees them then.
    delete pReply;
    delete pMissing;
}

TEST(FakeHttpServer, MultipartBodiesCanBeInspected)
{
    TFakeHttpServer Server;
    ASSERT_TRUE(Server.listen());
    Server.setRoute("POST", "/crash", TFakeHttpResponse());

    auto* pMultiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart File;
    File.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
    File.setHeader(QNetworkRequest::ContentDispositionHeader, R"(form-data; name="minidump"; filename="a.dmp")");
    // The body holds a NUL, a line break, two dashes and 0xff, which a parser that splits on lines
    // or stops at a NUL would cut. The explicit length 7 keeps the NUL from ending the array here.
    File.setBody(QByteArray("\x00\x01\r\n--\xff", 7));
    QHttpPart Field;
    Field.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain; charset=utf-8");
    Field.setHeader(QNetworkRequest::ContentDispositionHeader, R"(form-data; name="Version")");
    Field.setBody("13.34");
    pMultiPart->append(File);
    pMultiPart->append(Field);

    QNetworkAccessManager Manager;
    QNetworkReply* pReply = Manager.post(QNetworkRequest(Server.url("/crash")), pMultiPart);
    // post does not take ownership of the multipart, which has to live until the upload is done.
    // As a child of the reply it is deleted together with it.
    pMultiPart->setParent(pReply);
    ASSERT_TRUE(testsupport::waitUntil([&] { return pReply->isFinished(); }));
    EXPECT_EQ(pReply->error(), QNetworkReply::NoError);

    ASSERT_EQ(Server.requests().size(), 1);
    const auto Parts = Server.requests().first().multipartParts();
    ASSERT_EQ(Parts.size(), 2);
    EXPECT_EQ(Parts[0].name, "minidump");
    EXPECT_EQ(Parts[0].fileName, "a.dmp");
    EXPECT_EQ(Parts[0].headers.value("content-type"), "application/octet-stream");
    EXPECT_EQ(Parts[0].body, QByteArray("\x00\x01\r\n--\xff", 7));
    EXPECT_EQ(Parts[1].name, "Version");
    // A plain form field has no filename in its disposition, and that shows as an empty fileName.
    EXPECT_TRUE(Parts[1].fileName.isEmpty());
    EXPECT_EQ(Parts[1].body, "13.34");
    delete pReply;
}

TEST(FakeHttpServer, HeldRequestsStayOpenUntilReleased)
{
    TFakeHttpServer Server;
    ASSERT_TRUE(Server.listen());
    TFakeHttpResponse Held;
    Held.hold = true;
    Held.body = "late";
    Server.setRoute("GET", "/a", Held);
    Server.setRoute("GET", "/b", Held);

    QNetworkAccessManager Manager;
    QNetworkReply* pA = Manager.get(QNetworkRequest(Server.url("/a")));
    QNetworkReply* pB = Manager.get(QNetworkRequest(Server.url("/b")));
    // Both requests must have arrived before they are counted or released; otherwise release("/b")
    // could run before there is anything to release.
    ASSERT_TRUE(Server.waitForRequests(2));
    EXPECT_EQ(Server.openRequestCount(), 2);

    // With a path, release frees the held requests of that path and returns their number, so /a
    // stays open. Without one, as below, it frees what is left.
    EXPECT_EQ(Server.release("/b"), 1);
    ASSERT_TRUE(testsupport::waitUntil([&] { return pB->isFinished(); }));
    EXPECT_FALSE(pA->isFinished());
    EXPECT_EQ(Server.openRequestCount(), 1);

    EXPECT_EQ(Server.release(), 1);
    ASSERT_TRUE(testsupport::waitUntil([&] { return pA->isFinished(); }));
    EXPECT_EQ(pA->readAll(), "late");
    // This is the peak, not the current count: it stays at 2 after both requests have been
    // answered.
    EXPECT_EQ(Server.maxOpenRequestCount(), 2);
    delete pA;
    delete pB;
}

TEST(FakeHttpServer, PrefixHandlersAnswerWhatNoExactRouteTakes)
{
    TFakeHttpServer Server;
    ASSERT_TRUE(Server.listen());
    // Builds a handler that puts its own word before the request's path, so the body shows which
    // handler ran and which path it saw. Body is captured by value because the handler outlives
    // this call.
    const auto answer = [](const QByteArray& Body) {
        return [Body](const testsupport::TFakeHttpRequest& Request) {
            TFakeHttpResponse Response;
            Response.body = Body + ' ' + Request.path.toUtf8();
            return Response;
        };
    };
    // /pictures/64/moss.png fits both prefixes and the longer one wins. The shorter is registered
    // first, so a search that stops at the first match would answer "folder".
    Server.setPrefixRouteHandler("GET", "/pictures/", answer("folder"));
    Server.setPrefixRouteHandler("GET", "/pictures/64/", answer("large"));
    TFakeHttpResponse Exact;
    Exact.body = "exact";
    Server.setRoute("GET", "/pictures/64/fixed.png", Exact);

    const struct
    {
        const char* pPath;
        int Status;
        QByteArray Body;
    } Cases[] = {
        { "/pictures/13/moss.png", 200, "folder /pictures/13/moss.png" },
        { "/pictures/64/moss.png", 200, "large /pictures/64/moss.png" },
        { "/pictures/64/fixed.png", 200, "exact" },
        { "/elsewhere/moss.png", 404, "not found" },
    };
    QNetworkAccessManager Manager;
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pPath);
        std::unique_ptr<QNetworkReply> pReply(
            Manager.get(QNetworkRequest(Server.url(QString::fromLatin1(Case.pPath)))));
        ASSERT_TRUE(testsupport::waitUntil([&] { return pReply->isFinished(); }));
        EXPECT_EQ(pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), Case.Status);
        EXPECT_EQ(pReply->readAll(), Case.Body);
    }
}

} // namespace
