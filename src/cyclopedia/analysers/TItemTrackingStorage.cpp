/*
 * Checks the loot of each kill against a list of tracked object types, counts the matches, keeps
 * them as recent drops until they expire and reports them in the chat and the status line. With
 * premium and a positive threshold, valuable drops are put on the list automatically; such kills
 * wait in m_DeferredDrops until the price storage has market prices for the world. Edits by the
 * user signal at once, while changes from loot and expiry set pending flags that one single-shot
 * timer turns into signals. The order of the list matters, because only its first entries, up to
 * the tracking limit, are matched.
 */
#include "cyclopedia/analysers/TItemTrackingStorage.h"

#include "appearances/TAppearanceType.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "chat/THtmlFormattingHelper.h"
#include "chat/channels/TChatChannelStorage.h"
#include "chat/overlaytexts/TTextStorage.h"
#include "config/TClientOptions.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "gameactions/actions/client/TGameActionTakeAutomaticScreenshot.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "protocol/types/EChatmessageMode.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/json/JsonValueReaders.h"
#include "shared/platform/IClockService.h"

#include <QColor>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonValue>
#include <QStringList>

#include <algorithm>
#include <stdexcept>

namespace zarno::cyclopedia {

namespace {

const QString TrackingItemsKey = QStringLiteral("trackedItems");
const QString TrackingObjectTypeKey = QStringLiteral("objectType");
const QString TrackingRecordStartKey = QStringLiteral("recordStartTimestamp");
const QString TrackingDropCountKey = QStringLiteral("dropCount");
const QString TrackingAutoTrackKey = QStringLiteral("autoTrackAboveValue");

} // namespace

TItemTrackingStorage::TItemTrackingStorage(
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage,
    std::shared_ptr<zarno::chat::TChatChannelStorage> pChatChannelStorage,
    std::shared_ptr<zarno::chat::TTextStorage> pTextStorage,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, std::shared_ptr<TItemPriceStorage> pItemPriceStorage,
    std::shared_ptr<::shared::IClockService> pClockService)
    : m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pPremiumTimeStorage(std::move(pPremiumTimeStorage))
    , m_pChatChannelStorage(std::move(pChatChannelStorage))
    , m_pTextStorage(std::move(pTextStorage))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pItemPriceStorage(std::move(pItemPriceStorage))
    , m_pClockService(std::move(pClockService))
{
    // Each start() on a running timer begins the delay anew, so a quick series of kills ends in
    // one round of signals after the last of them.
    m_SignalTimer.setSingleShot(true);
    m_SignalTimer.setInterval(SignalDelayMilliseconds);
    connect(&m_SignalTimer, &QTimer::timeout, this, &TItemTrackingStorage::onUpdateSignalTimerExpired);
    if (m_pItemPriceStorage) {
        connect(m_pItemPriceStorage.get(), &TItemPriceStorage::marketPricesAvailable, this,
            &TItemTrackingStorage::onMarketPricesAvailable);
    }
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &zarno::config::TClientOptions::itemTrackingStorageOptionsChanged, this,
            &TItemTrackingStorage::onItemTrackingStorageOptionsChanged);
    }
    // Reads the colour style once by hand, as the signal reports later changes only.
    onItemTrackingStorageOptionsChanged();
}

TItemTrackingStorage::~TItemTrackingStorage() = default;

QString TItemTrackingStorage::getConfigurationName() const
{
    return QStringLiteral("itemtracking");
}

// Automatic entries are left out because they last no longer than their recent drops. The array
// keeps the list order, which decides after loading which entries fall within the limit.
QJsonObject TItemTrackingStorage::toJson() const
{
    QJsonArray Items;
    for (const auto& Item : m_TrackedItems) {
        if (!Item.automatic) {
            Items.append(QJsonObject { { TrackingObjectTypeKey, Item.objectType },
                { TrackingRecordStartKey, static_cast<qint64>(Item.recordStart) },
                { TrackingDropCountKey, static_cast<qint64>(Item.dropCount) } });
        }
    }
    return QJsonObject { { TrackingItemsKey, Items },
        { TrackingAutoTrackKey, static_cast<qint64>(m_AutoTrackAboveValue) } };
}

// Fills the list directly rather than through addTrackedItem, which would enforce the limit, stamp
// the current time and reverse the order by inserting at the front. No change signal is emitted.
void TItemTrackingStorage::fromJson(const QJsonObject& Object)
{
    m_TrackedItems.clear();
    // The limit is not applied: a list saved with premium time stays whole, only its first entries are matched.
    for (const QJsonValue& Value : ::shared::jsonGetArray(Object, TrackingItemsKey)) {
        const QJsonObject Entry = Value.toObject();
        // An entry lacking one of the three keys is skipped as a whole, so no item starts with a
        // made-up time or count.
        if (!Entry.contains(TrackingObjectTypeKey) || !Entry.contains(TrackingRecordStartKey)
            || !Entry.contains(TrackingDropCountKey)) {
            continue;
        }
        const int TypeId = ::shared::jsonValueToInt(Entry.value(TrackingObjectTypeKey));
        // The range check comes before the cast, which would otherwise turn 65537 into type 1. Of
        // two entries with the same type the first one wins.
        if (TypeId <= 0 || TypeId > 0xFFFF || isTracked(static_cast<quint16>(TypeId))) {
            continue;
        }
        const auto pInstance = createTrackedInstance(static_cast<quint16>(TypeId));
        if (!pInstance) {
            continue;
        }
        TTrackedItem Item(pInstance, ::shared::jsonValueToInt(Entry.value(TrackingRecordStartKey)));
        Item.dropCount = ::shared::jsonValueToInt(Entry.value(TrackingDropCountKey));
        m_TrackedItems.push_back(Item);
    }
    // Without the key the current threshold stays in force.
    if (Object.contains(TrackingAutoTrackKey)) {
        m_AutoTrackAboveValue = ::shared::jsonValueToInt(Object.value(TrackingAutoTrackKey));
    }
}

bool TItemTrackingStorage::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

// Asked anew on each use, so a change of premium time takes effect at once. When premium ends the
// list is not shortened; entries behind the smaller limit just stop matching.
int TItemTrackingStorage::trackingLimit() const
{
    return isPremium() ? PremiumTrackingLimit : TrackingLimit;
}

// Looks at the first Limit entries only: with a limit of 5 and 8 items, a type at index 6 gives -1
// although isTracked finds it.
int TItemTrackingStorage::findTracked(quint16 TypeId, int Limit) const
{
    const int Count = std::min(Limit, static_cast<int>(m_TrackedItems.size()));
    for (int Index = 0; Index < Count; ++Index) {
        if (m_TrackedItems[static_cast<size_t>(Index)].objectType == TypeId) {
            return Index;
        }
    }
    return -1;
}

// Searches the whole list, beyond the limit too, so that a type is not added twice.
bool TItemTrackingStorage::isTracked(quint16 TypeId) const
{
    return findTracked(TypeId, static_cast<int>(m_TrackedItems.size())) >= 0;
}

// Returns null when no factory is set, the type is unknown or the creation throws; both callers
// then leave the type out.
std::shared_ptr<zarno::appearances::TAppearanceInstance> TItemTrackingStorage::createTrackedInstance(
    quint16 TypeId) const
{
    // The factory stands in a placeholder for an unknown type; the tracker takes only types that exist.
    if (!m_pAppearanceInstanceFactory
        || !m_pAppearanceInstanceFactory->hasAppearanceType(zarno::appearances::EAppearanceKind::OBJECT, TypeId)) {
        return nullptr;
    }
    try {
        return m_pAppearanceInstanceFactory->createObject(TypeId, zarno::worldmap::TWorldMapCoordinate(), {});
    } catch (const std::invalid_argument&) {
        return nullptr;
    }
}

// Returns false and changes nothing for a type already listed, a full list or an unknown type.
// With Announce false the caller has to see to the change signal, as addKillLoot does through the
// timer.
bool TItemTrackingStorage::addTrackedItem(quint16 TypeId, bool Automatic, bool Announce)
{
    if (isTracked(TypeId) || static_cast<int>(m_TrackedItems.size()) >= trackingLimit()) {
        return false;
    }
    const auto pInstance = createTrackedInstance(TypeId);
    if (!pInstance) {
        return false;
    }
    const qint64 NowMilliseconds
        = m_pClockService ? m_pClockService->currentMilliseconds() : QDateTime::currentMSecsSinceEpoch();
    // The record start is kept in whole seconds: 1500 milliseconds become 1.
    TTrackedItem Item(pInstance, static_cast<qint32>(NowMilliseconds / 1000));
    Item.automatic = Automatic;
    // Placed at the front so that the new item lies within the limit; the indexes of all other
    // items grow by one.
    m_TrackedItems.push_front(Item);
    if (Announce) {
        Q_EMIT configurationChangedFromUserInput();
    }
    return true;
}

// Takes the type's recent drops away together with the item, so none are left for a type no longer
// tracked. The configuration signal goes out before they are removed, the drop signal after.
bool TItemTrackingStorage::removeTrackedItem(quint16 TypeId)
{
    const auto It = std::find_if(m_TrackedItems.begin(), m_TrackedItems.end(),
        [TypeId](const TTrackedItem& Item) { return Item.objectType == TypeId; });
    if (It == m_TrackedItems.end()) {
        return false;
    }
    m_TrackedItems.erase(It);
    Q_EMIT configurationChangedFromUserInput();
    m_RecentDrops.erase(std::remove_if(m_RecentDrops.begin(), m_RecentDrops.end(),
                            [TypeId](const TDroppedLoot& Drop) { return Drop.objectType == TypeId; }),
        m_RecentDrops.end());
    Q_EMIT recentLootDropAddedOrRemoved();
    return true;
}

// Removes items chosen by hand as well as automatic ones, and signals even if the list was empty.
void TItemTrackingStorage::removeAllTrackedItems()
{
    m_TrackedItems.clear();
    Q_EMIT configurationChangedFromUserInput();
    m_RecentDrops.clear();
    Q_EMIT recentLootDropAddedOrRemoved();
}

// Kills append their drops at the end, so walking backwards gives the latest match first. The
// result holds copies and stays valid when the drops expire.
std::vector<TDroppedLoot> TItemTrackingStorage::getRecentDropsOfType(quint16 TypeId) const
{
    std::vector<TDroppedLoot> Drops;
    for (auto It = m_RecentDrops.rbegin(); It != m_RecentDrops.rend(); ++It) {
        if (It->objectType == TypeId) {
            Drops.push_back(*It);
        }
    }
    return Drops;
}

// Expects the drops of a single kill, as they are announced in one message under one creature
// name. Each match updates the count, the recent drops and the list order; the signals for
// configuration, drops and screenshot follow through the timer.
void TItemTrackingStorage::addKillLoot(std::vector<TDroppedLoot> Drops)
{
    const bool AutomaticTracking = isPremium() && m_AutoTrackAboveValue > 0 && m_pItemPriceStorage;
    if (AutomaticTracking && !m_pItemPriceStorage->hasMarketPrices()) {
        // Valuing by NPC prices alone would miss what sells well: wait for the world's market prices.
        m_pItemPriceStorage->requestMarketPricesIfNeeded();
        // The whole kill waits, including drops already tracked, so it is later counted and
        // announced in one piece.
        m_DeferredDrops.insert(m_DeferredDrops.end(), Drops.begin(), Drops.end());
        return;
    }
    const auto& Special = zarno::appearances::specialMeaningAppearanceIds;
    const int Limit = trackingLimit();
    QStringList Names;
    QString CreatureName;
    bool AddedAutomatically = false;
    bool AnyTracked = false;
    for (const TDroppedLoot& Drop : Drops) {
        int Index = findTracked(Drop.objectType, Limit);
        // The value is asked for last but one, so tracked types and the two lesser coins cost no
        // price lookup. A type listed behind the limit gets here too, but addTrackedItem refuses
        // it as already tracked.
        if (Index < 0 && AutomaticTracking && Drop.objectType != Special.goldCoinId
            && Drop.objectType != Special.platinumCoinId
            && m_pItemPriceStorage->getLootValue(Drop.objectType) >= static_cast<quint32>(m_AutoTrackAboveValue)
            && addTrackedItem(Drop.objectType, true, false)) {
            AddedAutomatically = true;
            // The insertion shifted the list, so the index is looked up again.
            Index = findTracked(Drop.objectType, Limit);
        }
        if (Index < 0) {
            continue;
        }
        AnyTracked = true;
        CreatureName = Drop.creatureName;
        // This reference and Index fit the list only in its present order, so the rotation has to
        // come last in the loop body. Given A, B, C, D and a match at index 2, it leaves C, D, A,
        // B.
        TTrackedItem& Item = m_TrackedItems[static_cast<size_t>(Index)];
        QString Name = trackedItemDisplayName(Item);
        // The coding is applied to the name alone, so the message text around it keeps its own
        // colour.
        if (m_ColorLoot != 0 && m_pItemPriceStorage) {
            Name = m_pItemPriceStorage->colorCodeByLootValue(Name, Drop.objectType);
        }
        Names.append(Name);
        Item.dropCount += Drop.amount;
        Q_EMIT itemDropTracked(Item, Drop);
        m_RecentDrops.push_back(Drop);
        // The matched item first, then those behind it, then those before it.
        std::rotate(m_TrackedItems.begin(), m_TrackedItems.begin() + Index, m_TrackedItems.end());
    }
    // A new automatic item is also a match, so the block below runs as well and its screenshot
    // request uses the timer started here.
    if (AddedAutomatically) {
        m_ConfigurationPending = true;
        m_SignalTimer.start();
    }
    if (AnyTracked) {
        announceDrops(Names, CreatureName);
        m_ScreenshotPending = true;
        if (!AddedAutomatically) {
            m_RecentDropsPending = true;
            m_SignalTimer.start();
        }
    }
}

void TItemTrackingStorage::announceDrops(QStringList Names, const QString& CreatureName)
{
    const QColor Color
        = zarno::chat::chatMessageModeColor(static_cast<zarno::chat::EChatmessageMode>(NotificationMessageMode));
    // The names were gathered in drop order; reversed, the last match comes first.
    std::reverse(Names.begin(), Names.end());
    QString Separator = QStringLiteral(", ");
    if (m_ColorLoot != 0) {
        // With coloured names the separators get a neutral colour of their own: "{#f0f0f0|, }".
        Separator = QStringLiteral("{%1|%2}").arg(QColor(240, 240, 240).name(), Separator);
    }
    const QString Text = qtTrId("loottracker_itemdrop_notification").arg(Names.join(Separator), CreatureName);
    if (m_pChatChannelStorage) {
        m_pChatChannelStorage->addLootEntry(
            m_pClockService ? m_pClockService->currentDateTime() : QDateTime::currentDateTime(), Color, Text);
    }
    if (m_pTextStorage) {
        // The status line is rich text: the creature's and the objects' names show as written, only the colour
        // codings become markup.
        QString Html = Text.toHtmlEscaped();
        // Has to follow the escaping, which leaves the braces and the bar of the codings alone but
        // would turn finished tags into visible text.
        zarno::chat::THtmlFormattingHelper::replaceColorCodingsWithHtmlTags(Html);
        m_pTextStorage->setStatusText(Html, Color, true);
    }
}

void TItemTrackingStorage::onMarketPricesAvailable()
{
    // Runs of one kill each, in the order they came; a kill deferred again waits for the next delivery.
    std::vector<TDroppedLoot> Deferred;
    // Emptied by the swap before the replay, because addKillLoot may append to m_DeferredDrops
    // again and must not do so to the vector being walked.
    Deferred.swap(m_DeferredDrops);
    auto RunStart = Deferred.begin();
    while (RunStart != Deferred.end()) {
        const QUuid KillId = RunStart->killId;
        const auto RunEnd = std::find_if(
            RunStart, Deferred.end(), [&KillId](const TDroppedLoot& Drop) { return Drop.killId != KillId; });
        // Drops with the kill ids K1, K1, K2 give two calls, with two drops and one. A run holds
        // at least one drop, so the loop moves forward each time.
        addKillLoot(std::vector<TDroppedLoot>(RunStart, RunEnd));
        RunStart = RunEnd;
    }
}

void TItemTrackingStorage::update(const ::shared::TMilliseconds& Now)
{
    // A cheap exit for the usual call: nothing is scanned until the drop at the front has expired.
    // With Now at 5000 an expiry of 5000 still stays, while 4999 is removed.
    if (m_RecentDrops.empty() || m_RecentDrops.front().expiry >= Now) {
        return;
    }
    m_RecentDrops.erase(std::remove_if(m_RecentDrops.begin(), m_RecentDrops.end(),
                            [Now](const TDroppedLoot& Drop) { return Drop.expiry < Now; }),
        m_RecentDrops.end());
    // Runs after the expired drops are gone, since an automatic item lives as long as a recent
    // drop of its type remains. Items added by hand stay without drops.
    m_TrackedItems.erase(
        std::remove_if(m_TrackedItems.begin(), m_TrackedItems.end(),
            [this](const TTrackedItem& Item) {
                return Item.automatic
                    && std::none_of(m_RecentDrops.begin(), m_RecentDrops.end(),
                        [&Item](const TDroppedLoot& Drop) { return Drop.objectType == Item.objectType; });
            }),
        m_TrackedItems.end());
    m_ConfigurationPending = true;
    // The list of recent drops changed as well: its views must hear of it.
    m_RecentDropsPending = true;
    m_SignalTimer.start();
}

// Each flag is cleared before its signal, so a request made by a slot during the signal is kept
// for another round. Several kills within the delay share one screenshot.
void TItemTrackingStorage::onUpdateSignalTimerExpired()
{
    if (m_ConfigurationPending) {
        m_ConfigurationPending = false;
        Q_EMIT configurationChangedFromUserInput();
    }
    if (m_RecentDropsPending) {
        m_RecentDropsPending = false;
        Q_EMIT recentLootDropAddedOrRemoved();
    }
    if (m_ScreenshotPending) {
        m_ScreenshotPending = false;
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionTakeAutomaticScreenshot>(ValuableLootEvent));
    }
}

void TItemTrackingStorage::onItemTrackingStorageOptionsChanged()
{
    // Cached so that the loot code need not ask the options for each drop; 0 means no colour
    // codings, also when there are no options.
    m_ColorLoot = m_pClientOptions ? m_pClientOptions->getColorizeLootStyle() : 0;
}

// Empties only the list of recent drops; the tracked items and their drop counts stay.
void TItemTrackingStorage::clearRecentLootDrops()
{
    m_RecentDrops.clear();
    Q_EMIT recentLootDropAddedOrRemoved();
}

// A threshold of 0 or less turns automatic tracking off for later kills. Items already on the list
// are not valued again when it changes.
void TItemTrackingStorage::setAutoTrackAboveValue(qint32 Value)
{
    if (Value != m_AutoTrackAboveValue) {
        m_AutoTrackAboveValue = Value;
        Q_EMIT configurationChangedFromUserInput();
    }
}

} // namespace zarno::cyclopedia
