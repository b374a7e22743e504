/*
 * Collects damage and healing in two rings of one-second buckets and derives totals, rates and
 * graph points from them. An added amount first advances both rings to its timestamp, then goes
 * into the newest bucket and the session sums, and its side is recomputed. Frame updates advance
 * the rings between amounts, so that old seconds drop out even when nothing is added. Both sides
 * share one session start and one last-advance time, so their rings must move together.
 */
#include "cyclopedia/analysers/TImpactStorage.h"

#include "cyclopedia/analysers/WeightedAverage.h"
#include "gameactions/actions/client/TGameActionTakeAutomaticScreenshot.h"
#include "shared/json/JsonValueReaders.h"

#include <algorithm>
#include <limits>

namespace zarno::cyclopedia {

namespace {

// These names are the saved format: after renaming one, an existing file loads that setting's
// default.
const QString ImpactShowSessionValuesKey = QStringLiteral("showSessionValues");
const QString ImpactDpsGaugeVisibleKey = QStringLiteral("desiredDpsGaugeVisible");
const QString ImpactDpsGaugeTargetKey = QStringLiteral("dpsGaugeTargetValue");
const QString ImpactHpsGaugeVisibleKey = QStringLiteral("desiredHpsGaugeVisible");
const QString ImpactHpsGaugeTargetKey = QStringLiteral("hpsGaugeTargetValue");
const QString ImpactDpsGraphVisibleKey = QStringLiteral("desiredDpsGraphVisible");
const QString ImpactHpsGraphVisibleKey = QStringLiteral("desiredHpsGraphVisible");
const QString ImpactDamageTypesVisibleKey = QStringLiteral("desiredDamageTypesVisible");
const QString ImpactMaxDamageKey = QStringLiteral("maxDamageImpact");
const QString ImpactMaxHealingKey = QStringLiteral("maxHealingImpact");

// Milliseconds; update compares with a strict greater-than, so a frame exactly 401 ms after the
// last advance does not refresh yet.
constexpr qint64 ImpactDataRefreshInterval = 401;
constexpr qint64 ImpactRecentGraphInterval = 4000;
constexpr qint64 ImpactSessionGraphInterval = 30000;

const std::vector<double>& impactRecentWeights()
{
    static const auto Weights = makeWeightedAverageKernel(TImpactStorage::RecentWeightCount);
    return Weights;
}

const std::vector<double>& impactSessionWeights()
{
    static const auto Weights = makeWeightedAverageKernel(TImpactStorage::SessionWeightCount);
    return Weights;
}

// A maximum kept as 64 bits is saved as a 32-bit integer: clamped, so that a large one is not read back as 0.
qint32 impactSavedMaximum(qint64 Maximum)
{
    return static_cast<qint32>(std::clamp<qint64>(Maximum, 0, std::numeric_limits<qint32>::max()));
}

} // namespace

TImpactStorage::TBucketRing::TBucketRing()
    : m_Buckets(BucketCount)
{
}

// Moves the window forward by whole seconds. A step of 0, as for two amounts in the same second,
// keeps the newest bucket. A step of 4,500 or more would push out every bucket, so a plain clear
// replaces the loop.
void TImpactStorage::TBucketRing::advance(qint64 Seconds)
{
    if (Seconds <= 0) {
        return;
    }
    if (Seconds >= BucketCount) {
        clear();
        return;
    }
    // The oldest Seconds buckets become the newest, emptied.
    for (qint64 Step = 0; Step < Seconds; ++Step) {
        // With m_Head at 0, an advance by 2 empties slots 0 and 1 and leaves m_Head at 2; index
        // 4,499 is then slot (2 + 4,499) % 4,500 = 1, the one emptied last.
        m_Buckets[static_cast<size_t>(m_Head)] = TBucket();
        m_Head = (m_Head + 1) % BucketCount;
    }
}

void TImpactStorage::TBucketRing::clear()
{
    std::fill(m_Buckets.begin(), m_Buckets.end(), TBucket());
    m_Head = 0;
}

void TImpactStorage::TBucketRing::sumFrom(int First, quint64& Total, TByType& ByType) const
{
    Total = 0;
    ByType.fill(0);
    // At most two contiguous runs of the ring.
    int Index = First;
    while (Index < BucketCount) {
        // With First at 900 and m_Head at 1,000, the first run covers slots 1,900 to 4,499 and
        // brings Index to 3,500; the second starts at slot 0 and takes the remaining 1,000
        // buckets.
        const int Start = (m_Head + Index) % BucketCount;
        const int Run = std::min(BucketCount - Index, BucketCount - Start);
        for (auto It = m_Buckets.begin() + Start, End = It + Run; It != End; ++It) {
            Total += It->total;
            for (int Type = 0; Type < TImpactStatistics::TypeCount; ++Type) {
                ByType[static_cast<size_t>(Type)] += It->byType[static_cast<size_t>(Type)];
            }
        }
        Index += Run;
    }
}

// Weights[0] belongs to the oldest bucket of the window, the final weight to Last. Last must be at
// least Weights.size() - 1, since a negative index can give a negative remainder in at(). Seconds
// before the first amount count as 0, so the mean climbs gradually.
double TImpactStorage::TBucketRing::weightedMean(int Last, const std::vector<double>& Weights) const
{
    const int First = Last - static_cast<int>(Weights.size()) + 1;
    double Mean = 0.0;
    for (size_t K = 0; K < Weights.size(); ++K) {
        Mean += Weights[K] * static_cast<double>(at(First + static_cast<int>(K)).total);
    }
    return Mean;
}

TImpactStorage::TImpactStorage() = default;

TImpactStorage::~TImpactStorage() = default;

QString TImpactStorage::getConfigurationName() const
{
    return QStringLiteral("impactanalyser");
}

QJsonObject TImpactStorage::toJson() const
{
    return QJsonObject { { ImpactShowSessionValuesKey, m_ShowSessionValues },
        { ImpactDpsGaugeVisibleKey, m_DesiredDpsGaugeVisible }, { ImpactDpsGaugeTargetKey, m_DpsGaugeTargetValue },
        { ImpactHpsGaugeVisibleKey, m_DesiredHpsGaugeVisible }, { ImpactHpsGaugeTargetKey, m_HpsGaugeTargetValue },
        { ImpactDpsGraphVisibleKey, m_DesiredDpsGraphVisible }, { ImpactHpsGraphVisibleKey, m_DesiredHpsGraphVisible },
        { ImpactDamageTypesVisibleKey, m_DesiredDamageTypesVisible },
        { ImpactMaxDamageKey, impactSavedMaximum(m_MaximumDamage) },
        { ImpactMaxHealingKey, impactSavedMaximum(m_MaximumHealing) } };
}

void TImpactStorage::fromJson(const QJsonObject& Object)
{
    using ::shared::jsonGetBool;
    m_ShowSessionValues = jsonGetBool(Object, ImpactShowSessionValuesKey, false);
    m_DesiredDpsGaugeVisible = jsonGetBool(Object, ImpactDpsGaugeVisibleKey, true);
    m_DpsGaugeTargetValue = ::shared::jsonGetDoubleClamped(
        Object, ImpactDpsGaugeTargetKey, GaugeTargetMinimum, GaugeTargetMaximum, DefaultGaugeTarget);
    m_DesiredHpsGaugeVisible = jsonGetBool(Object, ImpactHpsGaugeVisibleKey, true);
    m_HpsGaugeTargetValue = ::shared::jsonGetDoubleClamped(
        Object, ImpactHpsGaugeTargetKey, GaugeTargetMinimum, GaugeTargetMaximum, DefaultGaugeTarget);
    m_DesiredDpsGraphVisible = jsonGetBool(Object, ImpactDpsGraphVisibleKey, true);
    m_DesiredHpsGraphVisible = jsonGetBool(Object, ImpactHpsGraphVisibleKey, true);
    m_DesiredDamageTypesVisible = jsonGetBool(Object, ImpactDamageTypesVisibleKey, true);
    // The maxima must not be negative: addDamageDealt and addHealingDone cast them to unsigned
    // before comparing, where -1 would become a value no hit could beat.
    const int MaximumInt = std::numeric_limits<qint32>::max();
    m_MaximumDamage = ::shared::jsonGetIntClamped(Object, ImpactMaxDamageKey, 0, MaximumInt, 0);
    m_MaximumHealing = ::shared::jsonGetIntClamped(Object, ImpactMaxHealingKey, 0, MaximumInt, 0);
}

bool TImpactStorage::hasData() const
{
    return m_HasData;
}

void TImpactStorage::advanceTo(const ::shared::TMilliseconds& Timestamp)
{
    // Both times are cut to whole seconds before subtracting, so that close calls do not miss a
    // boundary: from 1,900 to 2,100 the step is 2 - 1 = 1, while 200 / 1000 would give 0.
    const qint64 Delta = Timestamp / 1000 - m_LastAdvance / 1000;
    m_DamageBuckets.advance(Delta);
    m_HealingBuckets.advance(Delta);
    m_LastAdvance = Timestamp;
}

// Needs current values in m_LastAdvance and m_SessionStart, as the session rate divides by their
// distance. The two maxima cover only the values computed here, not what the rates would have been
// between two calls.
void TImpactStorage::recompute(TImpactStatistics& Statistics, const TBucketRing& Buckets) const
{
    Buckets.sumFrom(BucketCount - HourSeconds, Statistics.hourTotal, Statistics.hourByType);
    // A total of 600 over 3,000 ms gives 600 / 3,000 * 1,000 = 200 per second. The length is at
    // least 1,000, so this never divides by zero.
    Statistics.sessionPerSecond
        = static_cast<double>(Statistics.sessionTotal) / static_cast<double>(getSessionLength()) * 1000.0;
    Statistics.sessionPerSecondMaximum = std::max(Statistics.sessionPerSecondMaximum, Statistics.sessionPerSecond);
    Statistics.recentPerSecond = Buckets.weightedMean(BucketCount - 1, impactRecentWeights());
    Statistics.recentPerSecondMaximum = std::max(Statistics.recentPerSecondMaximum, Statistics.recentPerSecond);
}

// The order matters: advancing first makes the newest bucket the one of Timestamp, and
// m_SessionStart must be set before recompute reads the session length. The other side's ring has
// moved too, but its figures wait for onTriggerUpdateImpactData or its own next amount.
void TImpactStorage::addAmount(TImpactStatistics& Statistics, TBucketRing& Buckets, quint64 Amount, int DamageType,
    const ::shared::TMilliseconds& Timestamp)
{
    advanceTo(Timestamp);
    // Agony and types the table does not know have no sum of their own: they count in the totals only.
    const bool TypeKnown = DamageType >= 0 && DamageType < TImpactStatistics::TypeCount;
    TBucket& Current = Buckets.at(BucketCount - 1);
    Current.total += Amount;
    if (TypeKnown) {
        Current.byType[static_cast<size_t>(DamageType)] += Amount;
    }
    if (m_SessionStart == 0) {
        m_SessionStart = Timestamp;
    }
    Statistics.sessionTotal += Amount;
    if (TypeKnown) {
        Statistics.sessionByType[static_cast<size_t>(DamageType)] += Amount;
    }
    recompute(Statistics, Buckets);
    m_HasData = true;
    Q_EMIT sessionLengthChanged();
}

// The maximum is about one single amount, not a sum. damageDataChanged goes out before it is
// raised, so a listener learns of the new maximum from allTimeMaxChanged. An amount equal to the
// maximum asks for no screenshot.
void TImpactStorage::addDamageDealt(quint64 Amount, int DamageType, const ::shared::TMilliseconds& Timestamp)
{
    addAmount(m_Damage, m_DamageBuckets, Amount, DamageType, Timestamp);
    Q_EMIT damageDataChanged();
    if (Amount > static_cast<quint64>(m_MaximumDamage)) {
        m_MaximumDamage = static_cast<qint64>(Amount);
        Q_EMIT allTimeMaxChanged();
        Q_EMIT publishGameAction(
            std::make_shared<zarno::input::TGameActionTakeAutomaticScreenshot>(HighestDamageDealtEvent));
    }
}

void TImpactStorage::addHealingDone(quint64 Amount, const ::shared::TMilliseconds& Timestamp)
{
    addAmount(m_Healing, m_HealingBuckets, Amount, HealingType, Timestamp);
    Q_EMIT healingDataChanged();
    if (Amount > static_cast<quint64>(m_MaximumHealing)) {
        m_MaximumHealing = static_cast<qint64>(Amount);
        Q_EMIT allTimeMaxChanged();
        Q_EMIT publishGameAction(
            std::make_shared<zarno::input::TGameActionTakeAutomaticScreenshot>(HighestHealingDoneEvent));
    }
}

// Emits sessionLengthChanged alone, so that signal also stands for the refreshed totals and rates
// of both sides.
void TImpactStorage::onTriggerUpdateImpactData(const ::shared::TMilliseconds& Timestamp)
{
    advanceTo(Timestamp);
    recompute(m_Damage, m_DamageBuckets);
    recompute(m_Healing, m_HealingBuckets);
    Q_EMIT sessionLengthChanged();
}

// Index 59 ends at the newest bucket, 4,499. With session values, index 0 ends at 4,499 - 60 * 59
// = 959 and its 900 weights reach back to bucket 60, so a ring of only 60 minutes would be too
// short. Check BucketCount before raising the number of points or weights.
void TImpactStorage::computeGraph(TGraphValues& Graph, const TBucketRing& Buckets) const
{
    for (int Index = 0; Index < GraphPointCount; ++Index) {
        const int Back = GraphPointCount - 1 - Index;
        Graph[static_cast<size_t>(Index)] = m_ShowSessionValues
            // One point per minute over the last hour, each smoothing the 15 minutes that end there.
            ? Buckets.weightedMean(BucketCount - 1 - 60 * Back, impactSessionWeights())
            // One point per 4 seconds over the last 4 minutes.
            : Buckets.weightedMean(BucketCount - 1 - 4 * Back, impactRecentWeights());
    }
}

void TImpactStorage::onTriggerUpdateImpactGraphsValues(const ::shared::TMilliseconds& Timestamp)
{
    advanceTo(Timestamp);
    computeGraph(m_DamageGraph, m_DamageBuckets);
    computeGraph(m_HealingGraph, m_HealingBuckets);
    m_LastGraphUpdate = Timestamp;
    Q_EMIT sessionLengthChanged();
    Q_EMIT graphValuesChanged();
}

// A time of 0 forces a refresh, which is how setShowSessionValues gets new graphs. Added amounts
// and graph refreshes move m_LastAdvance as well, so the figures' interval counts from the latest
// of them, while the graphs keep a time of their own.
void TImpactStorage::update(const ::shared::TMilliseconds& Now)
{
    if (!m_HasData) {
        return;
    }
    if (m_LastAdvance == 0 || Now - m_LastAdvance > ImpactDataRefreshInterval) {
        onTriggerUpdateImpactData(Now);
    }
    const qint64 GraphInterval = m_ShowSessionValues ? ImpactSessionGraphInterval : ImpactRecentGraphInterval;
    if (m_LastGraphUpdate == 0 || Now - m_LastGraphUpdate > GraphInterval) {
        onTriggerUpdateImpactGraphsValues(Now);
    }
}

// Ends the session but keeps the settings and the all-time maxima. With m_HasData false, update
// does nothing until the next amount, which starts a new session.
void TImpactStorage::reset()
{
    m_Damage = TImpactStatistics();
    m_Healing = TImpactStatistics();
    m_DamageBuckets.clear();
    m_HealingBuckets.clear();
    m_DamageGraph.fill(0.0);
    m_HealingGraph.fill(0.0);
    m_SessionStart = 0;
    m_LastAdvance = 0;
    m_LastGraphUpdate = 0;
    m_HasData = false;
    Q_EMIT damageDataChanged();
    Q_EMIT healingDataChanged();
    Q_EMIT sessionLengthChanged();
    Q_EMIT graphValuesChanged();
}

void TImpactStorage::resetAllTimeMaximum()
{
    m_MaximumDamage = 0;
    m_MaximumHealing = 0;
    Q_EMIT allTimeMaxChanged();
}

quint64 TImpactStorage::getRecentDamage() const
{
    return m_Damage.hourTotal;
}

quint64 TImpactStorage::getSessionDamage() const
{
    return m_Damage.sessionTotal;
}

quint64 TImpactStorage::getAllTimeMaxDamage() const
{
    return static_cast<quint64>(m_MaximumDamage);
}

quint64 TImpactStorage::getRecentHealing() const
{
    return m_Healing.hourTotal;
}

quint64 TImpactStorage::getSessionHealing() const
{
    return m_Healing.sessionTotal;
}

quint64 TImpactStorage::getAllTimeMaxHealing() const
{
    return static_cast<quint64>(m_MaximumHealing);
}

TImpactStorage::TByType TImpactStorage::getRecentDamageByType() const
{
    return m_Damage.hourByType;
}

TImpactStorage::TByType TImpactStorage::getSessionDamageByType() const
{
    return m_Damage.sessionByType;
}

double TImpactStorage::getSessionDps() const
{
    return m_Damage.sessionPerSecond;
}

double TImpactStorage::getSessionMaxDps() const
{
    return m_Damage.sessionPerSecondMaximum;
}

double TImpactStorage::getSessionHps() const
{
    return m_Healing.sessionPerSecond;
}

double TImpactStorage::getSessionMaxHps() const
{
    return m_Healing.sessionPerSecondMaximum;
}

double TImpactStorage::getRecentDps() const
{
    return m_Damage.recentPerSecond;
}

double TImpactStorage::getRecentMaxDps() const
{
    return m_Damage.recentPerSecondMaximum;
}

double TImpactStorage::getRecentHps() const
{
    return m_Healing.recentPerSecond;
}

double TImpactStorage::getRecentMaxHps() const
{
    return m_Healing.recentPerSecondMaximum;
}

// A copy of the points from the last graph refresh, oldest first; all 0 before the first refresh
// and after a reset.
TImpactStorage::TGraphValues TImpactStorage::getDpsGraphValues() const
{
    return m_DamageGraph;
}

TImpactStorage::TGraphValues TImpactStorage::getHpsGraphValues() const
{
    return m_HealingGraph;
}

// Grows when the rings advance, not with the clock itself. With the start at 5,000 and the last
// advance at 5,300 the result is 1,000, not 300, which keeps a first hit from showing a rate above
// its own amount.
qint64 TImpactStorage::getSessionLength() const
{
    return std::max(m_LastAdvance - m_SessionStart, MinimumSessionLength);
}

qint64 TImpactStorage::getCappedSessionLength() const
{
    return std::min(getSessionLength(), CappedSessionLength);
}

bool TImpactStorage::getShowSessionValues() const
{
    return m_ShowSessionValues;
}

// The stored points have the old window's spacing, 4 seconds or a minute, so they are emptied
// rather than shown under the new one. Before the first amount update returns early and the zeros
// remain.
void TImpactStorage::setShowSessionValues(bool Show)
{
    if (Show == m_ShowSessionValues) {
        return;
    }
    m_ShowSessionValues = Show;
    // The other window: the next update computes the graphs anew.
    m_DamageGraph.fill(0.0);
    m_HealingGraph.fill(0.0);
    m_LastGraphUpdate = 0;
    Q_EMIT configurationChangedFromUserInput();
    Q_EMIT damageDataChanged();
    Q_EMIT graphValuesChanged();
}

// The member is written before the signal, so a listener that calls toJson at once gets the new
// value. Setting an equal value emits nothing.
template <typename TValue> void TImpactStorage::setSetting(TValue& Member, TValue Value)
{
    if (Value != Member) {
        Member = Value;
        Q_EMIT configurationChangedFromUserInput();
    }
}

bool TImpactStorage::isDesiredDpsGaugeVisible() const
{
    return m_DesiredDpsGaugeVisible;
}

void TImpactStorage::setDesiredDpsGaugeVisible(bool Visible)
{
    setSetting(m_DesiredDpsGaugeVisible, Visible);
}

double TImpactStorage::getDpsGaugeTargetValue() const
{
    return m_DpsGaugeTargetValue;
}

void TImpactStorage::setDpsGaugeTargetValue(double Value)
{
    setSetting(m_DpsGaugeTargetValue, Value);
}

bool TImpactStorage::isDesiredHpsGaugeVisible() const
{
    return m_DesiredHpsGaugeVisible;
}

void TImpactStorage::setDesiredHpsGaugeVisible(bool Visible)
{
    setSetting(m_DesiredHpsGaugeVisible, Visible);
}

double TImpactStorage::getHpsGaugeTargetValue() const
{
    return m_HpsGaugeTargetValue;
}

void TImpactStorage::setHpsGaugeTargetValue(double Value)
{
    setSetting(m_HpsGaugeTargetValue, Value);
}

bool TImpactStorage::isDesiredDpsGraphVisible() const
{
    return m_DesiredDpsGraphVisible;
}

void TImpactStorage::setDesiredDpsGraphVisible(bool Visible)
{
    setSetting(m_DesiredDpsGraphVisible, Visible);
}

bool TImpactStorage::isDesiredHpsGraphVisible() const
{
    return m_DesiredHpsGraphVisible;
}

void TImpactStorage::setDesiredHpsGraphVisible(bool Visible)
{
    setSetting(m_DesiredHpsGraphVisible, Visible);
}

bool TImpactStorage::isDesiredDamageTypesVisible() const
{
    return m_DesiredDamageTypesVisible;
}

void TImpactStorage::setDesiredDamageTypesVisible(bool Visible)
{
    setSetting(m_DesiredDamageTypesVisible, Visible);
}

} // namespace zarno::cyclopedia
