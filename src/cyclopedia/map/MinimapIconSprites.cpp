/*
 * Chooses the sprite sheet and symbol for a map item and finds out how large that symbol is.
 * minimapIconSpriteOf picks by the variant's alternative, and its result is what minimapIconSide
 * takes to look up the sheet.
 */
#include "cyclopedia/map/MinimapIconSprites.h"

#include "sprites/TResourceSpritesManager.h"

#include <stdexcept>

namespace zarno::minimap {

namespace {

// Resource sprite kinds of the large map's icons.
constexpr int MARKER_ICONS = 2;
constexpr int NPC_ICON = 3;
constexpr int PASSAGE_ICON = 4;
constexpr int SELECTED_PASSAGE_ICON = 5;
constexpr int VIEWPOINT_ICON = 6;
constexpr int RAID_ICON = 7;
constexpr int PLAYER_ICON = 8;
// Like the marker sheet, this one is used with a varying symbol index; kinds 3 to 8 are used with
// symbol 0.
constexpr int HOUSE_ICONS = 9;

} // namespace

TMinimapIconSprite minimapIconSpriteOf(const zarno::worldmap::TGenericWorldMapAreaData& Item)
{
    using namespace zarno::worldmap;
    if (std::holds_alternative<TNPCMarkerWorldMapAreaData>(Item)) {
        return { NPC_ICON, 0 };
    }
    if (const auto* pMarker = std::get_if<TMinimapMarkerWorldMapAreaData>(&Item)) {
        // The marker's icon number is directly the symbol index: icon 5 gives kind 2, symbol 5.
        return { MARKER_ICONS, pMarker->m_Icon };
    }
    if (const auto* pPassage = std::get_if<TPassageMapAreaData>(&Item)) {
        return { pPassage->m_Flag ? SELECTED_PASSAGE_ICON : PASSAGE_ICON, 0 };
    }
    if (std::holds_alternative<TViewpointMapAreaData>(Item)) {
        return { VIEWPOINT_ICON, 0 };
    }
    if (std::holds_alternative<TActiveRaidMapAreaData>(Item)) {
        return { RAID_ICON, 0 };
    }
    if (std::holds_alternative<TPlayerPositionMapAreaData>(Item)) {
        return { PLAYER_ICON, 0 };
    }
    if (const auto* pHouse = std::get_if<THouseMarkerWorldMapAreaData>(&Item)) {
        return { HOUSE_ICONS, pHouse->m_HouseState };
    }
    // Any other alternative has no icon; the default kind -1 makes minimapIconSide return 0.
    return {};
}

int minimapIconSide(const zarno::sprites::TResourceSpritesManager* pSprites, const TMinimapIconSprite& Icon)
{
    if (pSprites == nullptr || Icon.m_Kind < 0) {
        return 0;
    }
    // An unknown kind makes the lookup throw; it is turned into side 0, the same answer as for an
    // item without an icon.
    try {
        return pSprites->entry(Icon.m_Kind).frameSize.height();
    } catch (const std::out_of_range&) {
        return 0;
    }
}

} // namespace zarno::minimap
