#pragma once

#include <QtGlobal>

namespace zarno::input {

// The tabs of the cyclopedia by the number the open-cyclopedia action carries. Every part that opens the cyclopedia
// and the cyclopedia itself read the numbers from here, so that both sides agree on them.
enum class ECyclopediaTab : qint32 {
    Items = 0,
    Bestiary = 1,
    CharacterInformation = 2,
    Charms = 3,
    Map = 4,
    Houses = 5,
    Bosstiary = 6,
    BossSlots = 7,
};

} // namespace zarno::input
