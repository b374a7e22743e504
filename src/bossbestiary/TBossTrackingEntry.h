#pragma once

#include "cyclopedia/TRaceInfo.h"

#include <QString>
#include <QtGlobal>

#include <memory>

namespace zarno::gamewindow {
class TOutfitQmlModel;
}

namespace zarno::bossbestiary {

// A boss whose cooldown the player tracks. The entry owns its look: a copy gets a look of its own with the same
// values, so two entries never share one object.
class TBossTrackingEntry
{
public:
    TBossTrackingEntry();
    TBossTrackingEntry(const TBossTrackingEntry& Other);
    TBossTrackingEntry(TBossTrackingEntry&& Other) noexcept;
    TBossTrackingEntry& operator=(const TBossTrackingEntry& Other);
    TBossTrackingEntry& operator=(TBossTrackingEntry&& Other) noexcept;
    ~TBossTrackingEntry();

    // Never null.
    zarno::gamewindow::TOutfitQmlModel* outfit() const { return m_pOutfit.get(); }

    // Looks compare by value: every copy owns a new look object, and a view shows no difference between two
    // objects of the same look.
    bool operator==(const TBossTrackingEntry& Other) const;
    bool operator!=(const TBossTrackingEntry& Other) const { return !(*this == Other); }

    zarno::cyclopedia::TMonsterRaceID raceId = 0;
    QString name;
    // Seconds on the session clock at which the cooldown ends.
    quint32 cooldownEnd = 0;

private:
    std::unique_ptr<zarno::gamewindow::TOutfitQmlModel> m_pOutfit;
};

} // namespace zarno::bossbestiary
