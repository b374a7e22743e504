#include "exaltation/TExaltationStorage.h"

#include <set>

namespace zarno::exaltation {

TExaltationStorage::TExaltationStorage()
    : QObject(nullptr)
{
}

TExaltationStorage::~TExaltationStorage() = default;

void TExaltationStorage::setCurrentDustLimit(quint16 DustLimit)
{
    if (DustLimit == m_CurrentDustLimit) {
        return;
    }
    m_CurrentDustLimit = DustLimit;
    Q_EMIT currentDustLimitChanged();
}

void TExaltationStorage::setDustBalance(quint16 DustBalance)
{
    if (DustBalance == m_DustBalance) {
        return;
    }
    m_DustBalance = DustBalance;
    Q_EMIT exaltedCurrencyBalanceChanged();
}

void TExaltationStorage::storeFusionGoldCosts(const std::vector<TFusionGoldCostEntry>& Entries)
{
    for (const TFusionGoldCostEntry& Entry : Entries) {
        m_FusionGoldCosts[Entry.upgradeClassification][Entry.upgradeTier] = Entry.goldCost;
    }
}

quint64 TExaltationStorage::fusionGoldCost(quint8 Classification, quint8 Tier) const
{
    return m_FusionGoldCosts.at(Classification).at(Tier);
}

std::vector<quint8> TExaltationStorage::upgradeClassifications() const
{
    std::vector<quint8> Classifications;
    for (const auto& Entry : m_FusionGoldCosts) {
        Classifications.push_back(Entry.first);
    }
    return Classifications;
}

std::vector<quint8> TExaltationStorage::upgradeTiersOfClassification(quint8 Classification) const
{
    std::vector<quint8> Tiers;
    const auto Found = m_FusionGoldCosts.find(Classification);
    if (Found == m_FusionGoldCosts.end() || Found->second.empty()) {
        return Tiers;
    }
    for (const auto& Cost : Found->second) {
        Tiers.push_back(Cost.first);
    }
    // Costs for tiers 0 to k lead up to tier k + 1 (in eight bits, as the tiers travel).
    Tiers.push_back(quint8(Tiers.back() + 1));
    return Tiers;
}

std::vector<quint8> TExaltationStorage::allUpgradeTiers() const
{
    std::set<quint8> Union;
    for (const quint8 Classification : upgradeClassifications()) {
        const auto Tiers = upgradeTiersOfClassification(Classification);
        Union.insert(Tiers.begin(), Tiers.end());
    }
    return std::vector<quint8>(Union.begin(), Union.end());
}

} // namespace zarno::exaltation
