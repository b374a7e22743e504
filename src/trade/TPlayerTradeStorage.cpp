#include "trade/TPlayerTradeStorage.h"

namespace zarno::trade {

TPlayerTradeStorage::TPlayerTradeStorage() = default;

TPlayerTradeStorage::~TPlayerTradeStorage() = default;

void TPlayerTradeStorage::setOwnOffer(const QString& OwnName, TOffer Offer)
{
    // A changed own offer starts the trade over: the partner's side is empty until the partner offers again.
    m_OwnName = OwnName;
    m_OwnOffer = std::move(Offer);
    m_TradePartnerName.clear();
    m_CounterOffer.clear();
    Q_EMIT ownOfferChanged();
    Q_EMIT counterOfferChanged();
}

void TPlayerTradeStorage::setCounterOffer(const QString& TradePartnerName, TOffer Offer)
{
    m_TradePartnerName = TradePartnerName;
    m_CounterOffer = std::move(Offer);
    Q_EMIT counterOfferChanged();
}

void TPlayerTradeStorage::clearTrade()
{
    m_OwnName.clear();
    m_TradePartnerName.clear();
    m_OwnOffer.clear();
    m_CounterOffer.clear();
    Q_EMIT ownOfferChanged();
    Q_EMIT counterOfferChanged();
}

} // namespace zarno::trade
