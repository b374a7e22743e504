#pragma once

namespace zarno::appearances {
class TAppearanceType;
}

namespace zarno::worldmap {

// The draw order of a type within a floor (0 missiles … 9 ground); the sprite record turns it into a render
// class and a layer. The first rule that matches decides: kind, then top, creature, bottom, clip, ground, lying.
int renderPriorityOfAppearanceType(const zarno::appearances::TAppearanceType& Type, bool IsCreature);

} // namespace zarno::worldmap
