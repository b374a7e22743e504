#pragma once

#include "container/TObjectCountStorage.h"
#include "market/TMarketItemDetails.h"
#include "market/TMarketOffer.h"
#include "market/TMarketOfferMerger.h"

#include <memory>

namespace zarno::appearances {
class TAppearancesManager;
}

namespace zarno::game {
class TPlayerData;
}

namespace zarno::market {

// The session's view of the market: the counts the player may sell (announced on entry), the number of own active
// offers, the browsed item's details and statistics, its offers, the own offers and the offer history; and the
// rules for how many pieces a new offer may have. The premium coins are counted from the store's credit balance.
class TMarketStorage : public zarno::container::TObjectCountStorage
{
    Q_OBJECT

public:
    // No offer may hold more than this many gold in total.
    static constexpr quint64 MaximumOfferTotalPrice = 999999999999ULL;
    static constexpr quint32 MaximumCumulativeOfferAmount = 64000;
    static constexpr quint32 MaximumNonCumulativeOfferAmount = 2000;

    TMarketStorage(std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager,
        std::shared_ptr<zarno::game::TPlayerData> pPlayerData);
    ~TMarketStorage() override;

    qint32 objectCount(quint16 TypeId, quint8 Tier) const override;
    qint32 objectCount(quint16 TypeId) const override;
    // Forgets the visit: offers, details and the browse key; the coins and the counts stay.
    virtual void clear();
    virtual void setCoinCount(qint64 CoinCount);
    virtual quint32 maximumOfferCreationAmount(
        const TMarketItemKey& Key, EMarketOfferType OfferType, quint64 PiecePrice) const;
    virtual TActiveOfferCount activeOfferCount() const;
    virtual void setActiveOfferCount(TActiveOfferCount Count);
    virtual const TMarketItemDetails& itemDetails() const;
    virtual void setItemDetails(const TMarketItemDetails& Details);
    virtual const TMarketOfferList& offers() const;
    virtual void updateOffers(const TMarketItemKey& Key, const TMarketOfferList& Offers);
    virtual const TMarketOfferList& history() const;
    virtual void updateHistory(const TMarketOfferList& Offers);
    virtual const TMarketOfferList& ownOffers() const;
    virtual void updateOwnOffers(const TMarketOfferList& Offers);
    // 0 for type 0, 64,000 for a cumulative type, 2,000 otherwise; an unknown type raises std::invalid_argument.
    virtual quint32 maximumOfferAmount(quint16 TypeId) const;

    // The fee of an offer: 2 % of the total, rounded up, at least 20 and at most 250,000 gold.
    static quint64 marketFee(quint32 Amount, quint64 PiecePrice);

Q_SIGNALS:
    void activeOfferCountChanged(zarno::market::TActiveOfferCount NewOfferCount);
    void marketItemDetailsChanged(zarno::market::TMarketItemDetails NewItemDetails);
    // The lists go by reference: a browse answer holds thousands of offers, and a receiver that keeps them copies
    // them itself (a queued connection does so on its own).
    void marketOffersChanged(const zarno::market::TMarketOfferList& NewMarketOffers);
    void marketHistoryChanged(const zarno::market::TMarketOfferList& NewHistoryOffers);
    void marketOwnOffersChanged(const zarno::market::TMarketOfferList& NewOwnOffers);

private:
    quint16 premiumCoinTypeId() const;
    quint64 totalGold() const;
    // Merges an answer into a stored list (a repeated browse) or replaces the list with it; the lists keep their
    // storage, so a browse answer of thousands of offers reuses what the last one left.
    void updateOfferList(TMarketOfferList& Stored, const TMarketOfferList& Incoming, bool Merge);

    std::shared_ptr<zarno::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<zarno::game::TPlayerData> m_pPlayerData;
    qint64 m_CoinCount = 0;
    TActiveOfferCount m_ActiveOfferCount = 0;
    TMarketItemKey m_BrowseKey;
    TMarketItemDetails m_ItemDetails;
    TMarketOfferList m_Offers;
    TMarketOfferList m_OwnOffers;
    TMarketOfferList m_History;
    TMarketOfferMerger m_Merger;
};

} // namespace zarno::market
