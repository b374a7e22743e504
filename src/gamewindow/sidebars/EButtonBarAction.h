#pragma once

namespace zarno::gamewindow {

// The buttons the user can put on the button bar, as the options store them; the button bar's EButtons has the
// same values.
enum class EButtonBarAction : int {
    SKILLS_WIDGET = 0,
    BATTLE_WIDGET = 1,
    PARTY_WIDGET = 2,
    VIP_WIDGET = 3,
    SPELLS_WIDGET = 4,
    SKILL_WHEEL_DIALOG = 5,
    QUEST_DIALOG = 6,
    QUEST_TRACKER_WIDGET = 7,
    UNJUSTIFIED_WIDGET = 8,
    PREY_DIALOG = 9,
    PREY_WIDGET = 10,
    DAILY_REWARD_DIALOG = 11,
    ANALYTICS_WIDGET = 12,
    COMPENDIUM_DIALOG = 13,
    CYCLOPEDIA_DIALOG = 14,
    BOSSTIARY_DIALOG = 15,
    BOSSSLOTS_DIALOG = 16,
    BOSSTIARY_TRACKER_WIDGET = 17,
    BESTIARY_TRACKER_WIDGET = 18,
    IMBUEMENT_TRACKER_WIDGET = 19,
    EXALTATION_FORGE_DIALOG = 20,
    SOCIAL_DIALOG = 21,
    LENSHELP = 22,
    HIGHSCORES_DIALOG = 23,
};

} // namespace zarno::gamewindow
