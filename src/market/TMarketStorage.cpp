#include "market/TMarketStorage.h"

#include "appearances/TAppearancesManager.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "game/player/TPlayerData.h"
#include "shared/MarketFee.h"

#include <algorithm>
#include <limits>
#include <vector>
#include <utility>

namespace zarno::market {

namespace {

constexpr quint64 MarketMinimumFee = 20;
constexpr quint64 MarketMaximumFee = 250000;

constexpr std::size_t NoMarketOfferRow = std::numeric_limits<std::size_t>::max();

// An offer's identity as one key: the termination time stamp and the stamp's unique identifier.
quint64 marketOfferIdentity(const TMarketOffer& Offer)
{
    return (static_cast<quint64>(Offer.terminationTimestamp) << 32)
        | static_cast<quint32>(Offer.terminationTimestampUniqueIdentifier);
}

// Where an identity's offers sit in the merged list: the first one still kept and, while the list is indexed, the
// last one. A list may hold an identity twice; an update then meets the first, as a walk from the front would.
struct TMarketOfferIdentityRows
{
    std::size_t first = NoMarketOfferRow;
    std::size_t last = NoMarketOfferRow;
};

// Identities to their rows in one flat table probed linearly: a merge of thousands of offers allocates once.
class TMarketOfferIdentityIndex
{
public:
    explicit TMarketOfferIdentityIndex(std::size_t Identities)
    {
        // At most half full, so a probe ends after a few slots.
        while ((std::size_t { 1 } << m_Bits) < 2 * Identities)
            ++m_Bits;
        m_Slots.resize(std::size_t { 1 } << m_Bits);
    }

    TMarketOfferIdentityRows& operator[](quint64 Identity)
    {
        const std::size_t Mask = m_Slots.size() - 1;
        // Multiplicative hashing: the high bits of the product mix both halves of the identity.
        std::size_t Slot = static_cast<std::size_t>((Identity * 0x9E3779B97F4A7C15ULL) >> (64 - m_Bits)) & Mask;
        while (m_Slots[Slot].used && m_Slots[Slot].identity != Identity)
            Slot = (Slot + 1) & Mask;
        TSlot& Found = m_Slots[Slot];
        if (!Found.used) {
            Found.used = true;
            Found.identity = Identity;
        }
        return Found.rows;
    }

private:
    struct TSlot
    {
        quint64 identity = 0;
        bool used = false;
        TMarketOfferIdentityRows rows;
    };
    int m_Bits = 4;
    std::vector<TSlot> m_Slots;
};

// Merges an update into the stored offers (same identity: replaced in place, amount 0: removed, new: appended), or
// replaces them with the update's offers that still exist. An index of the identities finds each update's offer
// without walking the list, so a browse answer of thousands of offers merges in linear time.
std::vector<TMarketOffer> mergedMarketOffers(
    std::vector<TMarketOffer> Stored, const std::vector<TMarketOffer>& Incoming, bool Merge)
{
    std::vector<TMarketOffer> Result;
    if (!Merge) {
        Result.reserve(Incoming.size());
        std::copy_if(Incoming.begin(), Incoming.end(), std::back_inserter(Result),
            [](const TMarketOffer& Offer) { return Offer.amount != 0; });
        return Result;
    }
    Result = std::move(Stored);
    if (Incoming.empty())
        return Result;
    Result.reserve(Result.size() + Incoming.size());
    // Removed rows stay until the end, so the indexed positions hold; the survivors keep their order.
    std::vector<std::size_t> NextOfSameIdentity(Result.size(), NoMarketOfferRow);
    std::vector<char> Removed(Result.size(), 0);
    NextOfSameIdentity.reserve(Result.capacity());
    Removed.reserve(Result.capacity());
    TMarketOfferIdentityIndex Identities(Result.size() + Incoming.size());
    for (std::size_t Row = 0; Row < Result.size(); ++Row) {
        auto& Rows = Identities[marketOfferIdentity(Result[Row])];
        if (Rows.first == NoMarketOfferRow)
            Rows.first = Row;
        else
            NextOfSameIdentity[Rows.last] = Row;
        Rows.last = Row;
    }
    for (const TMarketOffer& Offer : Incoming) {
        auto& Rows = Identities[marketOfferIdentity(Offer)];
        if (Rows.first != NoMarketOfferRow) {
            if (Offer.amount != 0) {
                Result[Rows.first] = Offer;
            } else {
                Removed[Rows.first] = 1;
                Rows.first = NextOfSameIdentity[Rows.first];
            }
        } else if (Offer.amount != 0) {
            // No kept offer has this identity, so the appended one is its only one.
            Rows.first = Result.size();
            Result.push_back(Offer);
            NextOfSameIdentity.push_back(NoMarketOfferRow);
            Removed.push_back(0);
        }
    }
    std::size_t Kept = 0;
    for (std::size_t Row = 0; Row < Result.size(); ++Row) {
        if (Removed[Row])
            continue;
        if (Kept != Row)
            Result[Kept] = std::move(Result[Row]);
        ++Kept;
    }
    Result.erase(Result.begin() + static_cast<std::ptrdiff_t>(Kept), Result.end());
    return Result;
}

// The stored lists are taken over, not copied: a browse answer can hold thousands of offers.
TMarketOfferList mergedMarketOfferList(TMarketOfferList Stored, const TMarketOfferList& Incoming, bool Merge)
{
    return { mergedMarketOffers(std::move(Stored.first), Incoming.first, Merge),
        mergedMarketOffers(std::move(Stored.second), Incoming.second, Merge) };
}

// Best price first: the highest bid, the lowest ask; the older offer first at the same price.
void sortMarketOffers(std::vector<TMarketOffer>& Offers, bool Buy)
{
    std::sort(Offers.begin(), Offers.end(), [Buy](const TMarketOffer& Left, const TMarketOffer& Right) {
        if (Left.piecePrice != Right.piecePrice)
            return Buy ? Left.piecePrice > Right.piecePrice : Left.piecePrice < Right.piecePrice;
        if (Left.terminationTimestamp != Right.terminationTimestamp)
            return Left.terminationTimestamp < Right.terminationTimestamp;
        return Left.terminationTimestampUniqueIdentifier < Right.terminationTimestampUniqueIdentifier;
    });
}

} // namespace

TMarketStorage::TMarketStorage(std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<zarno::game::TPlayerData> pPlayerData)
    : m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pPlayerData(std::move(pPlayerData))
{
    // The lists and details travel by value in signals, also queued ones.
    qRegisterMetaType<zarno::market::TMarketOfferList>("zarno::market::TMarketOfferList");
    qRegisterMetaType<zarno::market::TMarketItemDetails>("zarno::market::TMarketItemDetails");
    qRegisterMetaType<zarno::market::TActiveOfferCount>("zarno::market::TActiveOfferCount");
}

TMarketStorage::~TMarketStorage() = default;

quint16 TMarketStorage::premiumCoinTypeId() const
{
    return zarno::appearances::specialMeaningAppearanceIds.zarnoCoinId;
}

quint64 TMarketStorage::totalGold() const
{
    // A negative balance cannot pay anything.
    return m_pPlayerData ? static_cast<quint64>(std::max<qint64>(0, m_pPlayerData->getTotalGoldBalance())) : 0;
}

qint32 TMarketStorage::objectCount(quint16 TypeId, quint8 Tier) const
{
    if (TypeId != 0 && TypeId == premiumCoinTypeId())
        return static_cast<qint32>(m_CoinCount);
    return TObjectCountStorage::objectCount(TypeId, Tier);
}

qint32 TMarketStorage::objectCount(quint16 TypeId) const
{
    if (TypeId != 0 && TypeId == premiumCoinTypeId())
        return static_cast<qint32>(m_CoinCount);
    return TMarketStorage::objectCount(TypeId, 0);
}

void TMarketStorage::clear()
{
    m_ActiveOfferCount = 0;
    m_BrowseKey = TMarketItemKey();
    m_ItemDetails = TMarketItemDetails();
    m_Offers = TMarketOfferList();
    m_OwnOffers = TMarketOfferList();
    m_History = TMarketOfferList();
}

void TMarketStorage::setCoinCount(qint64 CoinCount)
{
    if (CoinCount == m_CoinCount)
        return;
    m_CoinCount = CoinCount;
    Q_EMIT objectCountsChanged();
}

quint32 TMarketStorage::maximumOfferCreationAmount(
    const TMarketItemKey& Key, EMarketOfferType OfferType, quint64 PiecePrice) const
{
    quint64 Limit = maximumOfferAmount(Key.typeId);
    const quint64 PriceLimit = MaximumOfferTotalPrice / std::max<quint64>(PiecePrice, 1);
    if (PriceLimit <= std::numeric_limits<quint32>::max())
        Limit = std::min(Limit, PriceLimit);
    const quint64 Gold = totalGold();
    if (PiecePrice == 0)
        return 0;
    if (OfferType == EMarketOfferType::Sell) {
        if (Gold < MarketMinimumFee)
            return 0;
        const qint32 Owned = Key.hasTier ? objectCount(Key.typeId, Key.tier) : objectCount(Key.typeId);
        const quint64 Available = static_cast<quint64>(std::max<qint32>(0, Owned));
        if (Gold >= MarketMaximumFee)
            return static_cast<quint32>(std::min(Limit, Available));
        // The largest amount whose 2 % fee the gold covers; a doubled price beyond 64 bits allows nothing more.
        const quint64 DoubledPrice = PiecePrice > std::numeric_limits<quint64>::max() / 2
            ? std::numeric_limits<quint64>::max()
            : PiecePrice * 2;
        const quint64 Affordable = Gold * 100 / DoubledPrice;
        return static_cast<quint32>(std::min({ Limit, Available, Affordable }));
    }
    // The fee is at most 250,000, so at most 250,000 / price + 1 amounts are tried.
    for (quint64 Amount = Gold / PiecePrice; Amount > 0; --Amount) {
        // Amount × price stays within the gold; more pieces than 32 bits hold always pay the highest fee.
        const quint64 Fee = Amount > std::numeric_limits<quint32>::max()
            ? MarketMaximumFee
            : marketFee(static_cast<quint32>(Amount), PiecePrice);
        if (Amount * PiecePrice + Fee <= Gold)
            return static_cast<quint32>(std::min(Limit, Amount));
    }
    return 0;
}

TActiveOfferCount TMarketStorage::activeOfferCount() const
{
    return m_ActiveOfferCount;
}

void TMarketStorage::setActiveOfferCount(TActiveOfferCount Count)
{
    if (Count == m_ActiveOfferCount)
        return;
    m_ActiveOfferCount = Count;
    Q_EMIT activeOfferCountChanged(Count);
}

const TMarketItemDetails& TMarketStorage::itemDetails() const
{
    return m_ItemDetails;
}

void TMarketStorage::setItemDetails(const TMarketItemDetails& Details)
{
    m_ItemDetails = Details;
    Q_EMIT marketItemDetailsChanged(m_ItemDetails);
}

const TMarketOfferList& TMarketStorage::offers() const
{
    return m_Offers;
}

void TMarketStorage::updateOffers(const TMarketItemKey& Key, const TMarketOfferList& Offers)
{
    m_Offers = mergedMarketOfferList(std::move(m_Offers), Offers, m_BrowseKey.sameItem(Key));
    sortMarketOffers(m_Offers.first, true);
    sortMarketOffers(m_Offers.second, false);
    m_BrowseKey = Key;
    Q_EMIT marketOffersChanged(m_Offers);
}

const TMarketOfferList& TMarketStorage::history() const
{
    return m_History;
}

void TMarketStorage::updateHistory(const TMarketOfferList& Offers)
{
    m_History = mergedMarketOfferList(std::move(m_History), Offers, m_BrowseKey.typeId == TMarketItemKey::HistoryTypeId);
    m_BrowseKey = TMarketItemKey { TMarketItemKey::HistoryTypeId, false, 0 };
    Q_EMIT marketHistoryChanged(m_History);
}

const TMarketOfferList& TMarketStorage::ownOffers() const
{
    return m_OwnOffers;
}

void TMarketStorage::updateOwnOffers(const TMarketOfferList& Offers)
{
    m_OwnOffers = mergedMarketOfferList(std::move(m_OwnOffers), Offers, m_BrowseKey.typeId == TMarketItemKey::OwnOffersTypeId);
    m_BrowseKey = TMarketItemKey { TMarketItemKey::OwnOffersTypeId, false, 0 };
    Q_EMIT marketOwnOffersChanged(m_OwnOffers);
}

quint32 TMarketStorage::maximumOfferAmount(quint16 TypeId) const
{
    if (TypeId == 0)
        return 0;
    if (!m_pAppearancesManager)
        return MaximumNonCumulativeOfferAmount;
    const auto& Type = m_pAppearancesManager->appearanceType(zarno::appearances::EAppearanceKind::OBJECT, TypeId);
    return Type.cumulative ? MaximumCumulativeOfferAmount : MaximumNonCumulativeOfferAmount;
}

quint64 TMarketStorage::marketFee(quint32 Amount, quint64 PiecePrice)
{
    return zarno::shared::calculateMarketFee(Amount, PiecePrice);
}

} // namespace zarno::market
