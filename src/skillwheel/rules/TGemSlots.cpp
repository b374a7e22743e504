/*
 * Holds gems in an array indexed by affinity, so socketing a second gem of the same affinity
 * replaces the first, and calls with an affinity outside the array change nothing or return
 * nothing.
 */
#include "skillwheel/rules/TGemSlots.h"

namespace skillwheel::gems {

namespace {

bool isAffinity(int32_t Affinity)
{
    return Affinity >= 0 && Affinity < 4;
}

} // namespace

void TGemSlots::socketGem(const TInventoryGem& Gem)
{
    if (isAffinity(Gem.affinity)) {
        m_Slots[Gem.affinity] = Gem;
    }
}

void TGemSlots::unsocketGem(int32_t Affinity)
{
    if (isAffinity(Affinity)) {
        m_Slots[Affinity].reset();
    }
}

bool TGemSlots::isGemSocketed(uint8_t GemId) const
{
    for (const auto& Slot : m_Slots) {
        if (Slot && Slot->gemId == GemId) {
            return true;
        }
    }
    return false;
}

std::optional<uint8_t> TGemSlots::getSocketedGemId(int32_t Affinity) const
{
    // An empty result covers both an invalid affinity and an empty slot, so callers cannot tell
    // them apart.
    const auto Gem = getSlot(Affinity);
    if (!Gem) {
        return std::nullopt;
    }
    return Gem->gemId;
}

std::optional<TInventoryGem> TGemSlots::getSlot(int32_t Affinity) const
{
    if (!isAffinity(Affinity)) {
        return std::nullopt;
    }
    return m_Slots[Affinity];
}

} // namespace skillwheel::gems
