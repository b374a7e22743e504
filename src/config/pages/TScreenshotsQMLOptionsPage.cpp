/*
 * Copies the screenshot options between TClientOptions and the page. All of them are bool, so a
 * single table pairing option and member does the whole job in both directions, and the base class
 * supplies the loops. Reading ends with one signal to QML, while writing changes only the options
 * object.
 */
#include "config/pages/TScreenshotsQMLOptionsPage.h"

#include "config/TClientOptions.h"

namespace zarno::config {

// The reference stays valid for the rest of the program because the table is a function-local
// static, created on the first call.
const TOptionPageQMLWrapperBase::TBoolRows<TScreenshotsQMLOptionsPage>& TScreenshotsQMLOptionsPage::boolRows()
{
    using P = TScreenshotsQMLOptionsPage;
    // Each row must pair an option with its own member: a member listed twice would take the value
    // of the later row on reading and store it under both options on writing.
    static const TBoolRows<P> Rows = {
        { screnshotsOnlyGameWindow, &P::m_OnlyGameWindow },
        { screenshotsUseBacklog, &P::m_UseBacklog },
        { screenshotsAutoScreenshotsEnabled, &P::m_AutoScreenshotsEnabled },
        { screenshotsAchievementEnabled, &P::m_AchievementEnabled },
        { screenshotsBestiaryFullEnabled, &P::m_BestiaryFullEnabled },
        { screenshotsBestiaryPartlyEnabled, &P::m_BestiaryPartlyEnabled },
        { screenshotsBossKillEnabled, &P::m_BossKillEnabled },
        { screenshotsDeathPvEEnabled, &P::m_DeathPvEEnabled },
        { screenshotsDeathPvPEnabled, &P::m_DeathPvPEnabled },
        { screenshotsLevelUpEnabled, &P::m_LevelUpEnabled },
        { screenshotsLowHitPointsEnabled, &P::m_LowHitPointsEnabled },
        { screenshotsNewMaxDamageEnabled, &P::m_NewMaxDamageEnabled },
        { screenshotsNewMaxHealingEnabled, &P::m_NewMaxHealingEnabled },
        { screenshotsPlayerKillAssistEnabled, &P::m_PlayerKillAssistEnabled },
        { screenshotsPlayerKillFullEnabled, &P::m_PlayerKillFullEnabled },
        { screenshotsPvPAttackEnabled, &P::m_PvPAttackEnabled },
        { screenshotsRewardChestEnabled, &P::m_RewardChestEnabled },
        { screenshotsSkillUpEnabled, &P::m_SkillUpEnabled },
        { screenshotsGiftOfLifeEnabled, &P::m_GiftOfLifeEnabled },
        { screenshotsTrackedLootEnabled, &P::m_TrackedLootEnabled },
    };
    return Rows;
}

void TScreenshotsQMLOptionsPage::readFromClientOptions(const TClientOptions& Options)
{
    readBoolRows(Options, *this, boolRows());
    Q_EMIT changed();
}

void TScreenshotsQMLOptionsPage::writeToClientOptions(TClientOptions& Options)
{
    writeBoolRows(Options, *this, boolRows());
}

} // namespace zarno::config
