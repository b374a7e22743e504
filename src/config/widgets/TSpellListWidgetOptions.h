/*
 * Stores the spell list's height, maximized flag and filter switches as plain values, and compares
 * them together through two tied tuples.
 */
#pragma once

#include <cstdint>
#include <tuple>

namespace zarno::config {

// Spell list widget filters.
struct TSpellListWidgetOptions
{
    int32_t contentHeight = 0;
    bool contentMaximized = true;
    // This switch and the next two start off, while the ones after them start on.
    bool showOnlyCurrentVocation = false;
    bool showOnlyCurrentLevel = false;
    bool showUnkownSpells = false;
    bool showDruidSpells = true;
    bool showKnightSpells = true;
    bool showPaladinSpells = true;
    bool showSorcererSpells = true;
    bool showAttackSpellGroup = true;
    bool showHealingSpellGroup = true;
    bool showSupportSpellGroup = true;
    bool showPremiumOnlySpells = true;
    bool showFreeSpells = true;

    bool operator==(const TSpellListWidgetOptions& Other) const
    {
        // Both tuples must name the same fields in the same order: a field left out would change
        // unnoticed, and two swapped bools would still compile. std::tie binds references, so no
        // field is copied.
        return std::tie(contentHeight, contentMaximized, showOnlyCurrentVocation, showOnlyCurrentLevel,
                   showUnkownSpells, showDruidSpells, showKnightSpells, showPaladinSpells, showSorcererSpells,
                   showAttackSpellGroup, showHealingSpellGroup, showSupportSpellGroup, showPremiumOnlySpells,
                   showFreeSpells)
            == std::tie(Other.contentHeight, Other.contentMaximized, Other.showOnlyCurrentVocation,
                Other.showOnlyCurrentLevel, Other.showUnkownSpells, Other.showDruidSpells, Other.showKnightSpells,
                Other.showPaladinSpells, Other.showSorcererSpells, Other.showAttackSpellGroup,
                Other.showHealingSpellGroup, Other.showSupportSpellGroup, Other.showPremiumOnlySpells,
                Other.showFreeSpells);
    }
    bool operator!=(const TSpellListWidgetOptions& Other) const { return !(*this == Other); }
};

} // namespace zarno::config
