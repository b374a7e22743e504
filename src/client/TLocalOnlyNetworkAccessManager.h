#pragma once

#include <QNetworkAccessManager>

#include <memory>

namespace shared {
class IClockService;
class TTransferWatchdog;
} // namespace shared

namespace zarno::client {

// The QML engine's network access. The views fetch nothing from a network but the store's banners: their pictures
// come from the resource files and the image providers, the store's other pictures from the store's own downloads. So
// a request for anything but a local file, a resource or a picture below the store's picture base fails at once,
// without a connection, and a text shown as rich text cannot make the client fetch an address. A banner is held to the
// bounds of the store's other downloads: a size cap, a timeout on the clock and a cap on the picture's sides.
class TLocalOnlyNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    // Without a clock the banners' timeout runs on a monotonic clock of the manager's own.
    explicit TLocalOnlyNetworkAccessManager(
        QObject* pParent = nullptr, std::shared_ptr<::shared::IClockService> pClock = nullptr);

protected:
    QNetworkReply* createRequest(
        Operation Op, const QNetworkRequest& Request, QIODevice* pOutgoingData = nullptr) override;

private:
    QNetworkReply* createBoundedPictureRequest(const QNetworkRequest& Request);

    ::shared::TTransferWatchdog* m_pWatchdog;
};

} // namespace zarno::client
