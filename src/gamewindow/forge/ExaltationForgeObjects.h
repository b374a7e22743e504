#pragma once

#include "container/TObjectCountStorage.h"
#include "exaltation/TExaltationStorage.h"

#include <QString>

#include <memory>
#include <vector>

namespace zarno::appearances {
class TObjectAppearanceInstance;
}
namespace zarno::game {
class IGameSession;
}

// What the forge's pages share: the counts and objects of the storage's groups and the player's means.
namespace zarno::gamewindow::forge {

using TGroupEntries = std::vector<zarno::exaltation::TExaltationStorage::TGroupEntry>;

// count[(type, tier)] = count for every entry; a later entry of the same key wins.
void collectGroupCounts(const TGroupEntries& Entries, zarno::container::TObjectCountStorage::TObjectCounts& Counts);
// The type's upgrade classification; 0 without one or without a session.
quint8 upgradeClassificationOf(const zarno::game::IGameSession* pGameSession, quint16 TypeId);
// An object of the type at the tier, or null when the type has no classification (such objects are not listed).
std::shared_ptr<zarno::appearances::TObjectAppearanceInstance> upgradeableObjectOf(
    const zarno::game::IGameSession* pGameSession, quint16 TypeId, quint8 UpgradeTier);
// The player's gold covers the cost, compared in 64 bits without narrowing either side.
bool goldCovers(const zarno::game::IGameSession* pGameSession, quint64 GoldCost);
// The cost as the forge shows it: grouped with its shortened forms, "???" when there is none (0).
QString goldCostText(quint64 GoldCost);

} // namespace zarno::gamewindow::forge
