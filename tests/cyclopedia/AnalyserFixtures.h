#pragma once

#include <QtGlobal>

#include <memory>

namespace zarno::appearances {
class TAppearancesManager;
}

namespace analyserfixtures {

// Object types of pricedAppearances() besides the standard file's coins (gold 200, platinum 201 and crystal 202,
// the last without a type of its own).
enum EPricedObject : quint16 {
    GoldCoin = 200,
    PlatinumCoin = 201,
    CrystalCoin = 202,
    // Bought by two gold-trading NPCs for 50 and 80 and by a third for 500 in another currency; sold for 60 and 90
    // (and 700 in that currency).
    LanternObject = 400,
    // Cumulative; bought for 20, sold for 30.
    ShardObject = 401,
    // No NPC trades it.
    UnpricedObject = 402,
    // Bought for 100, sold for 150.
    BellObject = 403,
    // 60 plain objects without prices, from this id on.
    FirstPlainObject = 500,
    PlainObjectCount = 60,
};

// The standard appearances plus the priced objects above, loaded.
std::shared_ptr<zarno::appearances::TAppearancesManager> pricedAppearances();

} // namespace analyserfixtures
