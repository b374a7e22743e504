#include "client/TLocalOnlyNetworkAccessManager.h"

#include "client/ClientLogging.h"
#include "shared/net/QmlNetworkPictures.h"
#include "shared/net/TTransferWatchdog.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSize>
#include <QUrl>

#include <utility>

namespace zarno::client {

namespace {

// How much of a banner's beginning is read for its sides: every common format names them well before.
constexpr qint64 PictureHeaderBytes = 64 * 1024;

void endPictureDownload(QNetworkReply* pReply, const QString& Why)
{
    if (pReply->isRunning()) {
        qCWarning(lcClient).noquote() << "Ended a picture download of the QML engine" << Why;
        pReply->abort();
    }
}

void endWhenTooLarge(QNetworkReply* pReply, qint64 Bytes)
{
    if (Bytes > ::shared::QmlNetworkPictureMaximumBytes) {
        endPictureDownload(pReply, QStringLiteral("at %1 bytes").arg(Bytes));
    }
}

// Reads the picture's sides from what has arrived, without taking it from the engine; once they are known and within
// the cap, the picture is not looked at again.
void endWhenSidesTooLong(QNetworkReply* pReply)
{
    static const char* const SidesChecked = "zarnoPictureSidesChecked";
    if (pReply->property(SidesChecked).toBool()) {
        return;
    }
    QByteArray Header = pReply->peek(PictureHeaderBytes);
    QBuffer Buffer(&Header);
    Buffer.open(QIODevice::ReadOnly);
    const QSize Sides = QImageReader(&Buffer).size();
    if (!Sides.isValid()) {
        return;
    }
    pReply->setProperty(SidesChecked, true);
    const int Longest = ::shared::QmlNetworkPictureMaximumSide;
    if (Sides.width() > Longest || Sides.height() > Longest) {
        endPictureDownload(pReply, QStringLiteral("for its sides of %1 x %2").arg(Sides.width()).arg(Sides.height()));
    }
}

} // namespace

TLocalOnlyNetworkAccessManager::TLocalOnlyNetworkAccessManager(
    QObject* pParent, std::shared_ptr<::shared::IClockService> pClock)
    : QNetworkAccessManager(pParent)
    , m_pWatchdog(new ::shared::TTransferWatchdog(std::move(pClock), this))
{
    // A banner that has not arrived within its time ends, however slowly its bytes still trickle in.
    connect(m_pWatchdog, &::shared::TTransferWatchdog::expired, this, [](QObject* pTransfer) {
        endPictureDownload(static_cast<QNetworkReply*>(pTransfer), QStringLiteral("after its time"));
    });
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
    QNetworkReply* pReply = QNetworkAccessManager::createRequest(GetOperation, Request, nullptr);
    m_pWatchdog->watch(pReply, ::shared::QmlNetworkPictureTransferTimeoutMs);
    connect(pReply, &QNetworkReply::finished, m_pWatchdog, [this, pReply] { m_pWatchdog->forget(pReply); });
    // An announced length ends the download before its body arrives; without one, the bytes are counted as they come.
    connect(pReply, &QNetworkReply::metaDataChanged, pReply,
        [pReply] { endWhenTooLarge(pReply, pReply->header(QNetworkRequest::ContentLengthHeader).toLongLong()); });
    connect(pReply, &QNetworkReply::downloadProgress, pReply,
        [pReply](qint64 Received, qint64 Total) { endWhenTooLarge(pReply, qMax(Received, Total)); });
    // The engine decodes the whole picture: a small file may name sides that would take gigabytes once decoded.
    connect(pReply, &QNetworkReply::readyRead, pReply, [pReply] { endWhenSidesTooLong(pReply); });
    return pReply;
}

} // namespace zarno::client
