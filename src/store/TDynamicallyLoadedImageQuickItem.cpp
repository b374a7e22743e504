/*
 * Paints one store picture chosen by key and size, with an icon while it loads or when it fails.
 * Changes of key, size, manager, visibility or geometry lead to requestImage, which starts the
 * delay timer and, if all conditions hold, asks the manager. m_CurrentRequest holds the request
 * still awaiting its answer, and both answer slots ignore anything else. Each new picture or icon
 * goes through showImage, and paint then scales it once and keeps the copy.
 */
#include "store/TDynamicallyLoadedImageQuickItem.h"

#include "store/TDynamicallyLoadedImageManager.h"

#include <QPainter>

namespace zarno::qmlcomponents {

namespace {

constexpr int DYNAMIC_IMAGE_LOADING_DELAY_MS = 250;

// The icons come with the external graphics resource file; they are read once, on first use.
const QImage& dynamicImageIcon(bool Error, bool Large)
{
    static const QImage LoadingLarge(QStringLiteral(":/images/dynamic/dynamic-image-loading.png"));
    static const QImage LoadingSmall(QStringLiteral(":/images/dynamic/dynamic-image-loading_13x13.png"));
    static const QImage ErrorLarge(QStringLiteral(":/images/dynamic/dynamic-image-error.png"));
    static const QImage ErrorSmall(QStringLiteral(":/images/dynamic/dynamic-image-error_13x13.png"));
    if (Error) {
        return Large ? ErrorLarge : ErrorSmall;
    }
    return Large ? LoadingLarge : LoadingSmall;
}

// These are the sizes TDynamicallyLoadedImageManager accepts, and the two lists must agree. With
// any other size nothing is requested, and the timer brings up an icon.
bool isRequestableDynamicImageSize(int Size)
{
    return Size == 13 || Size == 32 || Size == 64;
}

} // namespace

TDynamicallyLoadedImageQuickItem::TDynamicallyLoadedImageQuickItem(QQuickItem* pParent)
    : QQuickPaintedItem(pParent)
{
    setFlag(QQuickItem::ItemHasContents);
    setTransformOrigin(QQuickItem::TopLeft);
    m_LoadingDelayTimer.setSingleShot(true);
    m_LoadingDelayTimer.setInterval(DYNAMIC_IMAGE_LOADING_DELAY_MS);
    connect(&m_LoadingDelayTimer, &QTimer::timeout, this,
        &TDynamicallyLoadedImageQuickItem::onLoadingDelayElapsedShowAppropriateIcon);
}

TDynamicallyLoadedImageQuickItem::~TDynamicallyLoadedImageQuickItem() = default;

void TDynamicallyLoadedImageQuickItem::setImageKey(const QString& ImageKey)
{
    if (ImageKey == m_ImageKey) {
        return;
    }
    m_ImageKey = ImageKey;
    Q_EMIT propertyChanged();
    requestImage();
}

QObject* TDynamicallyLoadedImageQuickItem::dynamicallyLoadedImageManager() const
{
    return m_pImageManager.data();
}

void TDynamicallyLoadedImageQuickItem::setDynamicallyLoadedImageManager(QObject* pManager)
{
    // Cuts the former manager off, so its late answers no longer reach this item.
    if (m_pImageManager) {
        disconnect(m_pImageManager, nullptr, this, nullptr);
    }
    // An object of another type casts to null and leaves the item without a manager.
    m_pImageManager = qobject_cast<zarno::store::TDynamicallyLoadedImageManager*>(pManager);
    if (m_pImageManager) {
        using zarno::store::TDynamicallyLoadedImageManager;
        connect(m_pImageManager, &TDynamicallyLoadedImageManager::imageReady, this,
            &TDynamicallyLoadedImageQuickItem::onImageReady);
        connect(m_pImageManager, &TDynamicallyLoadedImageManager::imageDownloadOrDecodingError, this,
            &TDynamicallyLoadedImageQuickItem::onImageDownloadOrDecodingError);
        // A key set before the manager came could not be requested then, so it is requested now.
        requestImage();
    }
    Q_EMIT propertyChanged();
}

// A negative setting means the item's own width with the fraction cut off, so a width of 64.7 asks
// for size 64.
int TDynamicallyLoadedImageQuickItem::sourceImageSize() const
{
    return m_SourceImageSize < 0 ? static_cast<int>(width()) : m_SourceImageSize;
}

void TDynamicallyLoadedImageQuickItem::setSourceImageSize(int SourceImageSize)
{
    if (SourceImageSize == m_SourceImageSize) {
        return;
    }
    m_SourceImageSize = SourceImageSize;
    Q_EMIT propertyChanged();
    requestImage();
}

void TDynamicallyLoadedImageQuickItem::setScaleUp(bool ScaleUp)
{
    if (ScaleUp == m_ScaleUp) {
        return;
    }
    m_ScaleUp = ScaleUp;
    Q_EMIT propertyChanged();
    update();
}

void TDynamicallyLoadedImageQuickItem::itemChange(ItemChange Change, const ItemChangeData& Value)
{
    QQuickPaintedItem::itemChange(Change, Value);
    // Requests made while hidden are dropped, so becoming visible has to ask again.
    if (Change == QQuickItem::ItemVisibleHasChanged) {
        requestImage();
    }
}

void TDynamicallyLoadedImageQuickItem::geometryChanged(const QRectF& NewGeometry, const QRectF& OldGeometry)
{
    QQuickPaintedItem::geometryChanged(NewGeometry, OldGeometry);
    const bool Moved = !qFuzzyCompare(NewGeometry.x(), OldGeometry.x())
        || !qFuzzyCompare(NewGeometry.y(), OldGeometry.y()) || !qFuzzyCompare(NewGeometry.width(), OldGeometry.width())
        || !qFuzzyCompare(NewGeometry.height(), OldGeometry.height());
    // An item without an area asks for nothing yet. Once an earlier request is answered, a resize
    // asks again, and the answer replaces the copy scaled for the old size.
    if (NewGeometry.width() > 0 && NewGeometry.height() > 0 && Moved) {
        requestImage();
    }
}

void TDynamicallyLoadedImageQuickItem::requestImage()
{
    // Started before the checks, so an item that can't ask for anything still gets an icon after
    // 250 ms. Each further call restarts the delay.
    m_LoadingDelayTimer.start();
    if (m_ImageKey.isEmpty() || !m_pImageManager || !isVisible()) {
        return;
    }
    const int Size = sourceImageSize();
    if (!isRequestableDynamicImageSize(Size)) {
        return;
    }
    const zarno::store::TImageRequest Request { m_ImageKey, Size, Size };
    const bool NoneCurrent
        = m_CurrentRequest.m_ImageKey.isEmpty() || m_CurrentRequest.m_Width <= 0 || m_CurrentRequest.m_Height <= 0;
    // A request still waiting for its answer is not sent twice, while a different key or size
    // replaces it.
    if (NoneCurrent || m_CurrentRequest != Request) {
        // Must be set before the call: the manager can report an error during it, and the slot
        // would ignore an answer that doesn't match. The item would then go on waiting for a
        // request already answered.
        m_CurrentRequest = Request;
        m_pImageManager->requestImage(Request);
    }
}

void TDynamicallyLoadedImageQuickItem::showImage(const QImage& Image)
{
    m_Image = Image;
    // Dropping the scaled copy makes the next paint build one from the new picture.
    m_ScaledImage = QImage();
    update();
}

void TDynamicallyLoadedImageQuickItem::onImageReady(zarno::store::TImageRequest ImageRequest, QImage Image)
{
    // The manager's signals reach every connected item, so answers for other items, or for a key
    // this item has since left, end here.
    if (ImageRequest != m_CurrentRequest) {
        return;
    }
    // With no request open, the same picture can be asked for again later.
    m_CurrentRequest = zarno::store::TImageRequest();
    showImage(Image);
    m_LoadingDelayTimer.stop();
}

void TDynamicallyLoadedImageQuickItem::onImageDownloadOrDecodingError(zarno::store::TImageRequest ImageRequest)
{
    if (ImageRequest != m_CurrentRequest) {
        return;
    }
    m_CurrentRequest = zarno::store::TImageRequest();
    // Sizes from 32 up get the large icon, 13 the small one.
    showImage(dynamicImageIcon(true, sourceImageSize() >= 32));
    // Otherwise the loading icon would replace the error icon when the delay ends.
    m_LoadingDelayTimer.stop();
}

// An empty key shows the error icon, any other key the loading icon. The open request stays as it
// is, so an answer after the delay still replaces the icon.
void TDynamicallyLoadedImageQuickItem::onLoadingDelayElapsedShowAppropriateIcon()
{
    showImage(dynamicImageIcon(m_ImageKey.isEmpty(), sourceImageSize() >= 32));
}

void TDynamicallyLoadedImageQuickItem::paint(QPainter* pPainter)
{
    const int W = static_cast<int>(width());
    const int H = static_cast<int>(height());
    if (W < 1 || H < 1 || m_Image.isNull()) {
        return;
    }
    if (m_ScaledImage.isNull()) {
        // A 64 pixel picture in a 32 pixel item shrinks to 32. A 32 pixel picture in a 64 pixel
        // item keeps its size unless m_ScaleUp is set, and is drawn 16 pixels in from each edge.
        const bool Shrink = W < m_Image.width() || H < m_Image.height();
        m_ScaledImage
            = Shrink || m_ScaleUp ? m_Image.scaled(W, H, Qt::KeepAspectRatio, Qt::FastTransformation) : m_Image;
    }
    pPainter->drawImage(QPoint((W - m_ScaledImage.width()) / 2, (H - m_ScaledImage.height()) / 2), m_ScaledImage);
}

} // namespace zarno::qmlcomponents
