/*
 * Fetches store pictures over the network, decodes them and announces each result by signal. A
 * request moves from m_PendingDownloads to m_PendingDecodes and leaves the maps just before its
 * signal is sent. The pool and the decoder report back through the private slots, which ignore
 * addresses not pending here. The base address has to be set before the first request, because
 * requests without one fail at once. The signals carry the request itself, so listeners sharing
 * this manager must compare it with their own.
 */
#include "store/TDynamicallyLoadedImageManager.h"

#include "shared/net/TDownloadPool.h"
#include "shared/io/TReadOnlyMemoryBlob.h"
#include "sprites/TSpritesheetDecompressor.h"
#include "store/StoreLogging.h"

#include <QNetworkDiskCache>

#include <exception>

namespace zarno::store {

namespace {

constexpr qint64 STORE_IMAGE_CACHE_BYTES = 10485760;
// The store shows its pictures at 64 pixels at most; a picture served larger is scaled, one far larger is refused
// before it is decoded or even downloaded in full.
constexpr int STORE_IMAGE_MAXIMUM_SIDE = 512;
constexpr qint64 STORE_IMAGE_MAXIMUM_BYTES = 1024 * 1024;

bool isSupportedStoreImageSize(const TImageRequest& ImageRequest)
{
    const int Size = ImageRequest.m_Width;
    return (Size == 13 || Size == 32 || Size == 64) && ImageRequest.m_Height == Size;
}

} // namespace

TDynamicallyLoadedImageManager::TDynamicallyLoadedImageManager(std::shared_ptr<::shared::TDownloadPool> pDownloadPool,
    QObject* pParent, std::shared_ptr<zarno::sprites::TSpritesheetDecompressor> pDecoder)
    : QObject(pParent)
    , m_pDownloadPool(std::move(pDownloadPool))
    , m_pDecoder(std::move(pDecoder))
{
    // Queued signal delivery needs the type registered at run time, under the same qualified name
    // that the signals use.
    qRegisterMetaType<zarno::store::TImageRequest>();
    if (m_pDownloadPool) {
        m_pDownloadPool->setMaximumReplySize(STORE_IMAGE_MAXIMUM_BYTES);
        connect(m_pDownloadPool.get(), &::shared::TDownloadPool::success, this,
            &TDynamicallyLoadedImageManager::onDownloadSuccess);
        connect(m_pDownloadPool.get(), &::shared::TDownloadPool::failed, this,
            &TDynamicallyLoadedImageManager::onDownloadError);
    }
    if (m_pDecoder) {
        m_pDecoder->setMaximumImageSize(QSize(STORE_IMAGE_MAXIMUM_SIDE, STORE_IMAGE_MAXIMUM_SIDE));
        connect(m_pDecoder.get(), &zarno::sprites::TSpritesheetDecompressor::decompressingSpritesheetFinished, this,
            &TDynamicallyLoadedImageManager::onImageDecompressionFinished);
    }
}

TDynamicallyLoadedImageManager::~TDynamicallyLoadedImageManager() = default;

// The cache is limited to 10485760 bytes, which is 10 MiB. Without a pool the call does nothing.
void TDynamicallyLoadedImageManager::setCacheDirectory(const QDir& Directory)
{
    if (!m_pDownloadPool) {
        return;
    }
    auto* pCache = new QNetworkDiskCache();
    pCache->setCacheDirectory(Directory.absolutePath());
    pCache->setMaximumCacheSize(STORE_IMAGE_CACHE_BYTES);
    m_pDownloadPool->setCache(pCache);
}

void TDynamicallyLoadedImageManager::setStoreImageBaseUrl(const QUrl& BaseUrl)
{
    // The address comes from the game server: anything but a web address would let the downloads read local files
    // or resources, so such an address leaves the store without pictures.
    const QString Scheme = BaseUrl.scheme().toLower();
    if (BaseUrl.isValid() && (Scheme == QLatin1String("http") || Scheme == QLatin1String("https"))
        && !BaseUrl.host().isEmpty()) {
        m_StoreImageBaseUrl = BaseUrl;
        return;
    }
    // The former address goes too, so a refused one doesn't leave pictures loading from the
    // previous server. An empty address is a plain reset and isn't logged.
    m_StoreImageBaseUrl = QUrl();
    if (BaseUrl.isEmpty()) {
        return;
    }
    qCWarning(lcStore) << "Store image base address refused: scheme" << Scheme.left(16) << "length"
                       << BaseUrl.toString().size();
}

// Size 64 and key a.png add 64/a.png to the base, with exactly one slash between them whether or
// not the base ends in one. The width alone stands for the size, as requestImage lets only squares
// through.
QUrl TDynamicallyLoadedImageManager::imageUrl(const TImageRequest& ImageRequest) const
{
    QString Address = m_StoreImageBaseUrl.toString();
    if (!Address.endsWith(QLatin1Char('/'))) {
        Address += QLatin1Char('/');
    }
    return QUrl(Address + QString::number(ImageRequest.m_Width) + QLatin1Char('/') + ImageRequest.m_ImageKey);
}

// The error signal can be sent before this call returns, so callers must have noted their request
// beforehand.
void TDynamicallyLoadedImageManager::requestImage(const TImageRequest& ImageRequest)
{
    if (!m_StoreImageBaseUrl.isValid() || !isSupportedStoreImageSize(ImageRequest) || !m_pDownloadPool) {
        Q_EMIT imageDownloadOrDecodingError(ImageRequest);
        return;
    }
    const QUrl Url = imageUrl(ImageRequest);
    // A pending download or decode of the same address answers this request too.
    if (m_PendingDownloads.count(Url) != 0 || m_PendingDecodes.count(Url.toString()) != 0) {
        return;
    }
    // Entered before the download starts, so an answer arriving during the call still finds its
    // request.
    m_PendingDownloads.emplace(Url, ImageRequest);
    m_pDownloadPool->download(Url);
}

void TDynamicallyLoadedImageManager::onDownloadSuccess(QUrl Url, QByteArray ImageData)
{
    const auto Found = m_PendingDownloads.find(Url);
    if (Found == m_PendingDownloads.end()) {
        return;
    }
    // Copied because erasing invalidates the iterator. The entry is gone before any signal is
    // sent, so a listener can ask for the same picture again from its handler.
    const TImageRequest Request = Found->second;
    m_PendingDownloads.erase(Found);
    // Without a decoder every finished download ends here as an error.
    if (ImageData.isEmpty() || !m_pDecoder) {
        Q_EMIT imageDownloadOrDecodingError(Request);
        return;
    }
    const QString Address = imageUrl(Request).toString();
    // The address is the id under which the decoder's result comes back. It is entered before
    // decompress, which may report or throw during the call.
    m_PendingDecodes.emplace(Address, Request);
    // Qt calls this slot: a decoder that throws ends the request in an error instead.
    try {
        m_pDecoder->decompress(Address, std::make_shared<::shared::TReadOnlyMemoryBlob>(ImageData));
    } catch (const std::exception&) {
        // If the result was reported before the exception, the entry is already gone and no second
        // signal follows.
        if (m_PendingDecodes.erase(Address) != 0) {
            Q_EMIT imageDownloadOrDecodingError(Request);
        }
    }
}

// Ends the request without a retry; a later request for the same address starts a new download.
void TDynamicallyLoadedImageManager::onDownloadError(QUrl Url, QNetworkReply::NetworkError, QString)
{
    const auto Found = m_PendingDownloads.find(Url);
    if (Found == m_PendingDownloads.end()) {
        return;
    }
    const TImageRequest Request = Found->second;
    m_PendingDownloads.erase(Found);
    Q_EMIT imageDownloadOrDecodingError(Request);
}

void TDynamicallyLoadedImageManager::onImageDecompressionFinished(
    zarno::sprites::TSpritesheetID FullImageUrl, zarno::sprites::TSpritesheetPointer pImagePointer)
{
    const auto Found = m_PendingDecodes.find(FullImageUrl);
    if (Found == m_PendingDecodes.end()) {
        return;
    }
    const TImageRequest Request = Found->second;
    m_PendingDecodes.erase(Found);
    // A null pointer and a null image both count as a failed decode, so imageReady never carries
    // an empty picture.
    if (!pImagePointer || pImagePointer->isNull()) {
        Q_EMIT imageDownloadOrDecodingError(Request);
    } else {
        Q_EMIT imageReady(Request, *pImagePointer);
    }
}

} // namespace zarno::store
