#pragma once

#include "player/TPassiveAbilityInfoStorage.h"

#include <map>
#include <optional>

namespace gamewindowtest {

// A table of our own instead of the game's, so that names and vocations are the test's to choose. Like the
// game's table it is complete before any model sees it and never changes.
class TPassiveAbilityTestStorage : public zarno::game::TPassiveAbilityInfoStorage
{
public:
    using TPassiveAbilityInfo = zarno::game::TPassiveAbilityInfo;

    TPassiveAbilityTestStorage()
    {
        add(2, QStringLiteral("Bravery"), 11, { 1, 2 });
        add(5, QStringLiteral("agility"), 12, { 0, 3 });
        add(9, QStringLiteral("Calm"), 13, { 4 });
    }

    void add(quint8 Id, const QString& Name, quint16 IconIndex, const zarno::game::TVocationSet& Vocations)
    {
        m_Abilities.emplace(Id, TPassiveAbilityInfo(Id, Name, IconIndex, Vocations, false));
    }

    std::optional<TPassiveAbilityInfo> findPassiveAbilityInfo(zarno::game::EPassiveAbility Ability) const override
    {
        const auto Found = m_Abilities.find(Ability);
        return Found != m_Abilities.end() ? std::optional<TPassiveAbilityInfo>(Found->second) : std::nullopt;
    }
    TPassiveAbilityInfo passiveAbilityInfo(zarno::game::EPassiveAbility Ability) const override
    {
        return m_Abilities.at(Ability);
    }
    int passiveAbilityCount() const override { return static_cast<int>(m_Abilities.size()); }
    zarno::game::TPassiveAbilityInfoIterator begin() const override
    {
        return zarno::game::TPassiveAbilityInfoIterator(m_Abilities.cbegin());
    }
    zarno::game::TPassiveAbilityInfoIterator end() const override
    {
        return zarno::game::TPassiveAbilityInfoIterator(m_Abilities.cend());
    }

private:
    std::map<zarno::game::EPassiveAbility, TPassiveAbilityInfo> m_Abilities;
};

} // namespace gamewindowtest
