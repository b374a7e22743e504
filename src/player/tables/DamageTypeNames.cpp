/*
 * Maps a damage type number to a text id by array position and translates it at each call.
 */
#include "player/tables/DamageTypeNames.h"

#include <QCoreApplication>

#include <iterator>

namespace zarno::game {

QString damageTypeName(int DamageType)
{
    // clang-format off
    static const char* const NAME_IDS[] = {
        "damagetype_physical", "damagetype_fire", "damagetype_earth", "damagetype_energy", "damagetype_ice",
        "damagetype_holy", "damagetype_death", "damagetype_healing", "damagetype_drowning", "damagetype_lifeleech",
        "damagetype_manadrain", "damagetype_agony",
    };
    // clang-format on
    const bool Named = DamageType >= 1 && DamageType < static_cast<int>(std::size(NAME_IDS));
    // Numbers 1 to 11 pick their own entry; -3 or 12 would lie outside the array and fall back to
    // entry 0.
    return qtTrId(NAME_IDS[Named ? DamageType : 0]);
}

} // namespace zarno::game
