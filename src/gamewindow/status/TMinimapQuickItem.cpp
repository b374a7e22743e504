/*
 * Draws the minimap as one textured node per visible tile image, all under a transform node that
 * carries the visible area's matrix. setProviders supplies the data and requests a repaint; each
 * updatePaintNode then builds a fresh transform node, attaches cached image nodes to it and
 * discards those no longer shown. A QImage gets a new cache key when its pixels change, so an
 * altered tile gets a new node. Hovering only tells the cursor controller that the region was
 * entered or left.
 */
#include "gamewindow/status/TMinimapQuickItem.h"

#include "config/QtRenderer.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "minimap/TMinimapRenderProvider.h"
#include "minimap/TMinimapTileImage.h"
#include "minimap/TMinimapVisibleArea.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTransformNode>

#include <vector>

namespace zarno::minimap {

namespace {

constexpr int MinimapTileImageSide = 256;

} // namespace

TMinimapQuickItem::TMinimapQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
    setAcceptHoverEvents(true);
    // Without this flag the scene graph would not call updatePaintNode for the item.
    setFlag(QQuickItem::ItemHasContents, true);
    setTransformOrigin(QQuickItem::TopLeft);
}

TMinimapQuickItem::~TMinimapQuickItem()
{
    // Cached nodes outside the scene graph's tree are ours; those in it went with the tree already.
    clearImageNodeCache();
}

void TMinimapQuickItem::setProviders(
    std::shared_ptr<TMinimapRenderProvider> pRenderProvider, std::shared_ptr<TMinimapVisibleArea> pVisibleArea)
{
    m_pRenderProvider = std::move(pRenderProvider);
    m_pVisibleArea = std::move(pVisibleArea);
    m_SoftwareRendered
        = zarno::config::activeRenderer == static_cast<int32_t>(zarno::config::EQtRenderer::SoftwareSceneGraph);
    update();
}

QSGNode* TMinimapQuickItem::updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData*)
{
    if (pOldNode != nullptr) {
        // The cached image nodes must survive: detach them before the transform node goes.
        while (QSGNode* pChild = pOldNode->firstChild()) {
            pOldNode->removeChildNode(pChild);
        }
        delete pOldNode;
    }
    // A null result leaves the item without a node; the image nodes detached above stay in the
    // cache for a later frame.
    if (!m_pVisibleArea || !m_pRenderProvider || window() == nullptr) {
        return nullptr;
    }
    auto* pTransformNode = new QSGTransformNode();
    pTransformNode->setMatrix(m_pVisibleArea->getTransformationMatrix());
    pTransformNode->setFlag(QSGNode::OwnedByParent, true);
    if (m_SoftwareRendered) {
        // Pre-scaled images fit one zoom only, so a new scale empties the cache before the tiles
        // are looked up. Otherwise nodes made for the old scale would be found by the same key and
        // reused.
        const double Scale = m_pVisibleArea->getScaleFactor();
        if (Scale != m_ScaleFactor) {
            m_ScaleFactor = Scale;
            clearImageNodeCache();
        }
    }
    for (const TMinimapTileImage& TileImage : m_pRenderProvider->getVisibleTileImages()) {
        const qint64 Key = TileImage.image.cacheKey();
        auto Found = m_ImageNodes.find(Key);
        if (Found == m_ImageNodes.end()) {
            Found = m_ImageNodes.emplace(Key, createImageNode(TileImage)).first;
        }
        // Two tiles never share an image, but a node can only hang in one place.
        if (Found->second->parent() == nullptr) {
            pTransformNode->appendChildNode(Found->second);
        }
    }
    // A node without a parent was not among this frame's tiles, so it is deleted and the cache
    // keeps only what is shown. erase returns the next entry, which keeps the loop valid.
    for (auto Entry = m_ImageNodes.begin(); Entry != m_ImageNodes.end();) {
        if (Entry->second->parent() == nullptr) {
            delete Entry->second;
            Entry = m_ImageNodes.erase(Entry);
        } else {
            ++Entry;
        }
    }
    return pTransformNode;
}

QSGNode* TMinimapQuickItem::createImageNode(const TMinimapTileImage& TileImage)
{
    QSGImageNode* pNode = window()->createImageNode();
    // The rectangle stays 256 units wide whatever the texture's size: at scale 0.5 the software
    // path turns a 256-pixel image into a 128-pixel texture on the same rectangle.
    pNode->setRect(QRectF(TileImage.origin.x, TileImage.origin.y, MinimapTileImageSide, MinimapTileImageSide));
    QImage Image = TileImage.image;
    if (m_SoftwareRendered) {
        // The software renderer scales without filtering choices of its own; a pre-scaled image keeps fields sharp.
        Image = Image.scaled(qRound(Image.width() * m_ScaleFactor), qRound(Image.height() * m_ScaleFactor),
            Qt::KeepAspectRatio, Qt::FastTransformation);
    }
    pNode->setTexture(window()->createTextureFromImage(Image));
    // The node deletes its texture, so dropping a node from the cache frees both.
    pNode->setOwnsTexture(true);
    pNode->setFiltering(QSGTexture::Nearest);
    pNode->setFlag(QSGNode::OwnedByParent, false);
    return pNode;
}

void TMinimapQuickItem::clearImageNodeCache()
{
    for (auto& Entry : m_ImageNodes) {
        if (Entry.second->parent() != nullptr) {
            Entry.second->parent()->removeChildNode(Entry.second);
        }
        delete Entry.second;
    }
    m_ImageNodes.clear();
}

void TMinimapQuickItem::hoverEnterEvent(QHoverEvent* pEvent)
{
    QQuickItem::hoverEnterEvent(pEvent);
    if (const auto pCursor = zarno::gamewindow::TMouseCursorController::instance()) {
        pCursor->onEnterRegion(zarno::gamewindow::TMouseCursorController::Minimap);
    }
}

void TMinimapQuickItem::hoverLeaveEvent(QHoverEvent* pEvent)
{
    QQuickItem::hoverLeaveEvent(pEvent);
    if (const auto pCursor = zarno::gamewindow::TMouseCursorController::instance()) {
        pCursor->onExitRegion(zarno::gamewindow::TMouseCursorController::Minimap);
    }
}

} // namespace zarno::minimap
