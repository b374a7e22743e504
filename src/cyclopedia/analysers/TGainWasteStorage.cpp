/*
 * Keeps a history of counts per object type for loot and for waste, and values both sides as a
 * total, a smoothed rate per hour and a graph. Each entry carries its own unit price and name,
 * taken from the two shared storages when the type first appears and refreshed by their signals. A
 * new item recomputes its side at once, while a price change only marks the figures as stale for
 * the next update. That method also closes the running minute of all entries together, which keeps
 * their histories aligned at the newest end.
 */
#include "cyclopedia/analysers/TGainWasteStorage.h"

#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "cyclopedia/analysers/WeightedAverage.h"
#include "shared/ScaleMaximum.h"
#include "shared/json/JsonValueReaders.h"

#include <algorithm>
#include <cmath>

namespace zarno::cyclopedia {

namespace {

// toJson and fromJson share these keys. Settings saved under a key that is later renamed would
// read as off, or as 0 for a target.
const QString GainWasteGainGaugeVisibleKey = QStringLiteral("gainGaugeVisible");
const QString GainWasteGainGraphVisibleKey = QStringLiteral("gainGraphVisible");
const QString GainWasteWasteGaugeVisibleKey = QStringLiteral("wasteGaugeVisible");
const QString GainWasteWasteGraphVisibleKey = QStringLiteral("wasteGraphVisible");
const QString GainWasteGainGaugeTargetKey = QStringLiteral("gainGaugeTarget");
const QString GainWasteWasteGaugeTargetKey = QStringLiteral("wasteGaugeTarget");

// The graph smooths 15 minutes ending at each of its 60 points: 75 minutes of rates.
constexpr int GainWasteGraphRateCount = TAnalyserItemHistory::MinuteCountCapacity;

} // namespace

TGainWasteStorage::TGainWasteStorage(std::shared_ptr<TItemPriceStorage> pItemPriceStorage,
    std::shared_ptr<zarno::container::TObjectAppearanceInstanceInfoStorage> pObjectInfoStorage)
    : m_pItemPriceStorage(std::move(pItemPriceStorage))
    , m_pObjectInfoStorage(std::move(pObjectInfoStorage))
    , m_Kernel(makeWeightedAverageKernel(RateMinutes))
{
    // Either storage may be null. Without prices new entries are valued at 0; without object infos
    // a wasted item keeps the name it came with and its details are still requested.
    if (m_pItemPriceStorage) {
        connect(m_pItemPriceStorage.get(), &TItemPriceStorage::configurationChangedFromUserInput, this,
            &TGainWasteStorage::onItemPriceConfigurationChanged);
        connect(m_pItemPriceStorage.get(), &TItemPriceStorage::marketPricesAvailable, this,
            &TGainWasteStorage::onItemPriceConfigurationChanged);
    }
    if (m_pObjectInfoStorage) {
        connect(m_pObjectInfoStorage.get(), &zarno::container::TObjectAppearanceInstanceInfoStorage::objectInfosChanged,
            this, &TGainWasteStorage::onObjectInfosChanged);
    }
}

TGainWasteStorage::~TGainWasteStorage() = default;

QString TGainWasteStorage::getConfigurationName() const
{
    return QStringLiteral("gainandwaste");
}

QJsonObject TGainWasteStorage::toJson() const
{
    return QJsonObject { { GainWasteGainGaugeVisibleKey, gainGaugeVisible },
        { GainWasteGainGraphVisibleKey, gainGraphVisible }, { GainWasteWasteGaugeVisibleKey, wasteGaugeVisible },
        { GainWasteWasteGraphVisibleKey, wasteGraphVisible }, { GainWasteGainGaugeTargetKey, gainGaugeTarget },
        { GainWasteWasteGaugeTargetKey, wasteGaugeTarget } };
}

void TGainWasteStorage::fromJson(const QJsonObject& Object)
{
    // A saved file without a flag reads it as off; only a missing file keeps the constructed values.
    gainGaugeVisible = ::shared::jsonGetBool(Object, GainWasteGainGaugeVisibleKey, false);
    gainGraphVisible = ::shared::jsonGetBool(Object, GainWasteGainGraphVisibleKey, false);
    wasteGaugeVisible = ::shared::jsonGetBool(Object, GainWasteWasteGaugeVisibleKey, false);
    wasteGraphVisible = ::shared::jsonGetBool(Object, GainWasteWasteGraphVisibleKey, false);
    gainGaugeTarget = ::shared::jsonGetDoubleClamped(Object, GainWasteGainGaugeTargetKey, 0.0, GaugeTargetMaximum, 0.0);
    wasteGaugeTarget
        = ::shared::jsonGetDoubleClamped(Object, GainWasteWasteGaugeTargetKey, 0.0, GaugeTargetMaximum, 0.0);
}

// The value is stored before the signal goes out, so a directly connected slot that saves the
// configuration writes the new one. Setting the same value again stays silent.
template <typename TValue> void TGainWasteStorage::setOption(TValue& Option, TValue Value)
{
    if (Option != Value) {
        Option = Value;
        Q_EMIT configurationChangedFromUserInput();
    }
}

void TGainWasteStorage::setGainGaugeVisible(bool Visible)
{
    setOption(gainGaugeVisible, Visible);
}

void TGainWasteStorage::setGainGraphVisible(bool Visible)
{
    setOption(gainGraphVisible, Visible);
}

void TGainWasteStorage::setWasteGaugeVisible(bool Visible)
{
    setOption(wasteGaugeVisible, Visible);
}

void TGainWasteStorage::setWasteGraphVisible(bool Visible)
{
    setOption(wasteGraphVisible, Visible);
}

void TGainWasteStorage::setGainGaugeTarget(double Target)
{
    // NaN, a negative or an oversized target would be read back as another value after the next start.
    setOption(gainGaugeTarget, std::isnan(Target) ? 0.0 : std::clamp(Target, 0.0, GaugeTargetMaximum));
}

void TGainWasteStorage::setWasteGaugeTarget(double Target)
{
    // NaN needs its own case: std::clamp would hand it back unchanged, and as NaN differs from
    // itself, setOption would report a change on every call.
    setOption(wasteGaugeTarget, std::isnan(Target) ? 0.0 : std::clamp(Target, 0.0, GaugeTargetMaximum));
}

void TGainWasteStorage::update(const ::shared::TMilliseconds& Now)
{
    // Most frames end here: work is due when the minute is over or when
    // onItemPriceConfigurationChanged has set m_Dirty.
    const bool MinuteOver = Now >= m_NextMinute;
    if (!MinuteOver && !m_Dirty) {
        return;
    }
    // Both sides are computed before startMinute runs below, so the minute that is ending still
    // counts as the newest one.
    lootedItemsMetrics = computeMetrics(m_LootedEntries);
    Q_EMIT lootedItemsMetricsChanged();
    Q_EMIT lootedItemsChanged();
    wastedItemsMetrics = computeMetrics(m_WastedEntries);
    Q_EMIT wastedItemsMetricsChanged();
    Q_EMIT wastedItemsChanged();
    m_Dirty = false;
    if (MinuteOver) {
        // Counted from Now, not from the old deadline: a call that comes several minutes late
        // starts one new minute, not several.
        m_NextMinute = Now + MinuteMilliseconds;
        for (auto* pEntries : { &m_LootedEntries, &m_WastedEntries }) {
            for (auto& Entry : *pEntries) {
                Entry.second.startMinute();
            }
        }
    }
}

void TGainWasteStorage::addLootedItem(TAnalyserItemHistory Entry)
{
    // The first item of a type brings its whole history into the map. For a later one only its
    // totalCount is used, as the number of pieces to add to the running minute; price, name and
    // instance stay those of the first.
    const auto It = m_LootedEntries.find(Entry.objectType);
    if (It == m_LootedEntries.end()) {
        Entry.price = m_pItemPriceStorage ? m_pItemPriceStorage->getLootValue(Entry.objectType) : 0;
        if (!Entry.name.isEmpty() && m_pObjectInfoStorage) {
            // Loot hands its name to the info storage under the same identity by which
            // addWastedItem and fillMissingNames look names up.
            m_pObjectInfoStorage->setName(zarno::appearances::objectTypeIdentity(Entry.instance), Entry.name);
        }
        const quint16 Type = Entry.objectType;
        m_LootedEntries.emplace(Type, std::move(Entry));
    } else {
        It->second.addToRunningMinute(Entry.totalCount);
    }
    // The metrics are renewed before the signals, so that slots reading them see the item just
    // added.
    lootedItemsMetrics = computeMetrics(m_LootedEntries);
    Q_EMIT lootedItemsMetricsChanged();
    Q_EMIT lootedItemsChanged();
}

void TGainWasteStorage::addWastedItem(TAnalyserItemHistory Entry)
{
    const auto It = m_WastedEntries.find(Entry.objectType);
    if (It == m_WastedEntries.end()) {
        const auto Identity = zarno::appearances::objectTypeIdentity(Entry.instance);
        const QString Known = m_pObjectInfoStorage ? m_pObjectInfoStorage->name(Identity) : QString();
        if (!Known.isEmpty()) {
            Entry.name = Known;
        } else {
            // onObjectInfosChanged later picks up the answer, for entries whose name is still
            // empty.
            Q_EMIT requestGetObjectInfo(Identity);
        }
        // Waste has its own valuation, so one object type can carry different prices on the two
        // sides.
        Entry.price = m_pItemPriceStorage ? m_pItemPriceStorage->getWasteValue(Entry.objectType) : 0;
        const quint16 Type = Entry.objectType;
        m_WastedEntries.emplace(Type, std::move(Entry));
    } else {
        It->second.addToRunningMinute(Entry.totalCount);
    }
    wastedItemsMetrics = computeMetrics(m_WastedEntries);
    Q_EMIT wastedItemsMetricsChanged();
    Q_EMIT wastedItemsChanged();
}

TGainWasteItemMetrics TGainWasteStorage::computeMetrics(const TEntries& Entries) const
{
    TGainWasteItemMetrics Metrics;
    // rate[j], j = 0 to 15 oldest first, 15 being the running minute; rate[0] only completes the window.
    std::array<double, RateMinutes + 1> Rates {};
    for (const auto& [Type, Entry] : Entries) {
        // Widening before the multiplication keeps the product in 64 bits.
        Metrics.totalValue += Entry.price * static_cast<quint64>(static_cast<qint64>(Entry.totalCount));
        // Picks the newest 16 counts: of 20, those from index 4 on. The subtraction is unsigned,
        // so a history must hold at least 16.
        const size_t First = Entry.minuteCounts.size() - Rates.size();
        for (size_t J = 0; J < Rates.size(); ++J) {
            // A minute's count is scaled to an hour: 2 pieces at a price of 50 give 2 * 60 * 50 =
            // 6000.
            Rates[J] += static_cast<double>(Entry.minuteCounts[First + J]) * 60.0 * static_cast<double>(Entry.price);
        }
    }
    Metrics.valuePerHour = weightedSum(m_Kernel, Rates.begin() + 1, Rates.end());
    return Metrics;
}

std::vector<TGainWasteItem> TGainWasteStorage::getLootedItems() const
{
    std::vector<TGainWasteItem> Items;
    for (const auto& [Type, Entry] : m_LootedEntries) {
        if (Entry.totalCount != 0) {
            Items.push_back(TGainWasteItem { Type, Entry.name, Entry.totalCount, Entry.price, Entry.instance });
        }
    }
    return Items;
}

std::vector<TGainWasteItem> TGainWasteStorage::getItemsOfLastHour(const TEntries& Entries) const
{
    std::vector<TGainWasteItem> Items;
    for (const auto& [Type, Entry] : Entries) {
        // Same rows as getLootedItems, but the count covers the last hour, so a type without any
        // in that time drops out although its entry stays.
        const qint32 Count = Entry.countOfLastHour();
        if (Count != 0) {
            Items.push_back(TGainWasteItem { Type, Entry.name, Count, Entry.price, Entry.instance });
        }
    }
    return Items;
}

std::vector<QPointF> TGainWasteStorage::computeItemsGraph(const TEntries& Entries, double& MaxY) const
{
    std::array<double, GainWasteGraphRateCount> Rates {};
    for (const auto& [Type, Entry] : Entries) {
        // The newest count of every entry is the running minute, whenever the entry was first seen.
        const size_t Size = Entry.minuteCounts.size();
        for (size_t K = 0; K < Size; ++K) {
            // Histories are lined up by their newest count, as they may differ in length: with 20
            // counts, index 19 goes to rate 74 and index 0 to rate 55. Older rates stay 0.
            Rates[Rates.size() - 1 - K]
                += static_cast<double>(Entry.minuteCounts[Size - 1 - K]) * 60.0 * static_cast<double>(Entry.price);
        }
    }
    std::vector<QPointF> Points(GraphPointCount);
    double Largest = 0.0;
    for (int I = 0; I < GraphPointCount; ++I) {
        // Point 0 averages rates 1 to 15 and point 59 rates 60 to 74, the same window that
        // computeMetrics uses for the hourly value.
        const auto Window = Rates.begin() + I + 1;
        const double Value = weightedSum(m_Kernel, Window, Window + RateMinutes);
        // Only y is set; x stays 0 in every point.
        Points[static_cast<size_t>(I)].setY(Value);
        Largest = std::max(Largest, Value);
    }
    // MaxY goes both ways: the caller's previous scale enters the adjustment and is replaced by
    // the result.
    MaxY = zarno::shared::adjustScaleMaximum(MaxY, Largest);
    return Points;
}

void TGainWasteStorage::resetLootedItems()
{
    // Waste and the minute deadline are untouched. The next item of a type counts as its first
    // again and fetches its price anew.
    m_LootedEntries.clear();
    lootedItemsMetrics = TGainWasteItemMetrics();
    Q_EMIT lootedItemsChanged();
    Q_EMIT lootedItemsMetricsChanged();
}

void TGainWasteStorage::resetWastedItems()
{
    m_WastedEntries.clear();
    wastedItemsMetrics = TGainWasteItemMetrics();
    Q_EMIT wastedItemsChanged();
    Q_EMIT wastedItemsMetricsChanged();
}

void TGainWasteStorage::onItemPriceConfigurationChanged()
{
    if (!m_pItemPriceStorage) {
        return;
    }
    for (auto& [Type, Entry] : m_LootedEntries) {
        // Histories hold counts, not money, so a new price revalues the past as well: 10 pieces at
        // 5 are worth 70 once the price is 7.
        Entry.price = m_pItemPriceStorage->getLootValue(Type);
    }
    for (auto& [Type, Entry] : m_WastedEntries) {
        Entry.price = m_pItemPriceStorage->getWasteValue(Type);
    }
    // Signals wait for the next update, so several price changes in a row cost one computation.
    m_Dirty = true;
}

bool TGainWasteStorage::fillMissingNames(TEntries& Entries) const
{
    bool Filled = false;
    for (auto& Entry : Entries) {
        // Names already present are never replaced. The caller has to make sure that the info
        // storage is not null.
        if (Entry.second.name.isEmpty()) {
            const QString Known
                = m_pObjectInfoStorage->name(zarno::appearances::objectTypeIdentity(Entry.second.instance));
            if (!Known.isEmpty()) {
                Entry.second.name = Known;
                Filled = true;
            }
        }
    }
    return Filled;
}

void TGainWasteStorage::onObjectInfosChanged()
{
    if (!m_pObjectInfoStorage) {
        return;
    }
    // Names do not enter the metrics, so only the item list is announced, and only for a side that
    // gained a name.
    if (fillMissingNames(m_WastedEntries)) {
        Q_EMIT wastedItemsChanged();
    }
    if (fillMissingNames(m_LootedEntries)) {
        Q_EMIT lootedItemsChanged();
    }
}

} // namespace zarno::cyclopedia
