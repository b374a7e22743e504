/*
 * Decides whether a field is covered from above by walking the stored fields on the floors over it
 * and asking each whether it carries a bank.
 */
#include "worldmap/WorldMapVisibility.h"

#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/TAppearanceType.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"

#include <algorithm>

namespace zarno::worldmap {

bool fieldHidesWhatLiesBelow(const TWorldMapField& Field)
{
    // One bank anywhere in the stack is enough; null entries are skipped.
    const auto& Instances = Field.appearanceInstances();
    return std::any_of(Instances.begin(), Instances.end(), [](const TWorldMapField::TInstancePointer& pInstance) {
        return pInstance && pInstance->appearanceType().hasBank;
    });
}

bool isVisibleFromTopFloor(const TWorldMapStorage& Storage, const TWorldMapCoordinate& Coordinate, qint32 TopFloor)
{
    // Floor numbers fall going up: from (100, 100, 7) with top floor 5 this checks (101, 101, 6),
    // then (102, 102, 5). A floor without a stored field hides nothing.
    for (qint32 Floor = Coordinate.z - 1; Floor >= TopFloor; --Floor) {
        const qint32 Shift = Coordinate.z - Floor;
        const auto pField = Storage.field(TWorldMapCoordinate(Coordinate.x + Shift, Coordinate.y + Shift, Floor));
        if (pField && fieldHidesWhatLiesBelow(*pField)) {
            return false;
        }
    }
    return true;
}

} // namespace zarno::worldmap
