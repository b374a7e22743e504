/*
 * Stateless helpers that answer questions about upgradeable objects and gold from the session
 * passed in. A missing session, factory or player data leads to 0 or null rather than a failure,
 * so callers need not check first.
 */
#include "gamewindow/forge/ExaltationForgeObjects.h"

#include "appearances/EAppearanceKind.h"
#include "appearances/TAppearanceType.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "appearances/sprites/TAnimationInfo.h"
#include "shared/text/NumberSearchTexts.h"
#include "player/TPlayerData.h"
#include "sessioninterface/IGameSession.h"

namespace zarno::gamewindow::forge {

void collectGroupCounts(const TGroupEntries& Entries, zarno::container::TObjectCountStorage::TObjectCounts& Counts)
{
    for (const auto& Entry : Entries) {
        // Counts are assigned, not summed: 3 and then 5 for the same key leaves 5. The map is not
        // cleared beforehand, so keys from an earlier call stay.
        Counts[zarno::container::TObjectCountKey(Entry.typeId, Entry.upgradeTier)] = qint32(Entry.count);
    }
}

quint8 upgradeClassificationOf(const zarno::game::IGameSession* pGameSession, quint16 TypeId)
{
    const auto pFactory = pGameSession ? pGameSession->getAppearanceInstanceFactory() : nullptr;
    if (!pFactory) {
        return 0;
    }
    const auto& Type = pFactory->appearanceType(zarno::appearances::EAppearanceKind::OBJECT, TypeId);
    return Type.hasUpgradeClassification ? Type.upgradeClassification : 0;
}

std::shared_ptr<zarno::appearances::TObjectAppearanceInstance> upgradeableObjectOf(
    const zarno::game::IGameSession* pGameSession, quint16 TypeId, quint8 UpgradeTier)
{
    const auto pFactory = pGameSession ? pGameSession->getAppearanceInstanceFactory() : nullptr;
    if (!pFactory
        || !pFactory->appearanceType(zarno::appearances::EAppearanceKind::OBJECT, TypeId).hasUpgradeClassification) {
        return nullptr;
    }
    return pFactory->createUpgradeableObject(TypeId, UpgradeTier, zarno::appearances::TAnimationInfo());
}

bool goldCovers(const zarno::game::IGameSession* pGameSession, quint64 GoldCost)
{
    const auto pPlayerData = pGameSession ? pGameSession->getPlayerData() : nullptr;
    // Without player data the gold counts as 0, which still covers a cost of 0.
    const qint64 Gold = pPlayerData ? pPlayerData->getTotalGoldBalance() : 0;
    // The sign is tested before the cast, since a balance of -1 would become the largest quint64
    // and cover any cost.
    return Gold >= 0 && quint64(Gold) >= GoldCost;
}

QString goldCostText(quint64 GoldCost)
{
    return GoldCost == 0 ? QStringLiteral("???") : makeNumberSearchTextU64(GoldCost);
}

} // namespace zarno::gamewindow::forge
