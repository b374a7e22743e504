/*
 * Turns the stored numerical effects into plain text, colour and progress entries, grouped by
 * field. The effect storage names the fields with effects on the volume's floors, the map storage
 * serves to drop hidden ones, and each remaining field gets its entries. Both storages are shared
 * and must be set, since they are used unchecked.
 */
#include "worldmap/overlays/TNumericalEffectRenderProvider.h"

#include "effects/TEffectStorage.h"
#include "effects/TNumericalEffect.h"
#include "shared/geometry/TWorldMapCuboid.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/WorldMapVisibility.h"

#include <iterator>

namespace zarno::effects {

TNumericalEffectRenderProvider::TNumericalEffectRenderProvider(const std::shared_ptr<TEffectStorage>& pEffectStorage,
    const std::shared_ptr<zarno::worldmap::TWorldMapStorage>& pWorldMapStorage)
    : m_pEffectStorage(pEffectStorage)
    , m_pWorldMapStorage(pWorldMapStorage)
{
}

std::vector<TNumericEffectItem> TNumericalEffectRenderProvider::numericalEffectsAt(
    const zarno::worldmap::TWorldMapCoordinate& Coordinate) const
{
    const auto Begin = m_pEffectStorage->getNumericalEffectsBegin(Coordinate);
    const auto End = m_pEffectStorage->getNumericalEffectsEnd(Coordinate);
    std::vector<TNumericEffectItem> Entries;
    // Begin and End must come from the same field's range; a field without effects gives an empty
    // list.
    Entries.reserve(static_cast<std::size_t>(std::distance(Begin, End)));
    for (auto It = Begin; It != End; ++It) {
        const TNumericalEffect& Effect = **It;
        // The progress is copied as it stands now, so a caller must ask again to see the number
        // move on.
        Entries.push_back({ QString::number(Effect.getValue()), Effect.getColor(), Effect.getProgress() });
    }
    return Entries;
}

std::vector<TNumericalEffectFieldEntries> TNumericalEffectRenderProvider::visibleNumericalEffects(
    const zarno::worldmap::TWorldMapCuboid& RenderVolume, qint32 CurrentFloor) const
{
    const qint32 TopFloor = RenderVolume.highestTopLeftCoordinate.z;
    // Counting starts at the top floor: top floor 2 with an extent of 3 covers floors 2, 3 and 4.
    const qint32 LastFloor = TopFloor + RenderVolume.extent.z - 1;
    std::vector<TNumericalEffectFieldEntries> Fields;
    for (const auto& Coordinate : m_pEffectStorage->getNumericalEffectCoordinates(TopFloor, LastFloor)) {
        // The floor comparison comes first, so fields on the current floor skip the visibility
        // test.
        if (Coordinate.z != CurrentFloor
            && !zarno::worldmap::isVisibleFromTopFloor(*m_pWorldMapStorage, Coordinate, TopFloor)) {
            continue;
        }
        Fields.push_back({ Coordinate, numericalEffectsAt(Coordinate) });
    }
    return Fields;
}

} // namespace zarno::effects
