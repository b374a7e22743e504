#pragma once

#include "skillwheel/TInventoryGem.h"

#include <array>
#include <cstdint>
#include <optional>

namespace skillwheel::gems {

// The four vessels of a wheel: slot q holds the gem of affinity q, or nothing.
class TGemSlots
{
public:
    // Replaces the gem in the slot of its affinity; an affinity outside 0..3 stores nothing.
    void socketGem(const TInventoryGem& Gem);
    void unsocketGem(int32_t Affinity);
    bool isGemSocketed(uint8_t GemId) const;
    std::optional<uint8_t> getSocketedGemId(int32_t Affinity) const;
    std::optional<TInventoryGem> getSlot(int32_t Affinity) const;

    bool operator==(const TGemSlots& Other) const { return m_Slots == Other.m_Slots; }
    bool operator!=(const TGemSlots& Other) const { return !(*this == Other); }

private:
    std::array<std::optional<TInventoryGem>, 4> m_Slots;
};

} // namespace skillwheel::gems
