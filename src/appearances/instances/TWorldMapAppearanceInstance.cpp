/*
 * Describes an instance on a map field as one draw command and appends it to the caller's list.
 */
#include "appearances/instances/TWorldMapAppearanceInstance.h"

#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"

namespace zarno::appearances {

void TWorldMapAppearanceInstance::appendSpriteDrawInfos(const zarno::worldmap::TWorldMapCoordinate& Position,
    std::vector<zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo>& DrawInfos) const
{
    zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo Info;
    // Stored as a pointer, so the appearance type must outlive the command.
    Info.appearanceType = &appearanceType();
    Info.spriteInfo = currentSpriteInfo();
    Info.position = Position;
    Info.displacement = displacement();
    Info.movementOffset = movementOffset();
    // The object itself has order 0; a podium adds its occupants with 1 and 2.
    Info.drawOrder = 0;
    Info.isOutfit = isOutfit();
    DrawInfos.push_back(std::move(Info));
}

} // namespace zarno::appearances
