#pragma once

#include <QObject>
#include <QString>

#include <map>
#include <vector>

namespace zarno::exaltation {

// What the client knows of the player's exaltation forge in one session: the server's base data (conversion rates,
// dust limits and costs, chances and the gold and core cost tables), the current dust limit, the objects the player
// can fuse or transfer, the history page last received and the three exalted-currency balances.
class TExaltationStorage : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 InitialDustLimit = 100;
    static constexpr quint8 BaseTierLoss = 100;

    // The gold a fusion of an object of the classification and tier costs.
    struct TFusionGoldCostEntry
    {
        quint64 goldCost = 0;
        quint8 upgradeTier = 0;
        quint8 upgradeClassification = 0;
    };

    struct TTierGoldCostEntry
    {
        quint64 goldCost = 0;
        quint8 upgradeTier = 0;
    };

    struct TTierCoreCostEntry
    {
        quint16 coreCost = 0;
        quint8 upgradeTier = 0;
    };

    // The server's base data; the scalars start at the values a storage has before any base data arrived.
    struct TBaseData
    {
        quint8 dustPerSliver = 20;
        quint8 sliversPerDustConversion = 3;
        quint8 sliversPerCore = 50;
        quint16 dustLimitIncreaseOffset = 75;
        quint16 maximumDustLimit = 225;
        quint8 fusionDustCost = 100;
        quint8 convergenceFusionDustCost = 130;
        quint8 transferDustCost = 100;
        quint8 convergenceTransferDustCost = 160;
        quint8 fusionSuccessChance = 50;
        quint8 fusionSuccessChanceBonus = 15;
        quint8 improvedTierLoss = 50;
        std::vector<TFusionGoldCostEntry> fusionGoldCosts;
        std::vector<TTierGoldCostEntry> convergenceFusionGoldCosts;
        std::vector<TTierGoldCostEntry> convergenceTransferGoldCosts;
        std::vector<TTierCoreCostEntry> transferCoreCosts;
    };

    // One object the player owns: its type, tier and how many of them.
    struct TGroupEntry
    {
        quint16 typeId = 0;
        quint8 upgradeTier = 0;
        quint32 count = 0;
    };

    // Objects that can be fused with each other.
    struct TFusionGroup
    {
        std::vector<TGroupEntry> entries;
    };

    // Objects whose tier can be moved away (sources) and the tier-0 objects that can receive it (targets).
    struct TTransferGroup
    {
        std::vector<TGroupEntry> sources;
        std::vector<TGroupEntry> targets;
    };

    struct THistoryEntry
    {
        quint32 timestamp = 0;
        QString actionText;
        QString detailsText;
        bool highlighted = false;
    };

    TExaltationStorage();
    ~TExaltationStorage() override;

    // Scalars replaced, each cost entry inserts or overwrites one key; costs the data does not mention keep their
    // values. Always emits baseDataChanged.
    virtual void setBaseData(const TBaseData& BaseData);
    virtual quint8 dustPerSliver() const { return m_DustPerSliver; }
    virtual quint8 sliversPerDustConversion() const { return m_SliversPerDustConversion; }
    virtual quint8 sliversPerCore() const { return m_SliversPerCore; }
    virtual quint16 dustLimitIncreaseOffset() const { return m_DustLimitIncreaseOffset; }
    virtual void setCurrentDustLimit(quint16 DustLimit);
    virtual quint16 currentDustLimit() const { return m_CurrentDustLimit; }
    virtual quint16 maximumDustLimit() const { return m_MaximumDustLimit; }
    virtual quint8 fusionDustCost() const { return m_FusionDustCost; }
    virtual quint8 convergenceFusionDustCost() const { return m_ConvergenceFusionDustCost; }
    virtual quint8 transferDustCost() const { return m_TransferDustCost; }
    virtual quint8 convergenceTransferDustCost() const { return m_ConvergenceTransferDustCost; }
    virtual quint8 fusionSuccessChance() const { return m_FusionSuccessChance; }
    virtual quint8 fusionSuccessChanceBonus() const { return m_FusionSuccessChanceBonus; }
    // A failed fusion without the paid reduction always loses the tier.
    virtual quint8 baseTierLoss() const { return BaseTierLoss; }
    virtual quint8 improvedTierLoss() const { return m_ImprovedTierLoss; }

    // The cost lookups raise std::out_of_range for a classification or tier the server sent no cost for.
    virtual quint64 fusionGoldCost(quint8 Classification, quint8 Tier) const;
    virtual quint64 convergenceFusionGoldCost(quint8 Tier) const;
    // Moving the tier of a tier-t object costs what fusing a tier t - 1 object costs; tier 0 (which has no tier to
    // move) raises std::out_of_range instead of wrapping to tier 255.
    virtual quint64 transferGoldCost(quint8 Classification, quint8 Tier) const;
    virtual quint64 convergenceTransferGoldCost(quint8 Tier) const;
    virtual quint16 transferCoreCost(quint8 Tier) const;

    // The classifications that have fusion costs, ascending.
    virtual std::vector<quint8> upgradeClassifications() const;
    // The tiers with costs, ascending, and one tier above the highest; empty for an unknown classification.
    virtual std::vector<quint8> upgradeTiersOfClassification(quint8 Classification) const;
    // The union of the tiers of every classification, ascending.
    virtual std::vector<quint8> allUpgradeTiers() const;

    // The group setters emit their signal only when the new list differs.
    virtual void setFusionGroups(const std::vector<TFusionGroup>& Groups);
    virtual void setConvergenceFusionGroups(const std::vector<TFusionGroup>& Groups);
    virtual const std::vector<TFusionGroup>& fusionGroups() const { return m_FusionGroups; }
    virtual const std::vector<TFusionGroup>& convergenceFusionGroups() const { return m_ConvergenceFusionGroups; }
    virtual void setTransferGroups(const std::vector<TTransferGroup>& Groups);
    virtual void setConvergenceTransferGroups(const std::vector<TTransferGroup>& Groups);
    virtual const std::vector<TTransferGroup>& transferGroups() const { return m_TransferGroups; }
    virtual const std::vector<TTransferGroup>& convergenceTransferGroups() const
    {
        return m_ConvergenceTransferGroups;
    }

    // Emits historyChanged unless page, page count and entries all equal the stored ones.
    virtual void setHistory(quint16 CurrentPage, quint16 PageCount, const std::vector<THistoryEntry>& Entries);
    virtual quint16 historyCurrentPage() const { return m_HistoryCurrentPage; }
    virtual quint16 historyPageCount() const { return m_HistoryPageCount; }
    virtual const std::vector<THistoryEntry>& historyEntries() const { return m_HistoryEntries; }
    // When the forge dialog closes: the fusion and transfer groups go (with their signals), the history returns to
    // page 0 of 1 silently. Convergence groups, base data, dust limit and balances stay.
    virtual void clearDialogData();

    // Each emits exaltedCurrencyBalanceChanged only when the value changed.
    virtual void setDustBalance(quint16 DustBalance);
    virtual quint16 dustBalance() const { return m_DustBalance; }
    virtual void setSliverCount(quint16 SliverCount);
    virtual quint16 sliverCount() const { return m_SliverCount; }
    virtual void setExaltedCoreCount(quint16 ExaltedCoreCount);
    virtual quint16 exaltedCoreCount() const { return m_ExaltedCoreCount; }

Q_SIGNALS:
    void baseDataChanged();
    void currentDustLimitChanged();
    void fusionGroupsChanged();
    void transferGroupsChanged();
    void exaltedCurrencyBalanceChanged();
    void historyChanged();

private:
    void setBalance(quint16& Stored, quint16 Value);

    quint8 m_DustPerSliver = 20;
    quint8 m_SliversPerDustConversion = 3;
    quint8 m_SliversPerCore = 50;
    quint16 m_DustLimitIncreaseOffset = 75;
    quint16 m_CurrentDustLimit = InitialDustLimit;
    quint16 m_MaximumDustLimit = 225;
    quint8 m_FusionDustCost = 100;
    quint8 m_ConvergenceFusionDustCost = 130;
    quint8 m_TransferDustCost = 100;
    quint8 m_ConvergenceTransferDustCost = 160;
    quint8 m_FusionSuccessChance = 50;
    quint8 m_FusionSuccessChanceBonus = 15;
    quint8 m_ImprovedTierLoss = 50;

    std::map<quint8, std::map<quint8, quint64>> m_FusionGoldCosts;
    std::map<quint8, quint64> m_ConvergenceFusionGoldCosts;
    std::map<quint8, quint64> m_ConvergenceTransferGoldCosts;
    std::map<quint8, quint16> m_TransferCoreCosts;

    std::vector<TFusionGroup> m_FusionGroups;
    std::vector<TFusionGroup> m_ConvergenceFusionGroups;
    std::vector<TTransferGroup> m_TransferGroups;
    std::vector<TTransferGroup> m_ConvergenceTransferGroups;

    quint16 m_HistoryCurrentPage = 0;
    quint16 m_HistoryPageCount = 1;
    std::vector<THistoryEntry> m_HistoryEntries;

    quint16 m_DustBalance = 0;
    quint16 m_SliverCount = 0;
    quint16 m_ExaltedCoreCount = 0;
};

bool operator==(const TExaltationStorage::TGroupEntry& Left, const TExaltationStorage::TGroupEntry& Right);
bool operator==(const TExaltationStorage::TFusionGroup& Left, const TExaltationStorage::TFusionGroup& Right);
bool operator==(const TExaltationStorage::TTransferGroup& Left, const TExaltationStorage::TTransferGroup& Right);
bool operator==(const TExaltationStorage::THistoryEntry& Left, const TExaltationStorage::THistoryEntry& Right);

} // namespace zarno::exaltation
