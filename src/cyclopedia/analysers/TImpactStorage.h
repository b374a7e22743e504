#pragma once

#include "config/ICharacterConfigurationBase.h"
#include "cyclopedia/analysers/TImpactStatistics.h"
#include "gameactions/IGameAction.h"
#include "shared/TMilliseconds.h"

#include <array>
#include <memory>
#include <vector>

namespace zarno::cyclopedia {

// The impact analyser's memory: damage dealt by type and healing done, in one-second buckets over the last 75
// minutes, with totals, rates, the largest single hits ever and two 60-point graphs. Per-character store
// "impactanalyser": the widget's settings and the two all-time maxima are saved, the buckets never.
class TImpactStorage : public zarno::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    static constexpr int BucketCount = 4500;
    static constexpr int HourSeconds = 3600;
    static constexpr int RecentWeightCount = 15;
    static constexpr int SessionWeightCount = 900;
    static constexpr int GraphPointCount = 60;
    static constexpr int HealingType = 7;
    // Screenshot events of a new all-time maximum.
    static constexpr int HighestDamageDealtEvent = 50;
    static constexpr int HighestHealingDoneEvent = 51;
    static constexpr qint64 MinimumSessionLength = 1000;
    static constexpr qint64 CappedSessionLength = 15000;
    static constexpr double GaugeTargetMinimum = 0.1;
    static constexpr double GaugeTargetMaximum = 999999999.9;
    static constexpr double DefaultGaugeTarget = 100.0;

    using TByType = TImpactStatistics::TByType;
    using TGraphValues = std::array<double, GraphPointCount>;

    TImpactStorage();
    ~TImpactStorage() override;

    QString getConfigurationName() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& Object) override;

    virtual bool hasData() const;
    // Once per frame with the frame's session-clock time: refreshes the figures about every 400 ms and the graphs
    // every 4 s (30 s with session values), only once something was added.
    virtual void update(const ::shared::TMilliseconds& Now);
    virtual void reset();
    virtual void resetAllTimeMaximum();
    // Damage of an internal damage type; agony (11) and unknown types count in the totals only.
    virtual void addDamageDealt(quint64 Amount, int DamageType, const ::shared::TMilliseconds& Timestamp);
    virtual void addHealingDone(quint64 Amount, const ::shared::TMilliseconds& Timestamp);
    virtual quint64 getRecentDamage() const;
    virtual quint64 getSessionDamage() const;
    virtual quint64 getAllTimeMaxDamage() const;
    virtual quint64 getRecentHealing() const;
    virtual quint64 getSessionHealing() const;
    virtual quint64 getAllTimeMaxHealing() const;
    virtual TByType getRecentDamageByType() const;
    virtual TByType getSessionDamageByType() const;
    virtual double getSessionDps() const;
    virtual double getSessionMaxDps() const;
    virtual double getSessionHps() const;
    virtual double getSessionMaxHps() const;
    virtual double getRecentDps() const;
    virtual double getRecentMaxDps() const;
    virtual double getRecentHps() const;
    virtual double getRecentMaxHps() const;
    virtual TGraphValues getDpsGraphValues() const;
    virtual TGraphValues getHpsGraphValues() const;
    // The time from the first amount to the last advance, at least 1000 ms.
    virtual qint64 getSessionLength() const;
    // The session length, at most 15,000 ms.
    virtual qint64 getCappedSessionLength() const;
    virtual bool getShowSessionValues() const;
    virtual void setShowSessionValues(bool Show);
    virtual bool isDesiredDpsGaugeVisible() const;
    virtual void setDesiredDpsGaugeVisible(bool Visible);
    virtual double getDpsGaugeTargetValue() const;
    virtual void setDpsGaugeTargetValue(double Value);
    virtual bool isDesiredHpsGaugeVisible() const;
    virtual void setDesiredHpsGaugeVisible(bool Visible);
    virtual double getHpsGaugeTargetValue() const;
    virtual void setHpsGaugeTargetValue(double Value);
    virtual bool isDesiredDpsGraphVisible() const;
    virtual void setDesiredDpsGraphVisible(bool Visible);
    virtual bool isDesiredHpsGraphVisible() const;
    virtual void setDesiredHpsGraphVisible(bool Visible);
    virtual bool isDesiredDamageTypesVisible() const;
    virtual void setDesiredDamageTypesVisible(bool Visible);

    qint64 sessionStart() const { return m_SessionStart; }
    qint64 lastAdvance() const { return m_LastAdvance; }
    qint64 lastGraphUpdate() const { return m_LastGraphUpdate; }

Q_SIGNALS:
    void damageDataChanged();
    void healingDataChanged();
    void allTimeMaxChanged();
    void sessionLengthChanged();
    void graphValuesChanged();
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    void onTriggerUpdateImpactData(const ::shared::TMilliseconds& Timestamp);
    void onTriggerUpdateImpactGraphsValues(const ::shared::TMilliseconds& Timestamp);

private:
    // One second of one side.
    class TBucket
    {
    public:
        quint64 total = 0;
        TByType byType {};
    };

    // The 4500 seconds of one side, oldest first, kept as a ring so that a new second costs no move.
    class TBucketRing
    {
    public:
        TBucketRing();
        // Index 0 is the oldest second, BucketCount - 1 the current one.
        TBucket& at(int Index) { return m_Buckets[static_cast<size_t>((m_Head + Index) % BucketCount)]; }
        const TBucket& at(int Index) const { return m_Buckets[static_cast<size_t>((m_Head + Index) % BucketCount)]; }
        void advance(qint64 Seconds);
        void clear();
        // The sums of the buckets First to the newest.
        void sumFrom(int First, quint64& Total, TByType& ByType) const;
        // The weighted mean of the totals of Weights.size() buckets ending with Last.
        double weightedMean(int Last, const std::vector<double>& Weights) const;

    private:
        std::vector<TBucket> m_Buckets;
        int m_Head = 0;
    };

    void advanceTo(const ::shared::TMilliseconds& Timestamp);
    void addAmount(TImpactStatistics& Statistics, TBucketRing& Buckets, quint64 Amount, int DamageType,
        const ::shared::TMilliseconds& Timestamp);
    void recompute(TImpactStatistics& Statistics, const TBucketRing& Buckets) const;
    void computeGraph(TGraphValues& Graph, const TBucketRing& Buckets) const;
    template <typename TValue> void setSetting(TValue& Member, TValue Value);

    bool m_HasData = false;
    TImpactStatistics m_Damage;
    TImpactStatistics m_Healing;
    TBucketRing m_DamageBuckets;
    TBucketRing m_HealingBuckets;
    TGraphValues m_DamageGraph {};
    TGraphValues m_HealingGraph {};
    qint64 m_SessionStart = 0;
    qint64 m_LastAdvance = 0;
    qint64 m_LastGraphUpdate = 0;
    bool m_ShowSessionValues = false;
    bool m_DesiredDpsGaugeVisible = true;
    // A character without saved settings aims at the saved settings' default: 0 would always fill the gauge.
    double m_DpsGaugeTargetValue = DefaultGaugeTarget;
    bool m_DesiredHpsGaugeVisible = true;
    double m_HpsGaugeTargetValue = DefaultGaugeTarget;
    bool m_DesiredDpsGraphVisible = true;
    bool m_DesiredHpsGraphVisible = true;
    bool m_DesiredDamageTypesVisible = true;
    qint64 m_MaximumDamage = 0;
    qint64 m_MaximumHealing = 0;
};

} // namespace zarno::cyclopedia
