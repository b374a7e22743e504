#include "sessiondump/TSessiondumpCatalog.h"
#include "sessiondump/TSessiondumpCatalogLoader.h"
#include "support/TLogCapture.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using zarno::sessiondump::TSessiondumpCatalogLoader;

namespace {

const QUrl CatalogUrl(QStringLiteral("http://127.0.0.1:1/tutorial/catalog.json"));

} // namespace

TEST(SessiondumpCatalogLoader, ADownloadedCatalogueIsParsedAndHandedOn)
{
    TSessiondumpCatalogLoader Loader;
    std::shared_ptr<zarno::sessiondump::TSessiondumpCatalog> pCatalog;
    QObject::connect(&Loader, &TSessiondumpCatalogLoader::catalogAvailable,
        [&](const std::shared_ptr<zarno::sessiondump::TSessiondumpCatalog>& pAvailable) { pCatalog = pAvailable; });
    QMetaObject::invokeMethod(&Loader, "onDownloadSuccess", Qt::DirectConnection, Q_ARG(QUrl, CatalogUrl),
        Q_ARG(QByteArray, QByteArray(R"({"sessiondumps": [{"url": "https://replays.example/a.session"}]})")));
    ASSERT_TRUE(pCatalog);
    ASSERT_EQ(pCatalog->entries.size(), 1u);
    EXPECT_EQ(pCatalog->autoplayIndex, -1);
}

TEST(SessiondumpCatalogLoader, BytesThatAreNoJsonAreLoggedAndNothingIsHandedOn)
{
    TSessiondumpCatalogLoader Loader;
    QSignalSpy Available(&Loader, &TSessiondumpCatalogLoader::catalogAvailable);
    testsupport::TLogCapture Log;
    QMetaObject::invokeMethod(&Loader, "onDownloadSuccess", Qt::DirectConnection, Q_ARG(QUrl, CatalogUrl),
        Q_ARG(QByteArray, QByteArray("{\"sessiondumps\": [")));
    EXPECT_EQ(Available.count(), 0);
    EXPECT_TRUE(Log.contains(
        QStringLiteral("Sessiondump catalog 'http://127.0.0.1:1/tutorial/catalog.json' could not be parsed to json")));

    QMetaObject::invokeMethod(&Loader, "onDownloadFailed", Qt::DirectConnection, Q_ARG(QUrl, CatalogUrl),
        Q_ARG(QNetworkReply::NetworkError, QNetworkReply::ContentNotFoundError),
        Q_ARG(QString, QStringLiteral("server replied: Gone fishing")));
    EXPECT_TRUE(Log.contains(QStringLiteral("could not be downloaded: ContentNotFoundError")));
    EXPECT_FALSE(Log.contains(QStringLiteral("Gone fishing"))) << "the server's words are not logged";
    EXPECT_EQ(Available.count(), 0);
}
