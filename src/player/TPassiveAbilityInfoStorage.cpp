/*
 * Answers lookups from the static passive-ability table and holds no records itself. The lookups
 * differ for an ability without an entry: one throws, one returns nullopt and one returns an empty
 * name.
 */
#include "player/TPassiveAbilityInfoStorage.h"

#include "player/tables/StaticSpellTables.h"

#include <stdexcept>

namespace zarno::game {

TPassiveAbilityInfoStorage::TPassiveAbilityInfoStorage() = default;

TPassiveAbilityInfoStorage::~TPassiveAbilityInfoStorage() = default;

TPassiveAbilityInfo TPassiveAbilityInfoStorage::passiveAbilityInfo(EPassiveAbility Ability) const
{
    return staticPassiveAbilityInfoTable().at(Ability);
}

std::optional<TPassiveAbilityInfo> TPassiveAbilityInfoStorage::findPassiveAbilityInfo(EPassiveAbility Ability) const
{
    const auto& Table = staticPassiveAbilityInfoTable();
    const auto Found = Table.find(Ability);
    if (Found == Table.end()) {
        return std::nullopt;
    }
    return Found->second;
}

int TPassiveAbilityInfoStorage::passiveAbilityCount() const
{
    return static_cast<int>(staticPassiveAbilityInfoTable().size());
}

TPassiveAbilityInfoIterator TPassiveAbilityInfoStorage::begin() const
{
    // begin() and end() have to refer to the same table object, or a loop over the storage would
    // never meet its end.
    return TPassiveAbilityInfoIterator(staticPassiveAbilityInfoTable().begin());
}

TPassiveAbilityInfoIterator TPassiveAbilityInfoStorage::end() const
{
    return TPassiveAbilityInfoIterator(staticPassiveAbilityInfoTable().end());
}

QString TPassiveAbilityInfoStorage::passiveAbilityName(EPassiveAbility Ability) const
{
    try {
        // Relies on at() throwing for a missing key; an exception of another type still reaches
        // the caller.
        return passiveAbilityInfo(Ability).name();
    } catch (const std::out_of_range&) {
        return QString();
    }
}

} // namespace zarno::game
