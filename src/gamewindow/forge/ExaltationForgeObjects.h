#pragma once

#include "container/TObjectCountStorage.h"
#include "exaltation/TExaltationStorage.h"
#include "gamewindow/shell/TMessageDialogButton.h"

#include <QString>

#include <memory>
#include <vector>

namespace zarno::appearances {
class TObjectAppearanceInstance;
}
namespace zarno::game {
class IGameSession;
}
namespace zarno::gamewindow {
class TMessageDialogController;
}

// What the forge's pages share: the counts and objects of the storage's groups, the player's means and the question
// that every paid forge step asks first.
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

// What a paid step costs; each is checked against the player's balances.
struct TForgeStepCosts
{
    // 0: the forge sent no gold cost for the object.
    quint64 gold = 0;
    bool goldNeeded = true;
    int dust = 0;
    int slivers = 0;
    int cores = 0;
};
bool canPayForgeStep(const zarno::game::IGameSession* pGameSession, const TForgeStepCosts& Costs);
// Shows the question; a view that cannot be made is logged, never thrown at the caller (often QML).
void showForgeQuestion(TMessageDialogController& Dialog, const QString& Caption, const QString& Text,
    const std::vector<TMessageDialogButton>& Buttons);

} // namespace zarno::gamewindow::forge
