/*
 * Gives the tracked boss entry its copy, move and comparison behaviour around a look held by
 * unique pointer. Construction, copying and moving leave each entry involved with a look object,
 * which copying and comparing rely on when they dereference it unchecked.
 */
#include "bossbestiary/TBossTrackingEntry.h"

#include "bossbestiary/TOutfitQmlModel.h"

namespace zarno::bossbestiary {

TBossTrackingEntry::TBossTrackingEntry()
    : m_pOutfit(std::make_unique<zarno::gamewindow::TOutfitQmlModel>())
{
}

TBossTrackingEntry::TBossTrackingEntry(const TBossTrackingEntry& Other)
    : raceId(Other.raceId)
    , name(Other.name)
    , cooldownEnd(Other.cooldownEnd)
    , m_pOutfit(std::make_unique<zarno::gamewindow::TOutfitQmlModel>())
{
    m_pOutfit->assignFrom(*Other.m_pOutfit);
}

// A moved-from entry keeps a look of its own, so that outfit() stays valid.
TBossTrackingEntry::TBossTrackingEntry(TBossTrackingEntry&& Other) noexcept
    : raceId(Other.raceId)
    , name(std::move(Other.name))
    , cooldownEnd(Other.cooldownEnd)
    , m_pOutfit(std::move(Other.m_pOutfit))
{
    Other.m_pOutfit = std::make_unique<zarno::gamewindow::TOutfitQmlModel>();
}

TBossTrackingEntry& TBossTrackingEntry::operator=(const TBossTrackingEntry& Other)
{
    // Without this test, assigning an entry to itself would destroy its look before the values
    // were copied from it.
    if (this != &Other) {
        raceId = Other.raceId;
        name = Other.name;
        cooldownEnd = Other.cooldownEnd;
        // The old look is destroyed here, so a pointer obtained from outfit() before the
        // assignment must not be used afterwards.
        m_pOutfit = std::make_unique<zarno::gamewindow::TOutfitQmlModel>();
        m_pOutfit->assignFrom(*Other.m_pOutfit);
    }
    return *this;
}

TBossTrackingEntry& TBossTrackingEntry::operator=(TBossTrackingEntry&& Other) noexcept
{
    if (this != &Other) {
        raceId = Other.raceId;
        name = std::move(Other.name);
        cooldownEnd = Other.cooldownEnd;
        // Swapping leaves both entries with a look and allocates nothing; the source receives this
        // entry's former one.
        std::swap(m_pOutfit, Other.m_pOutfit);
    }
    return *this;
}

// Defaulted here, where the look's type is complete, because the unique pointer needs that to
// delete it; the header only declares the type.
TBossTrackingEntry::~TBossTrackingEntry() = default;

bool TBossTrackingEntry::operator==(const TBossTrackingEntry& Other) const
{
    // The plain fields are compared first, so the looks are read only when these agree.
    if (raceId != Other.raceId || name != Other.name || cooldownEnd != Other.cooldownEnd) {
        return false;
    }
    auto& Look = *m_pOutfit;
    auto& OtherLook = *Other.m_pOutfit;
    const auto* pColors = Look.colors();
    const auto* pOtherColors = OtherLook.colors();
    return Look.outfitID() == OtherLook.outfitID() && Look.firstAddOn() == OtherLook.firstAddOn()
        && Look.secondAddOn() == OtherLook.secondAddOn() && Look.isObjectOutfit() == OtherLook.isObjectOutfit()
        && pColors->headColorIndex() == pOtherColors->headColorIndex()
        && pColors->torsoColorIndex() == pOtherColors->torsoColorIndex()
        && pColors->legsColorIndex() == pOtherColors->legsColorIndex()
        && pColors->detailColorIndex() == pOtherColors->detailColorIndex();
}

} // namespace zarno::bossbestiary
