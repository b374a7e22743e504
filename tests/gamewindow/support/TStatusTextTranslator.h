/*
 * Stands in for a translation file by computing each text from its identifier and a table of
 * argument counts. The placeholders it leaves in the text are filled by the caller's own arg
 * calls, which makes the chosen values visible in the result. It does not install itself, so a
 * test must install it on the application and keep it alive meanwhile.
 */
#pragma once

#include <QTranslator>

#include <map>
#include <string>

namespace gamewindowtest {

// Translates a text identifier to itself, or to "identifier(%1|%2…)" for the identifiers that take arguments, so
// that a test sees which text was chosen and what was filled in.
class TStatusTextTranslator : public QTranslator
{
public:
    // Context, disambiguation and plural number are ignored, so an identifier gives the same text
    // wherever it is used.
    QString translate(const char*, const char* SourceText, const char*, int) const override
    {
        // Each count must match the number of values the caller fills in. A new identifier with
        // arguments needs an entry here, or its values will not appear in the text.
        static const std::map<std::string, int> ArgumentCounts = { { "exp_to_levelup_progress_tooltip", 3 },
            { "exp_to_levelup_tooltip", 1 }, { "skill_progress_tooltip", 1 }, { "loyalty_bonus", 3 },
            { "special_magic_skillboost_element", 3 }, { "xp_gain_default_tooltip", 2 },
            { "xp_gain_lowlevel_tooltip", 1 }, { "xp_gain_storeboost_paused_tooltip", 1 },
            { "xp_gain_storeboost_running_tooltip", 2 }, { "xp_gain_hunting_bonus_tooltip", 2 },
            { "xp_gain_hunting_malus_tooltip", 1 }, { "x_of_y_foos_left_tooltips", 3 }, { "food_tooltip", 1 },
            { "time_minutes_and_seconds", 2 }, { "time_hours_and_minutes", 2 }, { "stamina_left_malus_tooltip", 1 },
            { "stamina_left_tooltip", 1 }, { "stamina_left_premium_tooltip", 1 },
            { "offline_training_left_tooltip", 1 }, { "crit_damage_tooltip", 2 }, { "life_leech_tooltip", 1 },
            { "mana_leech_tooltip", 1 }, { "onslaught_tooltip", 1 }, { "ruse_tooltip", 1 }, { "momentum_tooltip", 1 },
            { "transcendence_tooltip", 1 }, { "cleave_percent_tooltip", 1 }, { "magic_shield_capacity_tooltip", 2 },
            { "perfect_shot_extra_damage_tooltip", 2 }, { "damage_reflection_tooltip", 1 },
            { "playerstatus_hex_lesser", 1 }, { "playerstatus_hex_intense", 2 }, { "playerstatus_hex_greater", 3 },
            { "playerstatus_hrmonsterteleport", 1 }, { "playerstatus_hrspawnoffurthermonsters", 2 },
            { "playerstatus_hrdamageincrease", 3 }, { "playerstatus_hrmonsterresurrection", 4 },
            { "playerstatus_hrhpandmanaloss", 5 }, { "playerstatus_hrmonsterteleport_effect", 1 },
            { "playerstatus_hrspawnoffurthermonsters_effect", 1 }, { "playerstatus_hrdamageincrease_effect", 1 },
            { "playerstatus_hrmonsterresurrection_effect", 1 }, { "playerstatus_hrhpandmanaloss_effect", 2 },
            { "playerstatus_rotten_blood_monster_swap", 1 }, { "playerstatus_rotten_blood_extra_monster", 1 },
            { "playerstatus_rotten_blood_more_damage", 1 }, { "inventory_blessing_tooltip", 1 },
            { "loottracker_drops", 1 } };
        const QString Id = QString::fromLatin1(SourceText);
        const auto Found = ArgumentCounts.find(SourceText);
        if (Found == ArgumentCounts.end()) {
            return Id;
        }
        QStringList Placeholders;
        for (int Index = 1; Index <= Found->second; ++Index) {
            // Only the %1 in the pattern is replaced and the leading percent sign stays, so index
            // 2 gives "%2".
            Placeholders.append(QStringLiteral("%%1").arg(Index));
        }
        // Both markers are filled in one pass, which leaves the inserted placeholders alone. With
        // a count of 2, time_hours_and_minutes becomes "time_hours_and_minutes(%1|%2)", and
        // filling in 3 and 20 then gives "time_hours_and_minutes(3|20)".
        return QStringLiteral("%1(%2)").arg(Id, Placeholders.join(QLatin1Char('|')));
    }
    // No file is loaded, so the base class would report itself empty, and Qt announces no language
    // change when an empty translator is installed.
    bool isEmpty() const override { return false; }
};

} // namespace gamewindowtest
