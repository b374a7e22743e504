/*
 * Compares the five flags first and the icon vectors last; the same further icons in another order
 * count as different.
 */
#include "worldmap/TCreatureIcons.h"

namespace zarno::worldmap {

bool creatureIconsEqual(const TCreatureIcons& First, const TCreatureIcons& Second)
{
    return First.summon == Second.summon && First.speech == Second.speech && First.guild == Second.guild
        && First.party == Second.party && First.playerKiller == Second.playerKiller
        && First.furtherIcons == Second.furtherIcons;
}

} // namespace zarno::worldmap
