#pragma once

#include "effects/TNumericalEffectFieldEntries.h"

#include <QtGlobal>

#include <memory>
#include <vector>

namespace zarno::worldmap {
class TWorldMapCoordinate;
class TWorldMapCuboid;
class TWorldMapStorage;
} // namespace zarno::worldmap

namespace zarno::effects {

class TEffectStorage;

// Collects the numbers that the overlay shows, grouped by field, for the fields that can be seen.
class TNumericalEffectRenderProvider
{
public:
    TNumericalEffectRenderProvider(const std::shared_ptr<TEffectStorage>& pEffectStorage,
        const std::shared_ptr<zarno::worldmap::TWorldMapStorage>& pWorldMapStorage);

    std::vector<TNumericEffectItem> numericalEffectsAt(
        const zarno::worldmap::TWorldMapCoordinate& Coordinate) const;
    // Fields on the current floor always count; fields on other floors of the volume only when nothing above hides
    // them from the volume's top floor.
    std::vector<TNumericalEffectFieldEntries> visibleNumericalEffects(
        const zarno::worldmap::TWorldMapCuboid& RenderVolume, qint32 CurrentFloor) const;

private:
    std::shared_ptr<TEffectStorage> m_pEffectStorage;
    std::shared_ptr<zarno::worldmap::TWorldMapStorage> m_pWorldMapStorage;
};

} // namespace zarno::effects
