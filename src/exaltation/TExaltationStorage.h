#pragma once

#include <QObject>

#include <map>
#include <vector>

namespace zarno::exaltation {

// What the client knows of the player's exaltation forge in one session: the dust balance and the dust limit,
// which decide whether the forge deserves attention, and the fusion gold costs, whose keys tell which upgrade
// classifications and tiers exist.
class TExaltationStorage : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 InitialDustLimit = 100;

    // The gold a fusion of an object of the classification and tier costs.
    struct TFusionGoldCostEntry
    {
        quint64 goldCost = 0;
        quint8 upgradeTier = 0;
        quint8 upgradeClassification = 0;
    };

    TExaltationStorage();
    ~TExaltationStorage() override;

    virtual quint16 currentDustLimit() const { return m_CurrentDustLimit; }
    virtual void setCurrentDustLimit(quint16 DustLimit);
    virtual quint16 dustBalance() const { return m_DustBalance; }
    virtual void setDustBalance(quint16 DustBalance);

    // The fusion gold cost step of the base data: each entry inserts or overwrites one cost; costs the entries do
    // not mention keep their values.
    virtual void storeFusionGoldCosts(const std::vector<TFusionGoldCostEntry>& Entries);
    // Raises std::out_of_range for a classification or tier without cost.
    virtual quint64 fusionGoldCost(quint8 Classification, quint8 Tier) const;
    // The classifications that have fusion costs, ascending.
    virtual std::vector<quint8> upgradeClassifications() const;
    // The tiers with costs, ascending, and one tier above the highest; empty for an unknown classification.
    virtual std::vector<quint8> upgradeTiersOfClassification(quint8 Classification) const;
    // The union of the tiers of every classification, ascending.
    virtual std::vector<quint8> allUpgradeTiers() const;

Q_SIGNALS:
    void currentDustLimitChanged();
    void exaltedCurrencyBalanceChanged();

private:
    quint16 m_CurrentDustLimit = InitialDustLimit;
    quint16 m_DustBalance = 0;
    std::map<quint8, std::map<quint8, quint64>> m_FusionGoldCosts;
};

} // namespace zarno::exaltation
