#pragma once

#include "minimap/TMinimapTileImage.h"

#include <memory>
#include <vector>

namespace zarno::minimap {

class TMinimapTileStorage;
class TMinimapVisibleArea;

// The colour images of the held tiles that the sidebar minimap's visible area touches.
class TMinimapRenderProvider
{
public:
    TMinimapRenderProvider(
        std::shared_ptr<TMinimapVisibleArea> pVisibleArea, std::shared_ptr<TMinimapTileStorage> pTileStorage);
    virtual ~TMinimapRenderProvider();
    // In the tile storage's order: x, then y, then z.
    virtual std::vector<TMinimapTileImage> getVisibleTileImages() const;

private:
    std::shared_ptr<TMinimapTileStorage> m_pTileStorage;
    std::shared_ptr<TMinimapVisibleArea> m_pVisibleArea;
};

} // namespace zarno::minimap
