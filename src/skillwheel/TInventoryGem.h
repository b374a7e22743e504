#pragma once

#include <cstdint>
#include <optional>

namespace skillwheel::gems {

// One gem of the character's gem inventory; a socketed gem is a copy of one. Its quality follows from the
// modifiers it carries: the first basic modifier always, the other two when present.
struct TInventoryGem
{
    uint8_t gemId = 0;
    bool isLocked = false;
    // The quarter of the wheel the gem belongs to, 0 to 3.
    int32_t affinity = 0;
    int32_t firstBasicModifier = 0;
    std::optional<int32_t> secondBasicModifier;
    std::optional<int32_t> supremeModifier;

    bool hasSecondBasicModifier() const { return secondBasicModifier.has_value(); }
    bool hasSupremeModifier() const { return supremeModifier.has_value(); }

    bool operator==(const TInventoryGem& Other) const
    {
        return gemId == Other.gemId && isLocked == Other.isLocked && affinity == Other.affinity
            && firstBasicModifier == Other.firstBasicModifier && secondBasicModifier == Other.secondBasicModifier
            && supremeModifier == Other.supremeModifier;
    }
    bool operator!=(const TInventoryGem& Other) const { return !(*this == Other); }
};

} // namespace skillwheel::gems
