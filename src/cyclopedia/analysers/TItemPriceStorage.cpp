/*
 * Works out the worth of an object type from three inputs: a custom price, the NPC trade entries
 * of the appearances and the market prices stored under the current world name. A loot or waste
 * query asks the type's chosen source first and falls back to the other when that gives 0, so 0
 * stands for "no price" throughout. Loot values are then ranked into tiers, which pick the colour
 * for marked-up text. A market query in a world without prices emits a request, and
 * setMarketPrices files the answer under the world name set at that moment, so setWorldName has to
 * run before it.
 */
#include "cyclopedia/analysers/TItemPriceStorage.h"

#include "appearances/TAppearanceType.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/TNpcTradeData.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "shared/json/JsonValueReaders.h"

#include <QJsonValue>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace zarno::cyclopedia {

namespace {

const QString PriceSourcesKey = QStringLiteral("primaryLootValueSources");
const QString PriceCustomKey = QStringLiteral("customSalePrices");
const QString PriceMarketText = QStringLiteral("market");

// The upper loot value of each tier, tier 0 first.
constexpr std::array<quint64, 6> PriceTierUpperBounds { 0, 999, 9999, 99999, 999999,
    std::numeric_limits<quint64>::max() };

// The object type id of a saved key: a decimal number whose low 16 bits are not 0; 0 for a key to skip.
quint16 priceKeyTypeId(const QString& Key)
{
    bool Parsed = false;
    const qlonglong Number = Key.toLongLong(&Parsed, 10);
    return Parsed ? static_cast<quint16>(Number) : 0;
}

} // namespace

// The colour keys are the tier numbers getLootValueTier returns, so a tier added to
// PriceTierUpperBounds needs a colour here too, or it is shown in black.
TItemPriceStorage::TItemPriceStorage(std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
    : m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pPremiumTimeStorage(std::move(pPremiumTimeStorage))
    , m_TierColors { { 0, QColor(240, 240, 240) }, { 1, QColor(170, 170, 170) }, { 2, QColor(0, 240, 0) },
        { 3, QColor(32, 160, 255) }, { 4, QColor(255, 104, 255) }, { 5, QColor(240, 240, 0) } }
{
    if (m_pPremiumTimeStorage) {
        connect(m_pPremiumTimeStorage.get(), &zarno::game::TPremiumTimeStorage::premiumTimeChanged, this,
            &TItemPriceStorage::onPremiumTimeChanged);
    }
}

TItemPriceStorage::~TItemPriceStorage() = default;

QString TItemPriceStorage::getConfigurationName() const
{
    return QStringLiteral("itemprices");
}

// Writes just what differs from the defaults the getters return for a missing entry, NPC as source
// and 0 as custom price, which keeps the saved object small without losing anything.
QJsonObject TItemPriceStorage::toJson() const
{
    QJsonObject Sources;
    for (const auto& [TypeId, Source] : m_PrimaryLootValueSources) {
        if (Source != NPC) {
            Sources.insert(QString::number(TypeId), Source == MARKET ? PriceMarketText : qtTrId("dummy_unknown"));
        }
    }
    QJsonObject CustomPrices;
    for (const auto& [TypeId, Price] : m_CustomSalePrices) {
        if (Price != 0) {
            // The cast back to a signed number mirrors the one in setCustomSalePrice, so the value
            // is written as it was passed in.
            CustomPrices.insert(QString::number(TypeId), static_cast<qint32>(Price));
        }
    }
    QJsonObject Object;
    Object.insert(PriceSourcesKey, Sources);
    Object.insert(PriceCustomKey, CustomPrices);
    return Object;
}

// Replaces the sources and custom prices without emitting configurationChangedFromUserInput, since
// loading is not a user change. Both maps are emptied first, so nothing of an earlier
// configuration survives; market prices, world name and premium state are not touched.
void TItemPriceStorage::fromJson(const QJsonObject& Object)
{
    m_PrimaryLootValueSources.clear();
    const QJsonObject Sources = ::shared::jsonGetObject(Object, PriceSourcesKey);
    for (auto It = Sources.begin(); It != Sources.end(); ++It) {
        const quint16 TypeId = priceKeyTypeId(It.key());
        // Any other text is skipped, which leaves the type on the default source NPC.
        if (TypeId != 0 && It.value().toString().compare(PriceMarketText, Qt::CaseInsensitive) == 0) {
            m_PrimaryLootValueSources[TypeId] = MARKET;
        }
    }
    m_CustomSalePrices.clear();
    const QJsonObject CustomPrices = ::shared::jsonGetObject(Object, PriceCustomKey);
    for (auto It = CustomPrices.begin(); It != CustomPrices.end(); ++It) {
        const quint16 TypeId = priceKeyTypeId(It.key());
        const int Price = ::shared::jsonValueToInt(It.value());
        if (TypeId != 0 && Price != 0) {
            m_CustomSalePrices[TypeId] = static_cast<quint32>(Price);
        }
    }
}

// Scans the trade entries and keeps the maximum. With gold offers of 30 and 50 and an offer of 80
// in another currency, the result is 50.
quint32 TItemPriceStorage::largestNpcPrice(quint16 TypeId, bool BuyPrice) const
{
    if (!m_pAppearancesManager) {
        return 0;
    }
    std::shared_ptr<std::vector<zarno::appearances::TNpcTradeData>> pTradeData;
    try {
        pTradeData = m_pAppearancesManager->appearanceType(zarno::appearances::EAppearanceKind::OBJECT, TypeId)
                         .getNpcTradeData();
    } catch (const std::invalid_argument&) {
        return 0; // an object type the appearances do not know is worth nothing to an NPC
    }
    quint32 Largest = 0;
    if (pTradeData) {
        for (const auto& Entry : *pTradeData) {
            // A nonzero currency marks a price that is not in gold and cannot be compared with the
            // others.
            if (!Entry.currency) {
                Largest = std::max(Largest, BuyPrice ? Entry.buyPrice : Entry.salePrice);
            }
        }
    }
    return Largest;
}

quint32 TItemPriceStorage::getNpcBuyPrice(quint16 TypeId) const
{
    // The coin ids stay 0 until the appearances are loaded, and no object has the id 0.
    const auto& Special = zarno::appearances::specialMeaningAppearanceIds;
    if (TypeId != 0) {
        if (TypeId == Special.goldCoinId) {
            return GoldCoinValue;
        }
        if (TypeId == Special.platinumCoinId) {
            return PlatinumCoinValue;
        }
        if (TypeId == Special.crystalCoinId) {
            return CrystalCoinValue;
        }
    }
    return largestNpcPrice(TypeId, true);
}

// Coins get no fixed value here, unlike in getNpcBuyPrice; their price comes from the trade
// entries like that of other objects.
quint32 TItemPriceStorage::getNpcSalePrice(quint16 TypeId) const
{
    return largestNpcPrice(TypeId, false);
}

// The pointer leads into m_MarketPrices. It is null when nothing was delivered for the world,
// while an empty delivered map gives a valid pointer and so counts as known prices.
const TItemPriceStorage::TPriceMap* TItemPriceStorage::currentWorldPrices() const
{
    const auto It = m_MarketPrices.find(m_WorldName);
    return It == m_MarketPrices.end() ? nullptr : &It->second;
}

// Not const because a query in a world without prices may emit requestMarketStatistics. A type
// absent from known prices gives 0 without a new request.
quint64 TItemPriceStorage::getMarketPrice(quint16 TypeId)
{
    const TPriceMap* pPrices = currentWorldPrices();
    if (!pPrices) {
        requestMarketPricesIfNeeded();
        return 0;
    }
    const auto It = pPrices->find(TypeId);
    return It == pPrices->end() ? 0 : It->second;
}

// Returns whether the price changed, and signals only then. A price of 0 removes the entry, so
// setting 0 for a type without one returns false.
bool TItemPriceStorage::setCustomSalePrice(quint16 TypeId, int Price)
{
    const quint32 NewPrice = static_cast<quint32>(Price);
    if (getCustomSalePrice(TypeId) == NewPrice) {
        return false;
    }
    if (NewPrice == 0) {
        m_CustomSalePrices.erase(TypeId);
    } else {
        m_CustomSalePrices[TypeId] = NewPrice;
    }
    Q_EMIT configurationChangedFromUserInput();
    return true;
}

quint32 TItemPriceStorage::getCustomSalePrice(quint16 TypeId) const
{
    const auto It = m_CustomSalePrices.find(TypeId);
    return It == m_CustomSalePrices.end() ? 0 : static_cast<quint32>(It->second);
}

// Order of precedence: the custom price with premium, then the chosen source, then the other
// source. With source NPC, no NPC price and a market price of 700 the result is 700. The market is
// not queried, and no statistics are requested, when an earlier step gives a price.
quint64 TItemPriceStorage::getLootValue(quint16 TypeId)
{
    // Without premium the custom price is ignored but stays stored, so it counts again once
    // premium returns.
    if (m_Premium) {
        if (const quint32 Custom = getCustomSalePrice(TypeId); Custom != 0) {
            return Custom;
        }
    }
    switch (getPrimaryLootValueSource(TypeId)) {
    case NPC:
        if (const quint32 Npc = getNpcBuyPrice(TypeId); Npc != 0) {
            return Npc;
        }
        return getMarketPrice(TypeId);
    case MARKET:
        if (const quint64 Market = getMarketPrice(TypeId); Market != 0) {
            return Market;
        }
        return getNpcBuyPrice(TypeId);
    default:
        return 0;
    }
}

// Follows the same source and fallback order as getLootValue, but uses what NPCs ask instead of
// what they pay, and leaves custom prices out.
quint64 TItemPriceStorage::getWasteValue(quint16 TypeId)
{
    switch (getPrimaryLootValueSource(TypeId)) {
    case NPC:
        if (const quint32 Npc = getNpcSalePrice(TypeId); Npc != 0) {
            return Npc;
        }
        return getMarketPrice(TypeId);
    case MARKET:
        if (const quint64 Market = getMarketPrice(TypeId); Market != 0) {
            return Market;
        }
        return getNpcSalePrice(TypeId);
    default:
        return 0;
    }
}

int TItemPriceStorage::getLootValueTier(quint16 TypeId)
{
    const quint64 Value = getLootValue(TypeId);
    // Finds the first bound not below the value, so the bounds are inclusive: 999 gives tier 1 and
    // 1000 gives tier 2. The last bound is the largest quint64, so a match is found for every
    // value.
    const auto It = std::lower_bound(PriceTierUpperBounds.begin(), PriceTierUpperBounds.end(), Value);
    return static_cast<int>(It - PriceTierUpperBounds.begin());
}

QColor TItemPriceStorage::getLootValueTierColor(int Tier) const
{
    const auto It = m_TierColors.find(Tier);
    return It == m_TierColors.end() ? QColor(0, 0, 0) : It->second;
}

QString TItemPriceStorage::colorCodeByLootValue(const QString& Text, quint16 TypeId)
{
    // Passing both strings in one arg call keeps a "%1" inside the text from being replaced. A
    // crystal coin valued at 10000 is in tier 3 and gives "{#20a0ff|text}".
    return QStringLiteral("{%1|%2}").arg(getLootValueTierColor(getLootValueTier(TypeId)).name(), Text);
}

bool TItemPriceStorage::setPrimaryLootValueSource(quint16 TypeId, int Source)
{
    const auto It = m_PrimaryLootValueSources.find(TypeId);
    if (It != m_PrimaryLootValueSources.end() && It->second == Source) {
        return false;
    }
    m_PrimaryLootValueSources[TypeId] = Source;
    Q_EMIT configurationChangedFromUserInput();
    return true;
}

int TItemPriceStorage::getPrimaryLootValueSource(quint16 TypeId) const
{
    const auto It = m_PrimaryLootValueSources.find(TypeId);
    return It == m_PrimaryLootValueSources.end() ? NPC : It->second;
}

void TItemPriceStorage::setWorldName(const QString& WorldName)
{
    if (WorldName == m_WorldName) {
        return;
    }
    // A new world may ask for its own statistics once, even if the previous world already did.
    m_StatisticsRequested = false;
    m_WorldName = WorldName;
    // The lookup uses m_WorldName, so the name has to be set first. Prices kept from an earlier
    // stay are announced at once, and listeners need no new delivery.
    if (hasMarketPrices()) {
        Q_EMIT marketPricesAvailable();
    }
}

bool TItemPriceStorage::hasMarketPrices() const
{
    return currentWorldPrices() != nullptr;
}

void TItemPriceStorage::requestMarketPricesIfNeeded()
{
    if (!hasMarketPrices() && !m_StatisticsRequested) {
        // Set before the signal, so a slot that queries a price while handling it does not cause a
        // second request.
        m_StatisticsRequested = true;
        Q_EMIT requestMarketStatistics();
    }
}

void TItemPriceStorage::setMarketPrices(TPriceMap Prices)
{
    // emplace keeps the prices already stored for the world.
    m_MarketPrices.emplace(m_WorldName, std::move(Prices));
    Q_EMIT marketPricesAvailable();
}

// Caches the premium state for getLootValue; m_Premium is false until this slot first runs.
void TItemPriceStorage::onPremiumTimeChanged()
{
    m_Premium = m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

} // namespace zarno::cyclopedia
