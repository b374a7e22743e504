/*
 * Serves spell lookups and iteration from a map that is filled once in the constructor. Tests
 * describe each spell with a small struct whose defaults cover what they don't care about.
 * Iteration pairs the map with an empty set of modifications.
 */
#pragma once

#include "player/TSpellInfoStorage.h"

#include <map>

namespace gamewindowtest {

// Spells of the test's own choosing in place of the game's table; complete before any model sees it.
class TSpellListTestStorage : public zarno::game::TSpellInfoStorage
{
public:
    // Only the fields a test cares about need setting, but Id is the map key and should differ for
    // each spell.
    struct TSpell
    {
        quint16 Id = 0;
        QString Name;
        quint8 PrimaryGroup = 1;
        quint8 SecondaryGroup = 0;
        zarno::game::TVocationSet Vocations { 1, 2, 3, 4 };
        quint16 MinimumLevel = 1;
        bool PremiumOnly = false;
        qint64 Cooldown = 2000;
        qint64 GroupCooldown = 2000;
        qint32 SpellType = zarno::game::TSpellInfo::INSTANT;
        // What the spell's words take after them (a name); empty for a spell cast without.
        QString ParameterHints;
    };

    explicit TSpellListTestStorage(const std::vector<TSpell>& Spells)
    {
        for (const TSpell& Spell : Spells) {
            // A repeated Id is ignored, as emplace keeps the first entry. The derived number is Id
            // plus 10, so spell 5 gets 15.
            m_Spells.emplace(Spell.Id,
                zarno::game::TSpellInfo(Spell.Id, Spell.Name, QStringLiteral("words"), Spell.ParameterHints,
                    Spell.PrimaryGroup, Spell.SecondaryGroup, static_cast<quint16>(Spell.Id + 10), 100, Spell.SpellType,
                    Spell.MinimumLevel, Spell.PremiumOnly, Spell.Vocations, 20, 0, Spell.Cooldown, Spell.GroupCooldown,
                    Spell.GroupCooldown, std::nullopt));
        }
    }

    // Throws std::out_of_range for a spell that was not given; findSpellInfo is the lookup that
    // tolerates one.
    zarno::game::TSpellInfo spellInfo(zarno::game::ESpell Spell) const override { return m_Spells.at(Spell); }
    std::optional<zarno::game::TSpellInfo> findSpellInfo(zarno::game::ESpell Spell) const override
    {
        const auto Found = m_Spells.find(Spell);
        return Found != m_Spells.end() ? std::optional<zarno::game::TSpellInfo>(Found->second) : std::nullopt;
    }
    int spellCount() const override { return static_cast<int>(m_Spells.size()); }
    zarno::game::TModifiedSpellInfoIterator begin() const override
    {
        // Both ends point at the same m_NoModifications member, so the iterators must not outlive
        // this storage. Spells come in key order, not in the order of the constructor's list.
        return zarno::game::TModifiedSpellInfoIterator(&m_NoModifications, m_Spells.cbegin());
    }
    zarno::game::TModifiedSpellInfoIterator end() const override
    {
        return zarno::game::TModifiedSpellInfoIterator(&m_NoModifications, m_Spells.cend());
    }

private:
    std::map<zarno::game::ESpell, zarno::game::TSpellInfo> m_Spells;
    zarno::game::TSpellModifications m_NoModifications;
};

} // namespace gamewindowtest
