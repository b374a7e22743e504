#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"

#include <QImage>

namespace zarno::minimap {

// One tile the sidebar minimap draws: its top-left field and its colour image.
struct TMinimapTileImage
{
    zarno::worldmap::TWorldMapCoordinate origin;
    QImage image;
};

} // namespace zarno::minimap
