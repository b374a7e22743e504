#pragma once

#include "config/ICharacterConfigurationBase.h"

#include <QHash>
#include <QString>

#include <array>
#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace zarno::cyclopedia {

// The damage the player receives, prepared for the damage input analyser: totals, the worst second, damage per type
// and per source for the whole session and for the last five minutes, and a smoothed graph of damage per second.
// Per-character store "damageinputanalyser" of the widget's four display switches.
class TDamageInputStorage : public zarno::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    static constexpr int BucketCount = 4500;
    static constexpr int GraphPointCount = 60;
    static constexpr int TopSourceCount = 5;
    static constexpr qint64 DataStepInterval = 401;
    static constexpr qint64 RecentWindow = 300000;
    static constexpr qint64 SessionGraphInterval = 30000;
    static constexpr qint64 RecentGraphInterval = 4000;

    // One hit, as the cyclopedia handler reports it.
    struct TDamageEvent
    {
        quint32 amount = 0;
        // Internal damage type.
        int damageType = 0;
        // Empty for damage without a named source.
        QString sourceName;
        qint64 time = 0;
    };
    // Damage of one source, in all and per damage type. Sums are 64-bit: a long session must not wrap them.
    struct TDamageSource
    {
        QString name;
        quint64 total = 0;
        std::map<int, quint64> typeAmounts;

        bool operator==(const TDamageSource& Other) const
        {
            return name == Other.name && total == Other.total && typeAmounts == Other.typeAmounts;
        }
    };
    // Pairs of damage type and damage.
    using TTypeSums = std::vector<std::pair<int, quint64>>;
    using TBuckets = std::vector<quint32>;
    using TGraphValues = std::array<quint32, GraphPointCount>;

    TDamageInputStorage();
    ~TDamageInputStorage() override;

    QString getConfigurationName() const override;
    QJsonObject toJson() const override;
    // Reads the four switches; emits nothing and leaves the graph alone.
    void fromJson(const QJsonObject& Object) override;
    // Once per frame with the predicted frame time: the data step at most every 401 ms, the graph step every 4 s
    // (recent range) or 30 s (session range).
    virtual void update(const qint64& Now);

    // Counts a hit into the session figures and the current second; the recent figures follow at the next data step.
    void addDamage(quint32 Amount, int DamageType, const QString& SourceName, qint64 Time);
    // Forgets all damage; the switches and the step times stay.
    virtual void reset();

    // The reads of the damage input widget are virtual: its tests script the figures.
    virtual bool showSessionValues() const { return m_ShowSessionValues; }
    virtual bool showDamageGraph() const { return m_ShowDamageGraph; }
    virtual bool showDamageTypes() const { return m_ShowDamageTypes; }
    virtual bool showDamageSources() const { return m_ShowDamageSources; }
    // Switches the values and the graph's range; the graph is made anew at the next update.
    void setShowSessionValues(bool Show);
    // Each emits configurationChangedFromUserInput when the switch changed.
    void setShowDamageGraph(bool Show);
    void setShowDamageTypes(bool Show);
    void setShowDamageSources(bool Show);

    virtual quint64 total() const { return m_Total; }
    virtual quint64 recentTotal() const { return m_RecentTotal; }
    // The worst second of the per-second buffer since the start or the last reset.
    virtual quint32 maximum() const { return m_Maximum; }
    // Damage per second of the last 4500 seconds, oldest first; the last is the current second.
    const TBuckets& perSecondBuckets() const { return m_Buckets; }
    virtual const TGraphValues& graphValues() const { return m_GraphValues; }
    // Ascending by damage type.
    virtual const TTypeSums& sessionTypeSums() const { return m_SessionTypeSums; }
    // Ascending by source name.
    const std::vector<TDamageSource>& sessionSources() const { return m_SessionSources; }
    // At most five: all in name order, or the five greatest, greatest first.
    virtual const std::vector<TDamageSource>& sessionTopSources() const { return m_SessionTopSources; }
    // At most five sources of the last five minutes: in order of appearance, or the five greatest.
    virtual const std::vector<TDamageSource>& recentSources() const { return m_RecentSources; }
    // Damage per type of the last five minutes, in order of first appearance.
    virtual const TTypeSums& recentTypeSums() const { return m_RecentTypeSums; }
    // The hits of the last five minutes (as of the last data step, plus those since), in arrival order.
    std::vector<TDamageEvent> events() const;
    qint64 lastDataUpdate() const { return m_LastDataUpdate; }
    qint64 lastGraphUpdate() const { return m_LastGraphUpdate; }

Q_SIGNALS:
    void damageTakenDataChanged();
    void damageTakenGraphChanged();

private:
    // A kept hit with the number of its source, so that the recent sums need no name look-up per hit.
    struct TKeptEvent
    {
        TDamageEvent event;
        int sourceId = 0;
    };
    struct TTypeTally
    {
        int damageType = 0;
        quint64 amount = 0;
        int eventCount = 0;
    };
    // The kept hits of one source, summed as they come and go.
    struct TSourceTally
    {
        quint64 total = 0;
        int eventCount = 0;
        std::vector<TTypeTally> types;
    };

    void dataStep(qint64 Now);
    void graphStep(qint64 Now);
    void dropOldEvents(qint64 Cutoff);
    void tally(const TKeptEvent& Kept);
    void untally(const TKeptEvent& Kept);
    int sourceIdOf(const QString& Name);
    void collectRecentTypeSums();
    void collectRecentSources();
    void collectSessionTopSources();
    TDamageSource recentSourceRecord(int SourceId) const;
    void advanceBuckets(qint64 Now);

    bool m_ShowSessionValues = false;
    bool m_ShowDamageGraph = true;
    bool m_ShowDamageTypes = true;
    bool m_ShowDamageSources = true;

    qint64 m_LastDataUpdate = 0;
    qint64 m_LastGraphUpdate = 0;
    quint64 m_Total = 0;
    quint64 m_RecentTotal = 0;
    quint32 m_Maximum = 0;
    TBuckets m_Buckets;
    TGraphValues m_GraphValues {};
    TTypeSums m_SessionTypeSums;
    std::vector<TDamageSource> m_SessionSources;
    std::vector<TDamageSource> m_SessionTopSources;
    std::vector<TDamageSource> m_RecentSources;
    TTypeSums m_RecentTypeSums;

    std::deque<TKeptEvent> m_Events;
    // False once a hit arrived with an earlier time than the one before it: old hits may then sit anywhere.
    bool m_EventsInTimeOrder = true;
    QHash<QString, int> m_SourceIds;
    std::vector<QString> m_SourceNames;
    std::vector<TSourceTally> m_SourceTallies;
    std::vector<TTypeTally> m_TypeTallies;
    quint64 m_KeptTotal = 0;
    int m_KeptSourceCount = 0;
};

} // namespace zarno::cyclopedia
