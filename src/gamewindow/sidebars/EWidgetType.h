#pragma once

#include <QMetaType>

namespace zarno::gamewindow {

// The kinds of movable sidebar widgets. The values are stored in the saved widget layout and carried by the
// toggle-widget action, so they never change; 7 and 9 name no widget.
enum EWidgetType : int
{
    SKILLS = 0,
    BATTLE_LIST = 1,
    PARTY_BATTLE_LIST = 2,
    VIP = 3,
    UNJUSTIFIED_POINTS = 4,
    PREY = 5,
    SPELL_LIST = 6,
    CONTAINER = 8,
    QUEST_TRACKER = 10,
    BESTIARY_TRACKER = 11,
    BOSSTIARY_TRACKER = 12,
    BOSS_COOLDOWNS = 13,
    LOOT_TRACKER = 14,
    XP_ANALYSER = 15,
    LOOT_ANALYSER = 16,
    WASTE_ANALYSER = 17,
    IMPACT_ANALYSER = 18,
    DAMAGE_INPUT_ANALYSER = 19,
    HUNTING_SESSION_ANALYSER = 20,
    ANALYTICS_SELECTOR = 21,
    PARTY_HUNT_ANALYSER = 22,
    IMBUEMENT_TRACKER = 23,
};

// Widget types travel in queued signals; call before the first such connection.
void registerWidgetTypeMetaType();

} // namespace zarno::gamewindow

Q_DECLARE_METATYPE(zarno::gamewindow::EWidgetType)
