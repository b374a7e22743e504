/*
 * Checks feature numbers and maps them to the enum or to a text identifier. Both functions accept
 * the same range and differ in how they refuse: one throws, the other returns null.
 */
#include "player/premium/EPremiumFeature.h"

#include <QString>

#include <stdexcept>

namespace zarno::game {

namespace {

// Indexed by the feature's number, so the order must match EPremiumFeature. Position 14
// (RENEW_PREMIUM) holds a placeholder that keeps the later rows in place.
const char* const PREMIUM_FEATURE_TEXT_IDS[] = {
    "premium_feature_areas",
    "premium_feature_offlinetraining",
    "premium_feature_spells",
    "premium_feature_travel_by_boat",
    "premium_feature_mounts",
    "premium_feature_outfits",
    "premium_feature_xp_boost",
    "premium_feature_death_penalty",
    "premium_feature_market",
    "premium_feature_house",
    "premium_feature_large_vip_list",
    "premium_feature_depot",
    "premium_feature_private_chat",
    "premium_feature_promotion",
    "dummy_unknown",
    "premium_feature_arena",
    "premium_feature_prey_slots",
    "premium_feature_imbuing",
    "premium_feature_daily_reward",
    "premium_feature_analysers",
    "premium_all_quests",
    "premium_no_login_queue",
    "premium_powerful_summons",
    "premium_guild_management",
    "premium_outfit_addons",
    "premium_premium_only_worlds",
    "premium_regenerate_faster",
    "premium_loyalty_system",
    "premium_track_more_items",
    "premium_more_soul_points",
    "premium_more_vip_groups",
    "premium_track_more_quests",
    "premium_refined_quick_loot",
    "premium_more_charms",
    "premium_stash",
    "premium_party_list",
    "premium_secondary_battle_lists",
    "premium_prey_hunting_task_slots",
    "premium_use_team_finder",
    "premium_use_skill_wheel",
};

// Stops the build when the row count and the last feature disagree, 40 against 39 + 1. It cannot
// notice two swapped rows.
static_assert(sizeof(PREMIUM_FEATURE_TEXT_IDS) / sizeof(PREMIUM_FEATURE_TEXT_IDS[0]) == LAST_PREMIUM_FEATURE + 1);

} // namespace

EPremiumFeature convertPremiumFeature(int Value)
{
    // Tested while the value is still an int: after narrowing to quint8, 256 would pass as 0.
    if (Value < 0 || Value > LAST_PREMIUM_FEATURE) {
        throw std::runtime_error(
            QStringLiteral("EPremiumFeature %1 couldn't be converted").arg(Value).toStdString());
    }
    return static_cast<EPremiumFeature>(Value);
}

const char* premiumFeatureTextId(int Feature)
{
    // Guards the array access below; callers have to test the result for null.
    if (Feature < 0 || Feature > LAST_PREMIUM_FEATURE) {
        return nullptr;
    }
    return PREMIUM_FEATURE_TEXT_IDS[Feature];
}

} // namespace zarno::game
