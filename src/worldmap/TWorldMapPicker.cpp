/*
 * Turns a world pixel into the field, objects or creature under it. For a pick, the pixel is
 * projected onto the floors of the render volume, the first stored field with a lookable ground or
 * bottom wins, and the objects are then read from that one field. The creature search takes
 * another path: it scans the player's area and compares the pixel with the square each creature is
 * drawn in. Nothing is kept between calls, so a result reflects the storage, volume and viewport
 * of that moment.
 */
#include "worldmap/TWorldMapPicker.h"

#include "creatures/TCreature.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "shared/geometry/TWorldMapCuboid.h"
#include "worldmap/TRenderVolumeProvider.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapRenderProvider.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"

namespace zarno::worldmap {

namespace {

// Without an instance the position stays 0, which is also a real stack position, so callers have
// to test the instance first.
TWorldMapPicker::TObjectReference pickerReferenceOf(const TWorldMapField::TPositionedInstance& Positioned)
{
    TWorldMapPicker::TObjectReference Reference;
    if (Positioned.second) {
        Reference.stackPosition = Positioned.first;
        Reference.instance = Positioned.second;
    }
    return Reference;
}

} // namespace

TWorldMapPicker::TWorldMapPicker(std::shared_ptr<zarno::renderer::TRenderVolumeProvider> pRenderVolumeProvider,
    std::shared_ptr<TWorldMapRenderProvider> pRenderProvider, std::shared_ptr<TWorldMapStorage> pStorage)
    : m_pRenderVolumeProvider(std::move(pRenderVolumeProvider))
    , m_pRenderProvider(std::move(pRenderProvider))
    , m_pStorage(std::move(pStorage))
{
}

TWorldMapPicker::~TWorldMapPicker() = default;

TWorldMapPicker::TFieldPick TWorldMapPicker::lookableFieldAt(int PixelX, int PixelY) const
{
    return firstLookableField(candidateCoordinates(PixelX, PixelY));
}

TWorldMapPicker::TFieldPick TWorldMapPicker::firstLookableField(
    const std::vector<TWorldMapCoordinate>& Candidates) const
{
    TFieldPick Pick;
    if (!m_pStorage)
        return Pick;
    // The caller's order decides: candidateCoordinates starts at the smallest z, so a field on a
    // higher floor wins over the one it is drawn over.
    for (const TWorldMapCoordinate& Candidate : Candidates) {
        auto pField = m_pStorage->field(Candidate);
        if (pField && pField->hasLookableGroundOrBottom()) {
            Pick.found = true;
            Pick.coordinate = Candidate;
            Pick.field = std::move(pField);
            break;
        }
    }
    return Pick;
}

std::vector<TWorldMapCoordinate> TWorldMapPicker::candidateCoordinates(int PixelX, int PixelY) const
{
    std::vector<TWorldMapCoordinate> Candidates;
    if (!m_pRenderVolumeProvider)
        return Candidates;
    const TWorldMapCuboid Volume = m_pRenderVolumeProvider->volume();
    const qint32 TopFloor = Volume.highestTopLeftCoordinate.z;
    // A top floor of 5 with an extent of 3 gives floors 5, 6 and 7.
    for (qint32 Floor = TopFloor; Floor < TopFloor + Volume.extent.z; ++Floor)
        Candidates.push_back(coordinateOnFloor(PixelX, PixelY, Floor));
    return Candidates;
}

// Pixel (3300, 1700) is field (96, 46) on floor 7, from 3076 / 32 and 1476 / 32, and field (97,
// 47) on floor 6.
TWorldMapCoordinate TWorldMapPicker::coordinateOnFloor(int PixelX, int PixelY, int Floor) const
{
    // Every floor is drawn one field up and left of the one below it; the division truncates toward zero.
    return TWorldMapCoordinate((PixelX - 32 * Floor) / 32, (PixelY - 32 * Floor) / 32, Floor);
}

TWorldMapPicker::TPickResult TWorldMapPicker::pick(int PixelX, int PixelY) const
{
    TPickResult Result;
    const TFieldPick Field = lookableFieldAt(PixelX, PixelY);
    if (!Field.found)
        return Result;
    Result.found = true;
    Result.coordinate = Field.coordinate;
    // The provider needs no null check here: without one there are no candidates, and the pick has
    // already returned as not found.
    const auto pViewport = m_pRenderVolumeProvider->viewport();
    // With no viewport the picked field's own floor stands in.
    const qint32 PlayerFloor = pViewport ? pViewport->centerCoordinate().z : Field.coordinate.z;
    Result.playerFloorCoordinate = coordinateOnFloor(PixelX, PixelY, PlayerFloor);
    Result.lightness = m_pRenderProvider ? m_pRenderProvider->lightnessAt(Result.playerFloorCoordinate) : 255;
    const TWorldMapField& Picked = *Field.field;
    Result.walkability = Picked.walkability();
    Result.useObject = pickerReferenceOf(Picked.topUseAppearanceInstance());
    Result.lookObject = pickerReferenceOf(Picked.topLookAppearanceInstance());
    Result.moveObject = pickerReferenceOf(Picked.topMovableAppearanceInstance());
    Result.multiUseObject = pickerReferenceOf(Picked.topMultiUseAppearanceInstance());
    Result.corpseContainer = pickerReferenceOf(Picked.topCorpseContainer());
    if (auto pCreature = Picked.topCreatureInstance()) {
        // The position has to be read before the next line moves pCreature away.
        Result.creature.stackPosition = Picked.stackPositionOf(pCreature);
        Result.creature.instance = std::move(pCreature);
    }
    return Result;
}

std::shared_ptr<zarno::appearances::TCreaturePlaceholderAppearanceInstance> TWorldMapPicker::creatureInstanceAt(
    const QPoint& Pixel) const
{
    const auto pViewport = m_pRenderVolumeProvider ? m_pRenderVolumeProvider->viewport() : nullptr;
    if (!pViewport || !m_pStorage)
        return nullptr;
    const TWorldMapCuboid Area = pViewport->playerArea();
    const qint32 Floor = Area.highestTopLeftCoordinate.z;
    // Taking off the floor's drawing shift puts the pixel into the same units as the creature's
    // subfield position.
    const QPoint OnFloor(Pixel.x() - 32 * Floor, Pixel.y() - 32 * Floor);
    for (const auto& Entry : m_pStorage->fieldsInCuboid(Area)) {
        if (!Entry.second)
            continue;
        auto pInstance = std::dynamic_pointer_cast<zarno::appearances::TCreaturePlaceholderAppearanceInstance>(
            Entry.second->topCreatureInstance());
        const auto pCreature = pInstance ? pInstance->creature() : nullptr;
        if (!pCreature)
            continue;
        // A walking creature is found where it is drawn, not on the field it is registered on.
        const auto Sprite = pCreature->getSpriteSubfieldPosition();
        // Both ends count, so a sprite at x 100 is hit from 100 to 131. Where two squares overlap,
        // the first field in storage order wins.
        if (OnFloor.x() >= Sprite.x && OnFloor.x() <= Sprite.x + 31 && OnFloor.y() >= Sprite.y
            && OnFloor.y() <= Sprite.y + 31)
            return pInstance;
    }
    return nullptr;
}

} // namespace zarno::worldmap
