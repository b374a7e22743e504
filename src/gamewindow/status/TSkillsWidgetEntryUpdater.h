#pragma once

#include <memory>

namespace zarno::cyclopedia {
class IExperiencePerHourProvider;
}

namespace zarno::game {
class IPlayerDataProvider;
class IPremiumStatusProvider;
class TSkillsWidgetEntryData;
} // namespace zarno::game

namespace zarno::shared {
class IExperienceGainChangeTracker;
}

namespace zarno::gamewindow {

// Keeps what a skills view needs to fill its rows and updates one row by its type. Every property is written
// only when its value changed, so the view's bindings fire for real changes only.
class TSkillsWidgetEntryUpdater
{
public:
    explicit TSkillsWidgetEntryUpdater(std::shared_ptr<zarno::shared::IExperienceGainChangeTracker> pChangeTracker);
    ~TSkillsWidgetEntryUpdater();

    void setPlayerDataProvider(std::shared_ptr<zarno::game::IPlayerDataProvider> pPlayerDataProvider);
    void setExperiencePerHourProvider(
        std::shared_ptr<zarno::cyclopedia::IExperiencePerHourProvider> pExperiencePerHourProvider);
    void setPremiumStatusProvider(std::shared_ptr<zarno::game::IPremiumStatusProvider> pPremiumStatusProvider);
    void setPrecisePercent(bool PrecisePercent) { m_PrecisePercent = PrecisePercent; }

    // Nothing without player data, rate provider or change tracker.
    void updateEntry(zarno::game::TSkillsWidgetEntryData* pEntry);

private:
    void updateEntryOfType(zarno::game::TSkillsWidgetEntryData& Entry, bool IsPremium);
    void updateExperienceGainEntry(zarno::game::TSkillsWidgetEntryData& Entry, bool IsPremium);
    void updateSkillEntry(zarno::game::TSkillsWidgetEntryData& Entry);
    void updateCapacityEntry(zarno::game::TSkillsWidgetEntryData& Entry);
    void updateStaminaEntry(zarno::game::TSkillsWidgetEntryData& Entry);
    void updateCriticalAndLeechEntry(zarno::game::TSkillsWidgetEntryData& Entry);
    void updateSpecialCombatEntry(zarno::game::TSkillsWidgetEntryData& Entry);
    void updateCombatBonusEntry(zarno::game::TSkillsWidgetEntryData& Entry);

    std::shared_ptr<zarno::game::IPlayerDataProvider> m_pPlayerDataProvider;
    std::shared_ptr<zarno::cyclopedia::IExperiencePerHourProvider> m_pExperiencePerHourProvider;
    std::shared_ptr<zarno::game::IPremiumStatusProvider> m_pPremiumStatusProvider;
    std::shared_ptr<zarno::shared::IExperienceGainChangeTracker> m_pChangeTracker;
    bool m_PrecisePercent = false;
};

} // namespace zarno::gamewindow
