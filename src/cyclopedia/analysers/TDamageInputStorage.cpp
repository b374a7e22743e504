/*
 * Turns single damage hits into session totals, a recent window and a graph of damage per second.
 * addDamage books each hit at once in the session sums, the newest one-second bucket and the kept
 * events with their tallies. update drives the rest by the clock: a data step drops old events,
 * rebuilds the lists to show and shifts the buckets, and a graph step weighs the buckets into
 * points. Tallies mirror the kept events, so tally and untally must stay exact inverses. Source
 * ids index names and tallies alike, so reset clears these with the events.
 */
#include "cyclopedia/analysers/TDamageInputStorage.h"

#include "cyclopedia/analysers/WeightedAverage.h"
#include "shared/SaturatingNumbers.h"
#include "shared/json/JsonValueReaders.h"

#include <algorithm>
#include <limits>

namespace zarno::cyclopedia {

namespace {

// toJson and fromJson share these keys; changing one makes an already saved setting unreadable.
const QString DamageInputShowSessionValuesKey = QStringLiteral("showSessionValues");
const QString DamageInputShowDamageGraphKey = QStringLiteral("showDamageGraph");
const QString DamageInputShowDamageTypesKey = QStringLiteral("showDamageTypes");
const QString DamageInputShowDamageSourcesKey = QStringLiteral("showDamageSources");

// 15 minutes of seconds for the session graph, 15 seconds for the recent one; a step of 60 or 4 buckets.
const std::vector<double> DamageInputLongKernel = makeWeightedAverageKernel(900);
const std::vector<double> DamageInputShortKernel = makeWeightedAverageKernel(15);
constexpr int DamageInputSessionGraphStep = 60;
constexpr int DamageInputRecentGraphStep = 4;

// The larger total first; at equal totals the name that sorts first.
bool damageSourceIsGreater(const TDamageInputStorage::TDamageSource& A, const TDamageInputStorage::TDamageSource& B)
{
    if (A.total != B.total) {
        return A.total > B.total;
    }
    return A.name < B.name;
}

// Keeps the sums sorted by damage type with one entry each. With types 1 and 3 stored, type 2 is
// inserted before 3, which the binary search of the next call relies on.
void addToTypeSums(TDamageInputStorage::TTypeSums& Sums, int DamageType, quint64 Amount)
{
    const auto It = std::lower_bound(Sums.begin(), Sums.end(), DamageType,
        [](const std::pair<int, quint64>& Sum, int Type) { return Sum.first < Type; });
    if (It != Sums.end() && It->first == DamageType) {
        It->second = zarno::shared::saturatingAdd(It->second, Amount);
    } else {
        Sums.insert(It, { DamageType, Amount });
    }
}

} // namespace

// The number of buckets never changes afterwards: addDamage needs a last bucket, and graphStep
// counts its windows back from BucketCount.
TDamageInputStorage::TDamageInputStorage()
    : m_Buckets(BucketCount, 0)
{
}

TDamageInputStorage::~TDamageInputStorage() = default;

QString TDamageInputStorage::getConfigurationName() const
{
    return QStringLiteral("damageinputanalyser");
}

QJsonObject TDamageInputStorage::toJson() const
{
    QJsonObject Object;
    Object.insert(DamageInputShowSessionValuesKey, m_ShowSessionValues);
    Object.insert(DamageInputShowDamageGraphKey, m_ShowDamageGraph);
    Object.insert(DamageInputShowDamageTypesKey, m_ShowDamageTypes);
    Object.insert(DamageInputShowDamageSourcesKey, m_ShowDamageSources);
    return Object;
}

// Sets the options directly, without the signals of the setters, so loading does not count as user
// input.
void TDamageInputStorage::fromJson(const QJsonObject& Object)
{
    m_ShowSessionValues = ::shared::jsonGetBool(Object, DamageInputShowSessionValuesKey, false);
    m_ShowDamageGraph = ::shared::jsonGetBool(Object, DamageInputShowDamageGraphKey, true);
    m_ShowDamageTypes = ::shared::jsonGetBool(Object, DamageInputShowDamageTypesKey, true);
    m_ShowDamageSources = ::shared::jsonGetBool(Object, DamageInputShowDamageSourcesKey, true);
}

void TDamageInputStorage::addDamage(quint32 Amount, int DamageType, const QString& SourceName, qint64 Time)
{
    m_Total = zarno::shared::saturatingAdd<quint64>(m_Total, Amount);
    // A second holds at most what 32 bits hold.
    quint32& Bucket = m_Buckets.back();
    Bucket = static_cast<quint32>(std::min<quint64>(
        static_cast<quint64>(Bucket) + Amount, std::numeric_limits<quint32>::max()));
    // The session's highest damage within one bucket, not its hardest single hit: hits of 40 and
    // 60 in the same second make 100.
    m_Maximum = std::max(m_Maximum, Bucket);

    // One late hit is enough to make dropping from the front unreliable. With times 10, 30, 20 and
    // a cutoff of 25, the walk would stop at 30 and keep the 20.
    if (!m_Events.empty() && Time < m_Events.back().event.time) {
        m_EventsInTimeOrder = false;
    }
    m_Events.push_back({ { Amount, DamageType, SourceName, Time }, sourceIdOf(SourceName) });
    tally(m_Events.back());

    addToTypeSums(m_SessionTypeSums, DamageType, Amount);
    // The session sources stay sorted by name, so the search also yields the place to insert a new
    // one.
    const auto Source = std::lower_bound(m_SessionSources.begin(), m_SessionSources.end(), SourceName,
        [](const TDamageSource& Stored, const QString& Name) { return Stored.name < Name; });
    if (Source != m_SessionSources.end() && Source->name == SourceName) {
        Source->total = zarno::shared::saturatingAdd<quint64>(Source->total, Amount);
        quint64& TypeAmount = Source->typeAmounts[DamageType];
        TypeAmount = zarno::shared::saturatingAdd<quint64>(TypeAmount, Amount);
    } else {
        m_SessionSources.insert(Source, TDamageSource { SourceName, Amount, { { DamageType, Amount } } });
    }
}

// The data step runs first so that a graph step in the same call reads buckets already shifted to
// the present. A last graph time of 0 makes the graph due at once.
void TDamageInputStorage::update(const qint64& Now)
{
    if (Now > m_LastDataUpdate + DataStepInterval) {
        dataStep(Now);
    }
    const qint64 GraphInterval = m_ShowSessionValues ? SessionGraphInterval : RecentGraphInterval;
    if (m_LastGraphUpdate == 0 || Now > m_LastGraphUpdate + GraphInterval) {
        graphStep(Now);
    }
}

void TDamageInputStorage::dataStep(qint64 Now)
{
    // Old events must go before the recent lists are collected, since those are built from the
    // tallies of what is kept.
    dropOldEvents(Now - RecentWindow);
    m_RecentTotal = m_KeptTotal;
    collectSessionTopSources();
    collectRecentSources();
    collectRecentTypeSums();
    // Needs the previous step's time, so m_LastDataUpdate may only be set after this call.
    advanceBuckets(Now);
    Q_EMIT damageTakenDataChanged();
    m_LastDataUpdate = Now;
}

void TDamageInputStorage::graphStep(qint64 Now)
{
    const std::vector<double>& Kernel = m_ShowSessionValues ? DamageInputLongKernel : DamageInputShortKernel;
    const int Step = m_ShowSessionValues ? DamageInputSessionGraphStep : DamageInputRecentGraphStep;
    const auto KernelSize = static_cast<int>(Kernel.size());
    for (int I = 0; I < GraphPointCount; ++I) {
        // The last point's window ends at the newest bucket, and each earlier point ends Step
        // buckets sooner; with a step of 60 the one before it ends at BucketCount - 60. The
        // buckets must cover (GraphPointCount - 1) * Step plus the kernel size, or the first
        // window would begin before the container.
        const int End = BucketCount - (GraphPointCount - 1 - I) * Step;
        const double Value = weightedSum(Kernel, m_Buckets.begin() + (End - KernelSize), m_Buckets.begin() + End);
        m_GraphValues[static_cast<size_t>(I)] = zarno::shared::clampedFromDouble<quint32>(Value);
    }
    Q_EMIT damageTakenGraphChanged();
    m_LastGraphUpdate = Now;
}

// A hit exactly at the cutoff stays. Each dropped hit is untallied once, before it leaves the
// container.
void TDamageInputStorage::dropOldEvents(qint64 Cutoff)
{
    if (m_EventsInTimeOrder) {
        while (!m_Events.empty() && m_Events.front().event.time < Cutoff) {
            untally(m_Events.front());
            m_Events.pop_front();
        }
        return;
    }
    // Out of order, every event has to be looked at. remove_if calls its predicate exactly once
    // per element, which lets the predicate untally.
    const auto Kept = std::remove_if(m_Events.begin(), m_Events.end(), [this, Cutoff](const TKeptEvent& Kept) {
        if (Kept.event.time >= Cutoff) {
            return false;
        }
        untally(Kept);
        return true;
    });
    m_Events.erase(Kept, m_Events.end());
    // Once the late hits are gone the order may hold again, and the next call can take the short
    // way.
    m_EventsInTimeOrder = std::is_sorted(m_Events.begin(), m_Events.end(),
        [](const TKeptEvent& A, const TKeptEvent& B) { return A.event.time < B.event.time; });
}

void TDamageInputStorage::tally(const TKeptEvent& Kept)
{
    const TDamageEvent& Event = Kept.event;
    // Plain addition, because untally takes the same amount off again; a saturated sum could not
    // be undone.
    m_KeptTotal += Event.amount;
    TSourceTally& Source = m_SourceTallies[static_cast<size_t>(Kept.sourceId)];
    if (Source.eventCount++ == 0) {
        ++m_KeptSourceCount;
    }
    Source.total += Event.amount;
    // The same step runs for the source's own types and for the types of all sources together.
    for (auto* pTypes : { &Source.types, &m_TypeTallies }) {
        const auto Type = std::find_if(pTypes->begin(), pTypes->end(),
            [&Event](const TTypeTally& Tally) { return Tally.damageType == Event.damageType; });
        if (Type != pTypes->end()) {
            Type->amount += Event.amount;
            ++Type->eventCount;
        } else {
            pTypes->push_back({ Event.damageType, Event.amount, 1 });
        }
    }
}

// Call it only for an event that tally has counted: the source and both type entries are expected
// to exist.
void TDamageInputStorage::untally(const TKeptEvent& Kept)
{
    const TDamageEvent& Event = Kept.event;
    m_KeptTotal -= Event.amount;
    TSourceTally& Source = m_SourceTallies[static_cast<size_t>(Kept.sourceId)];
    if (--Source.eventCount == 0) {
        --m_KeptSourceCount;
    }
    Source.total -= Event.amount;
    for (auto* pTypes : { &Source.types, &m_TypeTallies }) {
        const auto Type = std::find_if(pTypes->begin(), pTypes->end(),
            [&Event](const TTypeTally& Tally) { return Tally.damageType == Event.damageType; });
        Type->amount -= Event.amount;
        // The number of hits decides, not the amount, since a hit of 0 still keeps its type
        // listed.
        if (--Type->eventCount == 0) {
            pTypes->erase(Type);
        }
    }
}

// An id is the index at which the name and its tally are appended, so both vectors must grow
// together. A source whose hits have all expired keeps its id and gets it back with its next hit.
int TDamageInputStorage::sourceIdOf(const QString& Name)
{
    const auto Known = m_SourceIds.constFind(Name);
    if (Known != m_SourceIds.constEnd()) {
        return *Known;
    }
    const auto Id = static_cast<int>(m_SourceNames.size());
    m_SourceIds.insert(Name, Id);
    m_SourceNames.push_back(Name);
    m_SourceTallies.emplace_back();
    return Id;
}

void TDamageInputStorage::collectRecentTypeSums()
{
    // In order of first appearance among the kept hits: walk them until every kept type was met.
    m_RecentTypeSums.clear();
    // With hits of types 3, 1, 3 and two tallied types, the walk ends after the second hit.
    for (auto Kept = m_Events.cbegin(); Kept != m_Events.cend() && m_RecentTypeSums.size() < m_TypeTallies.size();
         ++Kept) {
        const int Type = Kept->event.damageType;
        const bool Met = std::any_of(m_RecentTypeSums.cbegin(), m_RecentTypeSums.cend(),
            [Type](const std::pair<int, quint64>& Sum) { return Sum.first == Type; });
        if (!Met) {
            // The search always succeeds, as each kept hit has its type in the tallies.
            const auto Tally = std::find_if(m_TypeTallies.cbegin(), m_TypeTallies.cend(),
                [Type](const TTypeTally& Candidate) { return Candidate.damageType == Type; });
            m_RecentTypeSums.emplace_back(Type, Tally->amount);
        }
    }
}

// Lists up to TopSourceCount sources in order of appearance; with more than that, the ones with
// the largest recent totals, ranked.
void TDamageInputStorage::collectRecentSources()
{
    m_RecentSources.clear();
    if (m_KeptSourceCount <= TopSourceCount) {
        // In order of first appearance among the kept hits.
        std::vector<int> Met;
        for (auto Kept = m_Events.cbegin(); Kept != m_Events.cend() && static_cast<int>(Met.size()) < m_KeptSourceCount;
             ++Kept) {
            if (std::find(Met.cbegin(), Met.cend(), Kept->sourceId) == Met.cend()) {
                Met.push_back(Kept->sourceId);
                m_RecentSources.push_back(recentSourceRecord(Kept->sourceId));
            }
        }
        return;
    }
    std::vector<int> KeptIds;
    KeptIds.reserve(static_cast<size_t>(m_KeptSourceCount));
    for (size_t Id = 0; Id < m_SourceTallies.size(); ++Id) {
        // Sources without a kept hit still have a tally, which must not take a rank.
        if (m_SourceTallies[Id].eventCount > 0) {
            KeptIds.push_back(static_cast<int>(Id));
        }
    }
    // Only the leading places need sorting. Each name has one id, so the name settles equal totals
    // and the ranking does not flicker between steps.
    std::partial_sort(KeptIds.begin(), KeptIds.begin() + TopSourceCount, KeptIds.end(), [this](int A, int B) {
        const TSourceTally& TallyA = m_SourceTallies[static_cast<size_t>(A)];
        const TSourceTally& TallyB = m_SourceTallies[static_cast<size_t>(B)];
        if (TallyA.total != TallyB.total) {
            return TallyA.total > TallyB.total;
        }
        return m_SourceNames[static_cast<size_t>(A)] < m_SourceNames[static_cast<size_t>(B)];
    });
    for (int Rank = 0; Rank < TopSourceCount; ++Rank) {
        m_RecentSources.push_back(recentSourceRecord(KeptIds[static_cast<size_t>(Rank)]));
    }
}

TDamageInputStorage::TDamageSource TDamageInputStorage::recentSourceRecord(int SourceId) const
{
    const TSourceTally& Tally = m_SourceTallies[static_cast<size_t>(SourceId)];
    TDamageSource Source { m_SourceNames[static_cast<size_t>(SourceId)], Tally.total, {} };
    for (const TTypeTally& Type : Tally.types) {
        // A source's tallies hold each type once, so no amount is lost to an existing key.
        Source.typeAmounts.emplace(Type.damageType, Type.amount);
    }
    return Source;
}

// Few sources are copied in name order; beyond TopSourceCount the largest totals come first.
void TDamageInputStorage::collectSessionTopSources()
{
    if (m_SessionSources.size() <= static_cast<size_t>(TopSourceCount)) {
        m_SessionTopSources = m_SessionSources;
        return;
    }
    // partial_sort_copy fills an existing range and does not grow it, hence the resize.
    m_SessionTopSources.resize(TopSourceCount);
    std::partial_sort_copy(m_SessionSources.cbegin(), m_SessionSources.cend(), m_SessionTopSources.begin(),
        m_SessionTopSources.end(), damageSourceIsGreater);
}

// Subtracting whole seconds keeps fractions from being lost over several steps. Steps at 1500 and
// 3000 after one at 0 move 1 and then 2 buckets, 3 in all.
void TDamageInputStorage::advanceBuckets(qint64 Now)
{
    // Whole seconds since the last data step; a clock that went back moves nothing.
    const qint64 Seconds = Now / 1000 - m_LastDataUpdate / 1000;
    // After so long a gap no old bucket is left in range, and a shift would reach past the end.
    if (Seconds >= BucketCount) {
        std::fill(m_Buckets.begin(), m_Buckets.end(), 0);
    } else if (Seconds > 0) {
        const auto Shift = static_cast<std::ptrdiff_t>(Seconds);
        // Copying towards the front is allowed to overlap. A shift of 2 moves bucket 2 to 0 and
        // leaves the last two to be zeroed for the new seconds.
        std::copy(m_Buckets.begin() + Shift, m_Buckets.end(), m_Buckets.begin());
        std::fill(m_Buckets.end() - Shift, m_Buckets.end(), 0);
    }
}

void TDamageInputStorage::setShowSessionValues(bool Show)
{
    if (Show == m_ShowSessionValues) {
        return;
    }
    m_ShowSessionValues = Show;
    // The old points belong to the other time scale. Clearing them and the graph time makes the
    // next update compute new ones without waiting for the interval.
    m_GraphValues.fill(0);
    m_LastGraphUpdate = 0;
    Q_EMIT configurationChangedFromUserInput();
    Q_EMIT damageTakenDataChanged();
    Q_EMIT damageTakenGraphChanged();
}

void TDamageInputStorage::setShowDamageGraph(bool Show)
{
    if (Show != m_ShowDamageGraph) {
        m_ShowDamageGraph = Show;
        Q_EMIT configurationChangedFromUserInput();
    }
}

void TDamageInputStorage::setShowDamageTypes(bool Show)
{
    if (Show != m_ShowDamageTypes) {
        m_ShowDamageTypes = Show;
        Q_EMIT configurationChangedFromUserInput();
    }
}

void TDamageInputStorage::setShowDamageSources(bool Show)
{
    if (Show != m_ShowDamageSources) {
        m_ShowDamageSources = Show;
        Q_EMIT configurationChangedFromUserInput();
    }
}

// The display options and the times of the last steps stay, so the buckets keep following the
// clock.
void TDamageInputStorage::reset()
{
    m_Total = 0;
    m_RecentTotal = 0;
    m_Maximum = 0;
    std::fill(m_Buckets.begin(), m_Buckets.end(), 0);
    m_GraphValues.fill(0);
    // The kept events carry source ids, so they must not outlive the names and tallies cleared
    // below.
    m_Events.clear();
    m_EventsInTimeOrder = true;
    m_SourceIds.clear();
    m_SourceNames.clear();
    m_SourceTallies.clear();
    m_TypeTallies.clear();
    m_KeptTotal = 0;
    m_KeptSourceCount = 0;
    m_SessionTypeSums.clear();
    m_RecentTypeSums.clear();
    m_SessionSources.clear();
    m_SessionTopSources.clear();
    m_RecentSources.clear();
    Q_EMIT damageTakenDataChanged();
    Q_EMIT damageTakenGraphChanged();
}

// Copies the kept hits in the order they were added, without the internal source ids.
std::vector<TDamageInputStorage::TDamageEvent> TDamageInputStorage::events() const
{
    std::vector<TDamageEvent> Events;
    Events.reserve(m_Events.size());
    for (const TKeptEvent& Kept : m_Events) {
        Events.push_back(Kept.event);
    }
    return Events;
}

} // namespace zarno::cyclopedia
