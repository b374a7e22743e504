/*
 * Keeps the last known forge state and reports changes by signal. setBaseData emits on every call;
 * the other setters compare first and stay silent when nothing changed. Each setter writes its
 * members before it emits, so a directly connected slot already reads the new values. The fusion
 * gold table, keyed by classification and then tier, prices both fusions and ordinary transfers
 * and also yields the lists of classifications and tiers, so those lists follow the costs received
 * so far. Ordinary and convergence groups share one signal, which does not tell which list
 * changed.
 */
#include "exaltation/TExaltationStorage.h"

#include <set>
#include <stdexcept>

namespace zarno::exaltation {

// The count takes part, so owning one more of the same object is enough to make a group list
// differ and its setter emit.
bool operator==(const TExaltationStorage::TGroupEntry& Left, const TExaltationStorage::TGroupEntry& Right)
{
    return Left.typeId == Right.typeId && Left.upgradeTier == Right.upgradeTier && Left.count == Right.count;
}

// Vectors compare by size and then position by position, so the same entries in another order
// count as a change.
bool operator==(const TExaltationStorage::TFusionGroup& Left, const TExaltationStorage::TFusionGroup& Right)
{
    return Left.entries == Right.entries;
}

bool operator==(const TExaltationStorage::TTransferGroup& Left, const TExaltationStorage::TTransferGroup& Right)
{
    return Left.sources == Right.sources && Left.targets == Right.targets;
}

bool operator==(const TExaltationStorage::THistoryEntry& Left, const TExaltationStorage::THistoryEntry& Right)
{
    return Left.timestamp == Right.timestamp && Left.actionText == Right.actionText
        && Left.detailsText == Right.detailsText && Left.highlighted == Right.highlighted;
}

TExaltationStorage::TExaltationStorage()
    : QObject(nullptr)
{
}

TExaltationStorage::~TExaltationStorage() = default;

void TExaltationStorage::setBaseData(const TBaseData& BaseData)
{
    m_DustPerSliver = BaseData.dustPerSliver;
    m_SliversPerDustConversion = BaseData.sliversPerDustConversion;
    m_SliversPerCore = BaseData.sliversPerCore;
    m_DustLimitIncreaseOffset = BaseData.dustLimitIncreaseOffset;
    m_MaximumDustLimit = BaseData.maximumDustLimit;
    m_FusionDustCost = BaseData.fusionDustCost;
    m_ConvergenceFusionDustCost = BaseData.convergenceFusionDustCost;
    m_TransferDustCost = BaseData.transferDustCost;
    m_ConvergenceTransferDustCost = BaseData.convergenceTransferDustCost;
    m_FusionSuccessChance = BaseData.fusionSuccessChance;
    m_FusionSuccessChanceBonus = BaseData.fusionSuccessChanceBonus;
    m_ImprovedTierLoss = BaseData.improvedTierLoss;
    // The index operator creates the inner table for a classification seen for the first time. If
    // two entries name the same classification and tier, the later one wins.
    for (const TFusionGoldCostEntry& Entry : BaseData.fusionGoldCosts) {
        m_FusionGoldCosts[Entry.upgradeClassification][Entry.upgradeTier] = Entry.goldCost;
    }
    for (const TTierGoldCostEntry& Entry : BaseData.convergenceFusionGoldCosts) {
        m_ConvergenceFusionGoldCosts[Entry.upgradeTier] = Entry.goldCost;
    }
    for (const TTierGoldCostEntry& Entry : BaseData.convergenceTransferGoldCosts) {
        m_ConvergenceTransferGoldCosts[Entry.upgradeTier] = Entry.goldCost;
    }
    for (const TTierCoreCostEntry& Entry : BaseData.transferCoreCosts) {
        m_TransferCoreCosts[Entry.upgradeTier] = Entry.coreCost;
    }
    // Emitted only after the scalars and all four cost tables are in place, so a listener never
    // sees new chances beside old costs.
    Q_EMIT baseDataChanged();
}

void TExaltationStorage::setCurrentDustLimit(quint16 DustLimit)
{
    if (DustLimit == m_CurrentDustLimit) {
        return;
    }
    m_CurrentDustLimit = DustLimit;
    Q_EMIT currentDustLimitChanged();
}

quint64 TExaltationStorage::fusionGoldCost(quint8 Classification, quint8 Tier) const
{
    // Unlike the index operator, at() works on a const map and adds no entry: the outer call
    // throws for an unknown classification, the inner one for an unknown tier.
    return m_FusionGoldCosts.at(Classification).at(Tier);
}

quint64 TExaltationStorage::convergenceFusionGoldCost(quint8 Tier) const
{
    return m_ConvergenceFusionGoldCosts.at(Tier);
}

quint64 TExaltationStorage::transferGoldCost(quint8 Classification, quint8 Tier) const
{
    if (Tier == 0) {
        throw std::out_of_range("a tier-0 object has no tier to transfer");
    }
    // Moving tier 3, for example, reads the fusion cost stored for tier 2.
    return fusionGoldCost(Classification, quint8(Tier - 1));
}

quint64 TExaltationStorage::convergenceTransferGoldCost(quint8 Tier) const
{
    return m_ConvergenceTransferGoldCosts.at(Tier);
}

quint16 TExaltationStorage::transferCoreCost(quint8 Tier) const
{
    return m_TransferCoreCosts.at(Tier);
}

std::vector<quint8> TExaltationStorage::upgradeClassifications() const
{
    std::vector<quint8> Classifications;
    // The map iterates by ascending key, which gives the order without sorting.
    for (const auto& Entry : m_FusionGoldCosts) {
        Classifications.push_back(Entry.first);
    }
    return Classifications;
}

std::vector<quint8> TExaltationStorage::upgradeTiersOfClassification(quint8 Classification) const
{
    std::vector<quint8> Tiers;
    const auto Found = m_FusionGoldCosts.find(Classification);
    // The emptiness test also protects the call to back() below, which is undefined on an empty
    // vector.
    if (Found == m_FusionGoldCosts.end() || Found->second.empty()) {
        return Tiers;
    }
    // Costs for tiers 0, 1 and 2 give 0, 1, 2, 3. Gaps are not filled: costs for 0 and 2 give 0,
    // 2, 3. The added top tier has no fusion cost of its own, so fusionGoldCost throws for it.
    for (const auto& Cost : Found->second) {
        Tiers.push_back(Cost.first);
    }
    // Costs for tiers 0 to k lead up to tier k + 1 (in eight bits, as the tiers travel).
    Tiers.push_back(quint8(Tiers.back() + 1));
    return Tiers;
}

std::vector<quint8> TExaltationStorage::allUpgradeTiers() const
{
    // The set drops tiers that several classifications share and keeps the rest sorted: 0, 1 and
    // 0, 1, 2 merge to 0, 1, 2.
    std::set<quint8> Union;
    for (const quint8 Classification : upgradeClassifications()) {
        const auto Tiers = upgradeTiersOfClassification(Classification);
        Union.insert(Tiers.begin(), Tiers.end());
    }
    return std::vector<quint8>(Union.begin(), Union.end());
}

void TExaltationStorage::setFusionGroups(const std::vector<TFusionGroup>& Groups)
{
    if (Groups == m_FusionGroups) {
        return;
    }
    m_FusionGroups = Groups;
    Q_EMIT fusionGroupsChanged();
}

void TExaltationStorage::setConvergenceFusionGroups(const std::vector<TFusionGroup>& Groups)
{
    if (Groups == m_ConvergenceFusionGroups) {
        return;
    }
    m_ConvergenceFusionGroups = Groups;
    // The same signal as for the ordinary fusion groups, so a listener has to look at both lists.
    Q_EMIT fusionGroupsChanged();
}

void TExaltationStorage::setTransferGroups(const std::vector<TTransferGroup>& Groups)
{
    if (Groups == m_TransferGroups) {
        return;
    }
    m_TransferGroups = Groups;
    Q_EMIT transferGroupsChanged();
}

void TExaltationStorage::setConvergenceTransferGroups(const std::vector<TTransferGroup>& Groups)
{
    if (Groups == m_ConvergenceTransferGroups) {
        return;
    }
    m_ConvergenceTransferGroups = Groups;
    Q_EMIT transferGroupsChanged();
}

void TExaltationStorage::setHistory(
    quint16 CurrentPage, quint16 PageCount, const std::vector<THistoryEntry>& Entries)
{
    if (CurrentPage == m_HistoryCurrentPage && PageCount == m_HistoryPageCount && Entries == m_HistoryEntries) {
        return;
    }
    m_HistoryCurrentPage = CurrentPage;
    m_HistoryPageCount = PageCount;
    m_HistoryEntries = Entries;
    Q_EMIT historyChanged();
}

void TExaltationStorage::clearDialogData()
{
    // Going through the setters means that a list which is already empty causes no signal.
    setFusionGroups({});
    setTransferGroups({});
    // Page 0 of 1 without entries is also the state of a new storage.
    m_HistoryCurrentPage = 0;
    m_HistoryPageCount = 1;
    m_HistoryEntries.clear();
}

void TExaltationStorage::setDustBalance(quint16 DustBalance)
{
    setBalance(m_DustBalance, DustBalance);
}

void TExaltationStorage::setSliverCount(quint16 SliverCount)
{
    setBalance(m_SliverCount, SliverCount);
}

void TExaltationStorage::setExaltedCoreCount(quint16 ExaltedCoreCount)
{
    setBalance(m_ExaltedCoreCount, ExaltedCoreCount);
}

// Stored refers to one of the three balance members and is changed in place. The balances share
// one signal, so a listener must read all three to learn which one moved.
void TExaltationStorage::setBalance(quint16& Stored, quint16 Value)
{
    if (Stored == Value) {
        return;
    }
    Stored = Value;
    Q_EMIT exaltedCurrencyBalanceChanged();
}

} // namespace zarno::exaltation
