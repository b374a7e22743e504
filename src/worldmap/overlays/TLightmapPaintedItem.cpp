/*
 * Draws the provider's current light map as an image at the item's origin and makes the item
 * follow the size of that image. A session or a direct call supplies the shared render provider,
 * which paint asks for the map on each run. Paint also notices when item and image differ in size
 * and hands the new size to a slot on the item's own thread.
 */
#include "worldmap/overlays/TLightmapPaintedItem.h"

#include "sessioninterface/IGameSession.h"
#include "worldmap/TWorldMapRenderProvider.h"
#include "worldmap/TWorldMapViewport.h"
#include "worldmap/overlays/TLightMap.h"

#include <QMetaObject>
#include <QPainter>
#include <QThread>

namespace zarno::worldmap {

TLightmapPaintedItem::TLightmapPaintedItem(QQuickItem* pParent)
    : QQuickPaintedItem(pParent)
{
    setFlag(QQuickItem::ItemHasContents);
    setTransformOrigin(QQuickItem::TopLeft);
    setFillColor(Qt::magenta);
    // An item without area is not painted, and only paint finds the real size, so the item starts
    // at one pixel.
    setWidth(1);
    setHeight(1);
}

TLightmapPaintedItem::~TLightmapPaintedItem() = default;

void TLightmapPaintedItem::setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pSession)
{
    if (pSession)
        setRenderSources(pSession->getWorldMapRenderProvider(), pSession->getWorldMapViewport());
    else
        setRenderSources(nullptr, nullptr);
}

void TLightmapPaintedItem::setRenderSources(
    std::shared_ptr<TWorldMapRenderProvider> pRenderProvider, std::shared_ptr<TWorldMapViewport> pViewport)
{
    m_pRenderProvider = std::move(pRenderProvider);
    m_pWorldMapViewport = std::move(pViewport);
}

void TLightmapPaintedItem::paint(QPainter* pPainter)
{
    // The local pointer keeps the map alive while it is turned into an image.
    const std::shared_ptr<TLightMap> pLightMap = m_pRenderProvider ? m_pRenderProvider->lightMap() : nullptr;
    if (!pLightMap)
        return;
    const QImage Image = pLightMap->toImage();
    if (int(width()) != Image.width() || int(height()) != Image.height()) {
        // Under the threaded render loop paint runs on the render thread, where the item must not be resized: the
        // size is applied on the GUI thread, and this frame draws what fits.
        m_PendingImageSize = Image.size();
        // The queued call finds the slot by its name, so renaming applyImageSize means changing
        // this string too.
        if (QThread::currentThread() == thread())
            applyImageSize();
        else
            QMetaObject::invokeMethod(this, "applyImageSize", Qt::QueuedConnection);
    }
    pPainter->drawImage(QPoint(0, 0), Image);
}

void TLightmapPaintedItem::applyImageSize()
{
    // An empty image leaves the item at its last size, so it can still be painted.
    if (m_PendingImageSize.isEmpty())
        return;
    if (int(width()) != m_PendingImageSize.width())
        setWidth(m_PendingImageSize.width());
    if (int(height()) != m_PendingImageSize.height())
        setHeight(m_PendingImageSize.height());
}

} // namespace zarno::worldmap
