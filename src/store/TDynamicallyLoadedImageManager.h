#pragma once

#include "sprites/TSpritesheetID.h"
#include "sprites/TSpritesheetPointer.h"
#include "store/TImageRequest.h"

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QNetworkReply>
#include <QObject>
#include <QUrl>

#include <map>
#include <memory>

namespace shared {
class TDownloadPool;
}
namespace zarno::sprites {
class TSpritesheetDecompressor;
}

namespace zarno::store {

// Loads the store's pictures on demand from the store image server, decodes them and tells every item waiting for
// the same key and size at once. Equal requests while one is pending cause no second download.
class TDynamicallyLoadedImageManager : public QObject
{
    Q_OBJECT

public:
    TDynamicallyLoadedImageManager(std::shared_ptr<::shared::TDownloadPool> pDownloadPool, QObject* pParent,
        std::shared_ptr<zarno::sprites::TSpritesheetDecompressor> pDecoder);
    ~TDynamicallyLoadedImageManager() override;

    void setCacheDirectory(const QDir& Directory);
    // Only an http or https address with a host is kept; any other leaves no base address, and every request fails.
    void setStoreImageBaseUrl(const QUrl& BaseUrl);
    // The kept base address; empty until a web address came.
    QUrl storeImageBaseUrl() const { return m_StoreImageBaseUrl; }
    // Answers with one of the two signals, at once for what can never load (no base address yet, a size other
    // than 13, 32 or 64, or differing width and height).
    virtual void requestImage(const zarno::store::TImageRequest& ImageRequest);

    // The base address, a slash, the size and the key.
    QUrl imageUrl(const TImageRequest& ImageRequest) const;

Q_SIGNALS:
    void imageReady(zarno::store::TImageRequest ImageRequest, QImage Image);
    void imageDownloadOrDecodingError(zarno::store::TImageRequest ImageRequest);

private Q_SLOTS:
    void onDownloadSuccess(QUrl Url, QByteArray ImageData);
    void onDownloadError(QUrl Url, QNetworkReply::NetworkError ErrorCode, QString ErrorString);
    void onImageDecompressionFinished(
        zarno::sprites::TSpritesheetID FullImageUrl, zarno::sprites::TSpritesheetPointer pImagePointer);

private:
    std::shared_ptr<::shared::TDownloadPool> m_pDownloadPool;
    std::shared_ptr<zarno::sprites::TSpritesheetDecompressor> m_pDecoder;
    QUrl m_StoreImageBaseUrl;
    std::map<QUrl, TImageRequest> m_PendingDownloads;
    std::map<QString, TImageRequest> m_PendingDecodes;
};

} // namespace zarno::store
