/*
 * Passes the storage's tiles through the visible area's test on each call and keeps nothing
 * between calls; a null storage or visible area gives an empty list.
 */
#include "minimap/TMinimapRenderProvider.h"

#include "minimap/TMinimapTileStorage.h"
#include "minimap/TMinimapVisibleArea.h"

namespace zarno::minimap {

TMinimapRenderProvider::TMinimapRenderProvider(
    std::shared_ptr<TMinimapVisibleArea> pVisibleArea, std::shared_ptr<TMinimapTileStorage> pTileStorage)
    : m_pTileStorage(std::move(pTileStorage))
    , m_pVisibleArea(std::move(pVisibleArea))
{
}

TMinimapRenderProvider::~TMinimapRenderProvider() = default;

std::vector<TMinimapTileImage> TMinimapRenderProvider::getVisibleTileImages() const
{
    std::vector<TMinimapTileImage> Images;
    if (!m_pTileStorage || !m_pVisibleArea) {
        return Images;
    }
    for (const auto& [Origin, pTile] : m_pTileStorage->getTiles()) {
        if (pTile && m_pVisibleArea->isMinimapTileVisible(*pTile)) {
            // The QImage shares its pixels with the tile until the tile is next written, so this
            // copies no pixel data.
            Images.push_back({ Origin, pTile->getColorImage() });
        }
    }
    return Images;
}

} // namespace zarno::minimap
