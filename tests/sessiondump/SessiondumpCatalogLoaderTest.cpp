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
}

// A failed download is logged with its address and Qt's error text, quoted on one line and cut to its bound.
TEST(SessiondumpCatalogLoader, AFailedDownloadLogsTheAddressAndTheBoundedErrorText)
{
    const QString Prefix = QStringLiteral("Sessiondump catalog 'http://127.0.0.1:1/tutorial/catalog.json' could not be "
                                          "downloaded: ");
    const QString Long = QStringLiteral("server replied: %2\n") + QString(200, QLatin1Char('w'));
    const struct
    {
        QString errorText;
        QString logged;
    } Cases[] = {
        { QStringLiteral("server replied: Gone fishing"), Prefix + QStringLiteral("\"server replied: Gone fishing\"") },
        { Long,
            Prefix + QStringLiteral("\"server replied: %2\\n") + QString(101, QLatin1Char('w'))
                + QStringLiteral("\" cut from 219 characters") },
    };
    for (const auto& Case : Cases) {
        TSessiondumpCatalogLoader Loader;
        QSignalSpy Available(&Loader, &TSessiondumpCatalogLoader::catalogAvailable);
        testsupport::TLogCapture Log;
        QMetaObject::invokeMethod(&Loader, "onDownloadFailed", Qt::DirectConnection, Q_ARG(QUrl, CatalogUrl),
            Q_ARG(QNetworkReply::NetworkError, QNetworkReply::ContentNotFoundError), Q_ARG(QString, Case.errorText));
        const QStringList Lines = Log.messages().filter(QStringLiteral("could not be downloaded"));
        ASSERT_EQ(Lines.size(), 1) << Log.messages().join('|').toStdString();
        EXPECT_TRUE(Lines[0].endsWith(Case.logged)) << Lines[0].toStdString();
        EXPECT_EQ(Available.count(), 0);
    }
}
