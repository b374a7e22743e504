#pragma once

#include "worldmap/TGenericWorldMapAreaData.h"

#include <QRect>

namespace zarno::sprites {
class TResourceSpritesManager;
}

namespace zarno::minimap {

// Which resource sheet (its kind in the resource sprite manager) and which symbol of it shows a map item as an
// icon; kind -1 for items without an icon. Sheets hold square symbols side by side, as high as the sheet.
struct TMinimapIconSprite
{
    int m_Kind = -1;
    int m_Symbol = 0;
};

TMinimapIconSprite minimapIconSpriteOf(const zarno::worldmap::TGenericWorldMapAreaData& Item);
// The side of the icon's square: the sheet's height, 0 when the sheet is unknown.
int minimapIconSide(const zarno::sprites::TResourceSpritesManager* pSprites, const TMinimapIconSprite& Icon);

} // namespace zarno::minimap
