#pragma once

#include <QtGlobal>

namespace zarno::appearances {

enum class ELiquidType : quint8 {
    EMPTY = 0,
    WATER = 1,
    WINE = 2,
    BEER = 3,
    MUD = 4,
    BLOOD = 5,
    SLIME = 6,
    OIL = 7,
    URINE = 8,
    MILK = 9,
    MANAFLUID = 10,
    LIFEFLUID = 11,
    LEMONADE = 12,
    RUM = 13,
    FRUIT_JUICE = 14,
    COCONUT_MILK = 15,
    MEAD = 16,
    TEA = 17,
    INK = 18,
};

} // namespace zarno::appearances
