/*
 * Declares the page object through which QML edits the screenshot options. Every option is a bool
 * member exposed directly as a property, with no setter logic between QML and the working copy.
 * The private table ties the members to their options, and the two overrides use it to load and
 * store the whole set. All properties share one change signal.
 */
#pragma once

#include "config/pages/TOptionPageQMLWrapperBase.h"

namespace zarno::config {

// The screenshots page: which events take a screenshot automatically.
class TScreenshotsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool onlyGameWindow MEMBER m_OnlyGameWindow NOTIFY changed)
    Q_PROPERTY(bool useBacklog MEMBER m_UseBacklog NOTIFY changed)
    Q_PROPERTY(bool autoScreenshotsEnabled MEMBER m_AutoScreenshotsEnabled NOTIFY changed)
    Q_PROPERTY(bool achievementEnabled MEMBER m_AchievementEnabled NOTIFY changed)
    Q_PROPERTY(bool bestiaryFullEnabled MEMBER m_BestiaryFullEnabled NOTIFY changed)
    Q_PROPERTY(bool bestiaryPartlyEnabled MEMBER m_BestiaryPartlyEnabled NOTIFY changed)
    Q_PROPERTY(bool bossKillEnabled MEMBER m_BossKillEnabled NOTIFY changed)
    Q_PROPERTY(bool deathPvEEnabled MEMBER m_DeathPvEEnabled NOTIFY changed)
    Q_PROPERTY(bool deathPvPEnabled MEMBER m_DeathPvPEnabled NOTIFY changed)
    Q_PROPERTY(bool levelUpEnabled MEMBER m_LevelUpEnabled NOTIFY changed)
    Q_PROPERTY(bool lowHitPointsEnabled MEMBER m_LowHitPointsEnabled NOTIFY changed)
    Q_PROPERTY(bool newMaxDamageEnabled MEMBER m_NewMaxDamageEnabled NOTIFY changed)
    Q_PROPERTY(bool newMaxHealingEnabled MEMBER m_NewMaxHealingEnabled NOTIFY changed)
    Q_PROPERTY(bool playerKillAssistEnabled MEMBER m_PlayerKillAssistEnabled NOTIFY changed)
    Q_PROPERTY(bool playerKillFullEnabled MEMBER m_PlayerKillFullEnabled NOTIFY changed)
    Q_PROPERTY(bool pvPAttackEnabled MEMBER m_PvPAttackEnabled NOTIFY changed)
    Q_PROPERTY(bool rewardChestEnabled MEMBER m_RewardChestEnabled NOTIFY changed)
    Q_PROPERTY(bool skillUpEnabled MEMBER m_SkillUpEnabled NOTIFY changed)
    Q_PROPERTY(bool giftOfLifeEnabled MEMBER m_GiftOfLifeEnabled NOTIFY changed)
    Q_PROPERTY(bool trackedLootEnabled MEMBER m_TrackedLootEnabled NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    // Loads the full set and then signals once, so QML does not see a change for each of the
    // members.
    void readFromClientOptions(const TClientOptions& Options) override;
    // Stores every member, edited or not, so it also overwrites options changed elsewhere since
    // the last read.
    void writeToClientOptions(TClientOptions& Options) override;

Q_SIGNALS:
    // NOTIFY needs a signal and the base class has none, so the page declares its own.
    void changed();

private:
    static const TBoolRows<TScreenshotsQMLOptionsPage>& boolRows();

    bool m_OnlyGameWindow = false;
    bool m_UseBacklog = false;
    // Held like any other flag: switching it off on this page leaves the flags for the single
    // events below as they are, so the selection is still there when it is switched on again.
    bool m_AutoScreenshotsEnabled = false;
    bool m_AchievementEnabled = false;
    bool m_BestiaryFullEnabled = false;
    bool m_BestiaryPartlyEnabled = false;
    bool m_BossKillEnabled = false;
    bool m_DeathPvEEnabled = false;
    bool m_DeathPvPEnabled = false;
    bool m_LevelUpEnabled = false;
    bool m_LowHitPointsEnabled = false;
    bool m_NewMaxDamageEnabled = false;
    bool m_NewMaxHealingEnabled = false;
    bool m_PlayerKillAssistEnabled = false;
    bool m_PlayerKillFullEnabled = false;
    bool m_PvPAttackEnabled = false;
    bool m_RewardChestEnabled = false;
    bool m_SkillUpEnabled = false;
    bool m_GiftOfLifeEnabled = false;
    bool m_TrackedLootEnabled = false;
};

} // namespace zarno::config
