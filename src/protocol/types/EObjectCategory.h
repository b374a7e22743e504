#pragma once

#include <QtGlobal>

namespace zarno::appearances {

// The market category of an object type. 1 to 25 are the categories of the appearances file; the others are
// groupings of the client and the server. 26 and 27 are not categories.
enum class EObjectCategory : qint32 {
    NONE = 0,
    ARMORS = 1,
    AMULETS = 2,
    BOOTS = 3,
    CONTAINERS = 4,
    DECORATION = 5,
    FOOD = 6,
    HELMETS_HATS = 7,
    LEGS = 8,
    OTHERS = 9,
    POTIONS = 10,
    RINGS = 11,
    RUNES = 12,
    SHIELDS = 13,
    TOOLS = 14,
    VALUABLES = 15,
    AMMUNITION = 16,
    AXES = 17,
    CLUBS = 18,
    DISTANCE_WEAPONS = 19,
    SWORDS = 20,
    WANDS_RODS = 21,
    PREMIUM_SCROLLS = 22,
    ZARNO_COINS = 23,
    CREATURE_PRODUCTS = 24,
    QUIVER = 25,
    UNSORTED = 28,
    ALL_WEAPONS = 29,
    GOLD = 30,
    DEFAULT = 31,
    // Every category, in filters.
    ALL = 255,
};

} // namespace zarno::appearances
