#include "config/TClientOptionsUploader.h"
#include "shared/crash/ClientIdentity.h"
#include "support/EventLoop.h"
#include "support/TFakeHttpServer.h"
#include "support/TLogCapture.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace {

TEST(ClientOptionsUploader, SendsTheOptionsOnce)
{
    testsupport::TFakeHttpServer Server;
    ASSERT_TRUE(Server.listen());
    Server.setRoute("POST", "/tracking", testsupport::TFakeHttpResponse());

    zarno::config::TClientOptionsUploader Uploader(Server.url("/tracking"));
    Uploader.upload(QStringLiteral("player@example.invalid"), QByteArrayLiteral("eJyrVkrLz1eyUkpKLFKqBQAdegQ0"));
    Uploader.upload(QStringLiteral("player@example.invalid"), QByteArrayLiteral("second"));
    ASSERT_TRUE(Server.waitForRequests(1));
    testsupport::processEventsFor(100);
    ASSERT_EQ(Server.requests().size(), 1);

    const QJsonObject Document = QJsonDocument::fromJson(Server.requests().first().body).object();
    EXPECT_EQ(Document.keys(), (QStringList { "account", "clientID", "config", "dataType" }));
    EXPECT_EQ(Document.value("dataType").toInt(), 4);
    EXPECT_EQ(Document.value("clientID").toString(), shared::clientIdentifier());
    EXPECT_EQ(Document.value("account").toString(), "player@example.invalid");
    EXPECT_EQ(Document.value("config").toString(), "eJyrVkrLz1eyUkpKLFKqBQAdegQ0");
}

// The options carry the login's e-mail address: they go over https or to this machine's loopback address only. An
// IPv4-mapped address reaches the same local service over plain http, but is not the loopback name, so it is refused.
TEST(ClientOptionsUploader, SendsOverPlainHttpOnlyToTheLoopbackAddress)
{
    testsupport::TFakeHttpServer Server;
    ASSERT_TRUE(Server.listen());
    Server.setRoute("POST", "/tracking", testsupport::TFakeHttpResponse());
    const struct
    {
        const char* name;
        QUrl url;
        int sent;
    } Cases[] = {
        { "mapped address", QUrl(QStringLiteral("http://[::ffff:127.0.0.1]:%1/tracking").arg(Server.port())), 0 },
        { "loopback", Server.url("/tracking"), 1 },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        const int Before = Server.requests().size();
        testsupport::TLogCapture Log;
        zarno::config::TClientOptionsUploader Uploader(Case.url);
        Uploader.upload(QStringLiteral("player@example.invalid"), QByteArrayLiteral("options"));
        // Where nothing is to be sent, a short wait shows that nothing was.
        Server.waitForRequests(Before + 1, Case.sent == 0 ? 500 : testsupport::PatientWaitMs);
        testsupport::processEventsFor(50);
        EXPECT_EQ(Server.requests().size(), Before + Case.sent);
        EXPECT_EQ(Log.contains(QStringLiteral("Options not uploaded")), Case.sent == 0);
        EXPECT_FALSE(Log.contains(QStringLiteral("player@example.invalid")));
    }
}

} // namespace
