#pragma once

#include <QtGlobal>

namespace zarno::game {

// A feature of premium accounts; the values are the protocol's premium triggers (0 to 39).
enum class EPremiumFeature : quint8
{
    ALL_AREAS = 0,
    TRAIN_OFFLINE = 1,
    ALL_SPELLS = 2,
    TRAVEL_FASTER = 3,
    RIDE_MOUNTS = 4,
    ALL_OUTFITS = 5,
    XP_BOOST = 6,
    DEATH_PENALTY = 7,
    MARKET = 8,
    RENT_HOUSES = 9,
    VIP_LIST = 10,
    DEPOT_SPACE = 11,
    INVITE_PRIVCHAT = 12,
    CLASS_PROMOTION = 13,
    RENEW_PREMIUM = 14,
    ARENA = 15,
    PREY_SLOTS = 16,
    IMBUING = 17,
    DAILY_REWARD = 18,
    ANALYSERS = 19,
    ALL_QUESTS = 20,
    NO_LOGIN_QUEUE = 21,
    POWERFUL_SUMMONS = 22,
    GUILD_MANAGEMENT = 23,
    OUTFIT_ADDONS = 24,
    PREMIUM_ONLY_WORLDS = 25,
    REGENERATE_FASTER = 26,
    LOYALTY_SYSTEM = 27,
    TRACK_MORE_ITEMS = 28,
    MORE_SOUL_POINTS = 29,
    MORE_VIP_GROUPS = 30,
    TRACK_MORE_QUESTS = 31,
    REFINED_QUICK_LOOT = 32,
    MORE_CHARMS = 33,
    STASH = 34,
    PARTY_LIST = 35,
    SECONDARY_BATTLE_LISTS = 36,
    PREY_HUNTING_TASK_SLOTS = 37,
    USE_TEAM_FINDER = 38,
    SKILL_WHEEL = 39,
};

constexpr quint8 LAST_PREMIUM_FEATURE = 39;

// Throws std::runtime_error "EPremiumFeature <value> couldn't be converted" outside 0 to 39.
EPremiumFeature convertPremiumFeature(int Value);

// The text identifier of a feature's message; null for values outside 0 to 39.
const char* premiumFeatureTextId(int Feature);

} // namespace zarno::game
