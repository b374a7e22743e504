#include "client/TLocalOnlyNetworkAccessManager.h"

#include "client/ClientLogging.h"
#include "shared/net/QmlNetworkPictures.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace zarno::client {

TLocalOnlyNetworkAccessManager::TLocalOnlyNetworkAccessManager(QObject* pParent)
    : QNetworkAccessManager(pParent)
{
}

QNetworkReply* TLocalOnlyNetworkAccessManager::createRequest(
    Operation Op, const QNetworkRequest& Request, QIODevice* pOutgoingData)
{
    const QUrl Url = Request.url();
    if (Url.isLocalFile() || Url.scheme() == QLatin1String("qrc")) {
        return QNetworkAccessManager::createRequest(Op, Request, pOutgoingData);
    }
    if (Op == GetOperation && ::shared::isQmlNetworkPictureAddress(Url)) {
        return createBoundedPictureRequest(Request);
    }
    // The address may come from outside: only its scheme and length are logged. The manager answers a request
    // without a URL with an error reply of its own.
    qCWarning(lcClient).noquote() << QStringLiteral(
        "Refused a network request of the QML engine (scheme %1, %2 characters)")
                                         .arg(Url.scheme().left(10))
                                         .arg(Url.toString().size());
    QNetworkRequest Refused(Request);
    Refused.setUrl(QUrl());
    return QNetworkAccessManager::createRequest(Op, Refused, pOutgoingData);
}

QNetworkReply* TLocalOnlyNetworkAccessManager::createBoundedPictureRequest(const QNetworkRequest& Request)
{
    // The store's banners: held to a size cap and a stall timeout of their own, so that a stalled or endless
    // answer neither keeps a transfer open nor fills memory.
    QNetworkRequest Bounded(Request);
    Bounded.setTransferTimeout(::shared::QmlNetworkPictureTransferTimeoutMs);
    QNetworkReply* pReply = QNetworkAccessManager::createRequest(GetOperation, Bounded, nullptr);
    const auto EndWhenTooLarge = [pReply](qint64 Bytes) {
        if (Bytes > ::shared::QmlNetworkPictureMaximumBytes && pReply->isRunning()) {
            qCWarning(lcClient) << "Ended a picture download of the QML engine at" << Bytes << "bytes";
            pReply->abort();
        }
    };
    // An announced length ends the download before its body arrives; without one, the bytes are counted as they come.
    connect(pReply, &QNetworkReply::metaDataChanged, pReply, [pReply, EndWhenTooLarge] {
        EndWhenTooLarge(pReply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    connect(pReply, &QNetworkReply::downloadProgress, pReply,
        [EndWhenTooLarge](qint64 Received, qint64 Total) { EndWhenTooLarge(qMax(Received, Total)); });
    return pReply;
}

} // namespace zarno::client
