/*
 * Keeps the latest market answers and works out how large a new offer may be. Browse answers pass
 * through updateOfferList, which merges them when m_BrowseKey shows that the same view was browsed
 * last, and replaces the stored list otherwise; the key is then moved on and the list signalled.
 * Item offers, own offers and history share that one key, so switching between them makes the next
 * answer a replacement. The amount rules combine the type's limit, the cap on the total price, the
 * pieces owned and the gold at hand.
 */
#include "market/TMarketStorage.h"

#include "appearances/TAppearancesManager.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "player/TPlayerData.h"
#include "shared/MarketFee.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace zarno::market {

namespace {

constexpr quint64 MarketMinimumFee = 20;
constexpr quint64 MarketMaximumFee = 250000;

// Best price first: the highest bid, the lowest ask; the older offer first at the same price.
struct TMarketOfferOrder
{
    bool buy = false;

    // Offers equal in all three fields compare false both ways, as the standard sort and merge
    // algorithms require.
    bool operator()(const TMarketOffer& Left, const TMarketOffer& Right) const
    {
        if (Left.piecePrice != Right.piecePrice)
            return buy ? Left.piecePrice > Right.piecePrice : Left.piecePrice < Right.piecePrice;
        if (Left.terminationTimestamp != Right.terminationTimestamp)
            return Left.terminationTimestamp < Right.terminationTimestamp;
        return Left.terminationTimestampUniqueIdentifier < Right.terminationTimestampUniqueIdentifier;
    }
};

void sortMarketOffers(std::vector<TMarketOffer>& Offers, bool Buy)
{
    // A merged answer leaves the kept offers in order and appends the new ones: only the part after the ordered
    // start is sorted, then the two merged. Offers may share an identity (price, end and its counter), so the order
    // is not total: the stable sort and merge keep such offers as they came, the kept ones before the new ones.
    const TMarketOfferOrder Order { Buy };
    // With asks at 10, 12, 15, 11, 14 this points at 11; the tail is already in order, and the
    // merge gives 10, 11, 12, 14, 15.
    const auto Unsorted = std::is_sorted_until(Offers.begin(), Offers.end(), Order);
    if (Unsorted == Offers.end())
        return;
    std::stable_sort(Unsorted, Offers.end(), Order);
    std::inplace_merge(Offers.begin(), Unsorted, Offers.end(), Order);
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

void TMarketStorage::updateOfferList(TMarketOfferList& Stored, const TMarketOfferList& Incoming, bool Merge)
{
    if (!Merge) {
        TMarketOfferMerger::replace(Stored.first, Incoming.first);
        TMarketOfferMerger::replace(Stored.second, Incoming.second);
        return;
    }
    m_Merger.merge(Stored.first, Incoming.first);
    m_Merger.merge(Stored.second, Incoming.second);
}

// Without player data the balance counts as 0, so maximumOfferCreationAmount allows no offer.
quint64 TMarketStorage::totalGold() const
{
    // A negative balance cannot pay anything.
    return m_pPlayerData ? static_cast<quint64>(std::max<qint64>(0, m_pPlayerData->getTotalGoldBalance())) : 0;
}

// Coins are answered from m_CoinCount whatever the tier; the check for type 0 keeps an unset coin
// id from turning type 0 into coins.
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
    // A type without a tier is looked up as tier 0. The qualified name skips virtual dispatch, so
    // this class's overload runs even if a derived class overrides it.
    return TMarketStorage::objectCount(TypeId, 0);
}

// The members are reset without any change signal. With the browse key back at its default, the
// first answer of the next visit does not continue the list of the last item.
void TMarketStorage::clear()
{
    m_ActiveOfferCount = 0;
    m_BrowseKey = TMarketItemKey();
    m_ItemDetails = TMarketItemDetails();
    m_Offers = TMarketOfferList();
    m_OwnOffers = TMarketOfferList();
    m_History = TMarketOfferList();
    m_Merger.release();
}

void TMarketStorage::setCoinCount(qint64 CoinCount)
{
    if (CoinCount == m_CoinCount)
        return;
    m_CoinCount = CoinCount;
    // Coins are read through objectCount, so a new balance is announced like any other change of
    // the counts.
    Q_EMIT objectCountsChanged();
}

quint32 TMarketStorage::maximumOfferCreationAmount(
    const TMarketItemKey& Key, EMarketOfferType OfferType, quint64 PiecePrice) const
{
    quint64 Limit = maximumOfferAmount(Key.typeId);
    // At 20,000,000 gold a piece, 999,999,999,999 / 20,000,000 gives 49,999 pieces, which
    // undercuts the 64,000 of a cumulative type. The divisor is at least 1 because a price of 0 is
    // turned away only further down.
    const quint64 PriceLimit = MaximumOfferTotalPrice / std::max<quint64>(PiecePrice, 1);
    if (PriceLimit <= std::numeric_limits<quint32>::max())
        Limit = std::min(Limit, PriceLimit);
    const quint64 Gold = totalGold();
    if (PiecePrice == 0)
        return 0;
    // A seller pays just the fee, so the owned pieces and the fee set the bounds; a buyer needs
    // the gold for the pieces as well.
    if (OfferType == EMarketOfferType::Sell) {
        if (Gold < MarketMinimumFee)
            return 0;
        const qint32 Owned = Key.hasTier ? objectCount(Key.typeId, Key.tier) : objectCount(Key.typeId);
        const quint64 Available = static_cast<quint64>(std::max<qint32>(0, Owned));
        // This much gold covers the highest possible fee, so the fee no longer limits the amount.
        if (Gold >= MarketMaximumFee)
            return static_cast<quint32>(std::min(Limit, Available));
        // The largest amount whose 2 % fee the gold covers; a doubled price beyond 64 bits allows nothing more.
        const quint64 DoubledPrice = PiecePrice > std::numeric_limits<quint64>::max() / 2
            ? std::numeric_limits<quint64>::max()
            : PiecePrice * 2;
        // 1,000 gold at a price of 500 gives 100,000 / 1,000 = 100 pieces, whose total of 50,000
        // costs exactly 1,000 in fees. Gold is below 250,000 here, so the product cannot overflow.
        const quint64 Affordable = Gold * 100 / DoubledPrice;
        return static_cast<quint32>(std::min({ Limit, Available, Affordable }));
    }
    // The fee is at most 250,000, so at most 250,000 / price + 1 amounts are tried.
    for (quint64 Amount = Gold / PiecePrice; Amount > 0; --Amount) {
        // Amount × price stays within the gold; more pieces than 32 bits hold always pay the highest fee.
        const quint64 Fee = Amount > std::numeric_limits<quint32>::max()
            ? MarketMaximumFee
            : marketFee(static_cast<quint32>(Amount), PiecePrice);
        // With 1,000 gold at a price of 100 the search starts at 10 pieces, where 1,000 + 20 is
        // too much, and ends at 9, where 900 + 20 fits. The limit is applied last, as fewer pieces
        // cost less still.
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
    // The comparison needs the key of the previous answer, so m_BrowseKey may be overwritten only
    // after this call. Bids are in first and asks in second, hence the two sort directions.
    updateOfferList(m_Offers, Offers, m_BrowseKey.sameItem(Key));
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
    // Merges only if the previous browse answer was history too. Unlike updateOffers, nothing is
    // sorted afterwards: the order is the one updateOfferList leaves.
    updateOfferList(m_History, Offers, m_BrowseKey.typeId == TMarketItemKey::HistoryTypeId);
    m_BrowseKey = TMarketItemKey { TMarketItemKey::HistoryTypeId, false, 0 };
    Q_EMIT marketHistoryChanged(m_History);
}

const TMarketOfferList& TMarketStorage::ownOffers() const
{
    return m_OwnOffers;
}

void TMarketStorage::updateOwnOffers(const TMarketOfferList& Offers)
{
    updateOfferList(m_OwnOffers, Offers, m_BrowseKey.typeId == TMarketItemKey::OwnOffersTypeId);
    m_BrowseKey = TMarketItemKey { TMarketItemKey::OwnOffersTypeId, false, 0 };
    Q_EMIT marketOwnOffersChanged(m_OwnOffers);
}

quint32 TMarketStorage::maximumOfferAmount(quint16 TypeId) const
{
    // Type 0 is answered before the appearances are asked; without an appearances manager the
    // smaller limit applies to every other type.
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
