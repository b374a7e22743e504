/*
 * Turns numeric codes into text with one switch per code set. Three of the functions pass a fixed
 * id to qtTrId, so their wording follows the translation installed at the time of the call, and
 * qtTrId hands back the id itself if no translation has it. The news function returns fixed
 * English keys instead. Nothing is cached or shared between calls.
 */
#include "shared/text/DisplayNames.h"

#include <stdexcept>

namespace zarno::shared {

// Promoted matters for codes 1 to 4; code 0 gives "none" either way.
QString vocationDisplayName(bool Promoted, const quint8& Vocation)
{
    switch (Vocation) {
    case 1:
        return qtTrId(Promoted ? "knight_promoted" : "knight");
    case 2:
        return qtTrId(Promoted ? "paladin_promoted" : "paladin");
    case 3:
        return qtTrId(Promoted ? "sorcerer_promoted" : "sorcerer");
    case 4:
        return qtTrId(Promoted ? "druid_promoted" : "druid");
    default:
        return qtTrId("none");
    }
}

// The fallback is an empty string made without a translation lookup, so a caller can test the
// result with isEmpty().
QString spellGroupDisplayName(const quint8& SpellGroup)
{
    switch (SpellGroup) {
    case 1:
        return qtTrId("spell_attack");
    case 2:
        return qtTrId("spell_healing");
    case 3:
        return qtTrId("spell_support");
    case 4:
        return qtTrId("spellcooldown_spell_special");
    case 5:
        return qtTrId("spellcooldown_spell_conjure");
    case 6:
        return qtTrId("spellcooldown_spell_crippling");
    case 7:
        return qtTrId("spellcooldown_spell_focus");
    case 8:
        return qtTrId("spellcooldown_spell_ultimate_strikes");
    case 9:
        return qtTrId("spellcooldown_spell_great_beams");
    case 10:
        return qtTrId("spellcooldown_spell_bursts_of_nature");
    default:
        return {};
    }
}

// Code 0 is a real type here, unlike in the two functions above; 5 and up get a visible
// placeholder text.
QString worldPvpTypeDisplayName(quint32 WorldType)
{
    switch (WorldType) {
    case 0:
        return qtTrId("world_pvp_open");
    case 1:
        return qtTrId("world_pvp_optional");
    case 2:
        return qtTrId("world_pvp_hardcore");
    case 3:
        return qtTrId("world_pvp_retro_open");
    case 4:
        return qtTrId("world_pvp_retro_hardcore");
    default:
        return qtTrId("dummy_unknown");
    }
}

QString newsCategoryName(quint32 Category)
{
    switch (Category) {
    case 0:
        return QStringLiteral("CLIENT FEATURES");
    case 1:
        return QStringLiteral("USEFUL INFO");
    case 2:
        return QStringLiteral("GAME CONTENTS");
    case 3:
        return QStringLiteral("MAJOR UPDATES");
    case 4:
        return QStringLiteral("SUPPORT");
    default:
        // Category 5 and up leave by exception, so no fallback key can be mistaken for a real one.
        throw std::invalid_argument("Implement me: missing case statement!");
    }
}

} // namespace zarno::shared
