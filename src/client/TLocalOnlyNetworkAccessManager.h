#pragma once

#include <QNetworkAccessManager>

namespace zarno::client {

// The QML engine's network access. The views fetch nothing from a network but the store's banners: their pictures
// come from the resource files and the image providers, the store's other pictures from the store's own downloads. So
// a request for anything but a local file, a resource or a picture below the store's picture base fails at once,
// without a connection, and a text shown as rich text cannot make the client fetch an address.
class TLocalOnlyNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    explicit TLocalOnlyNetworkAccessManager(QObject* pParent = nullptr);

protected:
    QNetworkReply* createRequest(
        Operation Op, const QNetworkRequest& Request, QIODevice* pOutgoingData = nullptr) override;

private:
    QNetworkReply* createBoundedPictureRequest(const QNetworkRequest& Request);
};

} // namespace zarno::client
