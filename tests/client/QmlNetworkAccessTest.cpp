#include "client/TLocalOnlyNetworkAccessManager.h"
#include "client/TLocalOnlyNetworkAccessManagerFactory.h"
#include "shared/net/QmlNetworkPictures.h"
#include "support/EventLoop.h"
#include "support/TFakeHttpServer.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <memory>

namespace {

// What the manager answers to a GET of Url, once the reply has finished.
struct TAnswer
{
    QNetworkReply::NetworkError error;
    QByteArray body;
};

TAnswer answerTo(QNetworkAccessManager& Manager, const QUrl& Url)
{
    std::unique_ptr<QNetworkReply> pReply(Manager.get(QNetworkRequest(Url)));
    EXPECT_TRUE(testsupport::waitUntil([&pReply] { return pReply->isFinished(); })) << qPrintable(Url.toString());
    return { pReply->error(), pReply->readAll() };
}

// A name shown as rich text may name a picture on any address: the engine's network access reaches no network,
// whatever the scheme, and says so in the log without the address.
TEST(QmlNetworkAccessTest, ARequestForANetworkAddressFailsWithoutAConnection)
{
    testsupport::TFakeHttpServer Server;
    ASSERT_TRUE(Server.listen());
    zarno::client::TLocalOnlyNetworkAccessManager Manager;
    testsupport::TLogCapture Log;
    const QString Secret = QStringLiteral("name-of-a-player");
    const QUrl Addresses[] = {
        Server.url(QStringLiteral("/") + Secret + QStringLiteral(".png")),
        QUrl(QStringLiteral("https://127.0.0.1:%1/%2.png").arg(Server.port()).arg(Secret)),
        QUrl(QStringLiteral("ftp://127.0.0.1:%1/%2.png").arg(Server.port()).arg(Secret)),
        QUrl(QStringLiteral("//127.0.0.1:%1/%2.png").arg(Server.port()).arg(Secret)),
    };
    for (const QUrl& Address : Addresses) {
        EXPECT_NE(answerTo(Manager, Address).error, QNetworkReply::NoError) << qPrintable(Address.toString());
    }
    testsupport::processEventsFor(0);
    EXPECT_TRUE(Server.requests().isEmpty());
    EXPECT_EQ(Server.connectionCount(), 0);
    EXPECT_EQ(Log.messages().filter(QStringLiteral("Refused a network request")).size(), 4)
        << qPrintable(Log.messages().join(QLatin1Char('\n')));
    EXPECT_TRUE(Log.messages().filter(Secret).isEmpty()) << qPrintable(Log.messages().join(QLatin1Char('\n')));
}

// The store's picture base is process-wide: a test that sets it leaves none behind, whatever becomes of it.
struct TScopedQmlPictureBase
{
    explicit TScopedQmlPictureBase(const QUrl& Base) { shared::setQmlNetworkPictureBase(Base); }
    ~TScopedQmlPictureBase() { shared::setQmlNetworkPictureBase(QUrl()); }
};

// The store's banners are the one thing the engine fetches from a network: pictures below the store's picture base,
// nothing beside or above it, and no answer larger than the bound.
TEST(QmlNetworkAccessTest, OnlyPicturesBelowTheStoresPictureBaseAreFetchedWithinTheirBound)
{
    testsupport::TFakeHttpServer Server;
    ASSERT_TRUE(Server.listen());
    testsupport::TFakeHttpResponse Banner;
    Banner.body = "banner-bytes";
    Server.setRoute("GET", QStringLiteral("/store/images/banner.png"), Banner);
    testsupport::TFakeHttpResponse Huge;
    Huge.body = QByteArray(shared::QmlNetworkPictureMaximumBytes + 1, 'x');
    Server.setRoute("GET", QStringLiteral("/store/images/huge.png"), Huge);
    zarno::client::TLocalOnlyNetworkAccessManager Manager;
    {
        const TScopedQmlPictureBase Base(Server.url(QStringLiteral("/store/images")));
        const TAnswer Allowed = answerTo(Manager, Server.url(QStringLiteral("/store/images/banner.png")));
        EXPECT_EQ(Allowed.error, QNetworkReply::NoError);
        EXPECT_EQ(Allowed.body, "banner-bytes");
        EXPECT_NE(answerTo(Manager, Server.url(QStringLiteral("/store/images/huge.png"))).error,
            QNetworkReply::NoError);

        const int Fetched = Server.requests().size();
        QUrl WithUser = Server.url(QStringLiteral("/store/images/banner.png"));
        WithUser.setUserName(QStringLiteral("someone"));
        QUrl OtherScheme = Server.url(QStringLiteral("/store/images/banner.png"));
        OtherScheme.setScheme(QStringLiteral("https"));
        const QUrl Refused[] = {
            Server.url(QStringLiteral("/store/other.png")),
            Server.url(QStringLiteral("/store/images/../other.png")),
            Server.url(QStringLiteral("/store/imagesextra/banner.png")),
            WithUser,
            OtherScheme,
        };
        for (const QUrl& Address : Refused) {
            EXPECT_NE(answerTo(Manager, Address).error, QNetworkReply::NoError) << qPrintable(Address.toString());
        }
        testsupport::processEventsFor(0);
        EXPECT_EQ(Server.requests().size(), Fetched);
    }
    EXPECT_NE(answerTo(Manager, Server.url(QStringLiteral("/store/images/banner.png"))).error, QNetworkReply::NoError)
        << "no base, no picture";
}

QByteArray pngOfSides(int Width, int Height)
{
    QImage Picture(Width, Height, QImage::Format_RGB32);
    Picture.fill(Qt::darkGreen);
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Picture.save(&Buffer, "PNG");
    return Bytes;
}

// A banner that trickles in more slowly than its time allows ends after a minute on the clock, however often a byte
// still comes; the minute counts from the request, not from the last byte.
TEST(QmlNetworkAccessTest, ABannerEndsAfterItsTimeHoweverSlowlyItsBytesTrickleIn)
{
    testsupport::TFakeHttpServer Server;
    ASSERT_TRUE(Server.listen());
    testsupport::TFakeHttpResponse Trickle;
    Trickle.body = QByteArray(100000, 'x');
    Trickle.chunkBytes = 1;
    Trickle.chunkDelayMs = 5;
    Server.setRoute("GET", QStringLiteral("/store/images/slow.png"), Trickle);
    const auto pClock = std::make_shared<testsupport::TManualClock>();
    zarno::client::TLocalOnlyNetworkAccessManager Manager(nullptr, pClock);
    const TScopedQmlPictureBase Base(Server.url(QStringLiteral("/store/images")));
    testsupport::TLogCapture Log;
    const std::unique_ptr<QNetworkReply> pReply(
        Manager.get(QNetworkRequest(Server.url(QStringLiteral("/store/images/slow.png")))));
    ASSERT_TRUE(testsupport::waitUntil([&pReply] { return pReply->bytesAvailable() > 0; }));
    pClock->advanceMilliseconds(shared::QmlNetworkPictureTransferTimeoutMs - 1);
    testsupport::processEventsFor(300);
    EXPECT_FALSE(pReply->isFinished()) << "ended before its time";
    pClock->advanceMilliseconds(1);
    ASSERT_TRUE(testsupport::waitUntil([&pReply] { return pReply->isFinished(); }));
    EXPECT_NE(pReply->error(), QNetworkReply::NoError);
    EXPECT_TRUE(Log.contains(QStringLiteral("Ended a picture download of the QML engine after its time")))
        << qPrintable(Log.messages().join(QLatin1Char('\n')));
}

// A small file may name sides that would take gigabytes once the engine decodes it: a banner longer than the cap on
// either side ends as soon as its header has arrived; one at the cap arrives whole.
TEST(QmlNetworkAccessTest, ABannerWhoseSidesPassTheCapEndsAndOneAtTheCapArrives)
{
    testsupport::TFakeHttpServer Server;
    ASSERT_TRUE(Server.listen());
    const int Longest = shared::QmlNetworkPictureMaximumSide;
    const struct
    {
        const char* name;
        QByteArray picture;
        bool arrives;
    } Cases[] = {
        { "wide at the cap", pngOfSides(Longest, 20), true },
        { "too wide", pngOfSides(Longest + 1, 1), false },
        { "too high", pngOfSides(1, Longest + 1), false },
    };
    zarno::client::TLocalOnlyNetworkAccessManager Manager;
    const TScopedQmlPictureBase Base(Server.url(QStringLiteral("/store/images")));
    int Number = 0;
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        const QString Path = QStringLiteral("/store/images/banner-%1.png").arg(++Number);
        testsupport::TFakeHttpResponse Banner;
        Banner.body = Case.picture;
        Server.setRoute("GET", Path, Banner);
        testsupport::TLogCapture Log;
        const TAnswer Answer = answerTo(Manager, Server.url(Path));
        EXPECT_EQ(Answer.error == QNetworkReply::NoError, Case.arrives);
        EXPECT_EQ(Answer.body == Case.picture, Case.arrives);
        const bool Ended = Log.contains(QStringLiteral("Ended a picture download of the QML engine for its sides"));
        EXPECT_EQ(Ended, !Case.arrives) << qPrintable(Log.messages().join(QLatin1Char('\n')));
    }
}

TEST(QmlNetworkAccessTest, LocalFilesAndResourcesAreStillRead)
{
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    QFile File(Folder.filePath(QStringLiteral("note.txt")));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("moss");
    File.close();
    zarno::client::TLocalOnlyNetworkAccessManager Manager;

    const TAnswer FromFile = answerTo(Manager, QUrl::fromLocalFile(File.fileName()));
    EXPECT_EQ(FromFile.error, QNetworkReply::NoError);
    EXPECT_EQ(FromFile.body, "moss");
    const TAnswer FromResource = answerTo(Manager, QUrl(QStringLiteral("qrc:/qmlcomponents/TooltipTemplate.qml")));
    EXPECT_EQ(FromResource.error, QNetworkReply::NoError);
    EXPECT_TRUE(FromResource.body.contains("Rectangle"));
}

TEST(QmlNetworkAccessTest, TheEngineTakesItsManagersFromTheFactory)
{
    zarno::client::TLocalOnlyNetworkAccessManagerFactory Factory;
    QQmlEngine Engine;
    Engine.setNetworkAccessManagerFactory(&Factory);
    EXPECT_NE(qobject_cast<zarno::client::TLocalOnlyNetworkAccessManager*>(Engine.networkAccessManager()), nullptr);
}

} // namespace
