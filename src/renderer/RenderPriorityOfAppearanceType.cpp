#include "renderer/RenderPriorityOfAppearanceType.h"

#include "appearances/TAppearanceType.h"

namespace zarno::worldmap {

int renderPriorityOfAppearanceType(const zarno::appearances::TAppearanceType& Type, bool IsCreature)
{
    using zarno::appearances::EAppearanceKind;
    if (Type.kind == EAppearanceKind::EFFECT)
        return Type.topEffect ? 1 : 2;
    if (Type.kind == EAppearanceKind::MISSILE)
        return 0;
    if (Type.top)
        return 3;
    if (IsCreature)
        return 4;
    if (Type.bottom)
        return 7;
    if (Type.clip)
        return 8;
    if (Type.hasBank)
        return 9;
    if (Type.lyingObject)
        return 5;
    return 6;
}

} // namespace zarno::worldmap
