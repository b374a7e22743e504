#include "config/TClientOptionsUploader.h"
#include "shared/crash/ClientIdentity.h"
#include "support/EventLoop.h"
#include "support/TFakeHttpServer.h"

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

} // namespace
