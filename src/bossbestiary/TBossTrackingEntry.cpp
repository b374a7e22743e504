#include "bossbestiary/TBossTrackingEntry.h"

#include "gamewindow/outfits/TOutfitQmlModel.h"

namespace zarno::bossbestiary {

TBossTrackingEntry::TBossTrackingEntry()
    : m_pOutfit(std::make_unique<zarno::gamewindow::TOutfitQmlModel>())
{
}

TBossTrackingEntry::TBossTrackingEntry(const TBossTrackingEntry& Other)
    : raceID(Other.raceID)
    , name(Other.name)
    , cooldownEnd(Other.cooldownEnd)
    , m_pOutfit(std::make_unique<zarno::gamewindow::TOutfitQmlModel>())
{
    m_pOutfit->assignFrom(*Other.m_pOutfit);
}

// A moved-from entry keeps a look of its own, so that outfit() stays valid.
TBossTrackingEntry::TBossTrackingEntry(TBossTrackingEntry&& Other) noexcept
    : raceID(Other.raceID)
    , name(std::move(Other.name))
    , cooldownEnd(Other.cooldownEnd)
    , m_pOutfit(std::move(Other.m_pOutfit))
{
    Other.m_pOutfit = std::make_unique<zarno::gamewindow::TOutfitQmlModel>();
}

TBossTrackingEntry& TBossTrackingEntry::operator=(const TBossTrackingEntry& Other)
{
    if (this != &Other) {
        raceID = Other.raceID;
        name = Other.name;
        cooldownEnd = Other.cooldownEnd;
        m_pOutfit = std::make_unique<zarno::gamewindow::TOutfitQmlModel>();
        m_pOutfit->assignFrom(*Other.m_pOutfit);
    }
    return *this;
}

TBossTrackingEntry& TBossTrackingEntry::operator=(TBossTrackingEntry&& Other) noexcept
{
    if (this != &Other) {
        raceID = Other.raceID;
        name = std::move(Other.name);
        cooldownEnd = Other.cooldownEnd;
        std::swap(m_pOutfit, Other.m_pOutfit);
    }
    return *this;
}

TBossTrackingEntry::~TBossTrackingEntry() = default;

} // namespace zarno::bossbestiary
