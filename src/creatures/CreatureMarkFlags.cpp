/*
 * Hands out one shared, writable set of flags, created on first use.
 */
#include "creatures/CreatureMarkFlags.h"

namespace zarno::creatures {

TCreatureMarkFlags& creatureMarkFlags()
{
    static TCreatureMarkFlags Flags;
    return Flags;
}

} // namespace zarno::creatures
