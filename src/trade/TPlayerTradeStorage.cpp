/*
 * Keeps both sides of a trade between players and announces new offers. An own offer resets
 * everything, while a counter offer replaces only the partner's side, so the own offer has to be
 * stored first.
 */
#include "trade/TPlayerTradeStorage.h"

namespace zarno::trade {

TPlayerTradeStorage::TPlayerTradeStorage() = default;

TPlayerTradeStorage::~TPlayerTradeStorage() = default;

void TPlayerTradeStorage::clear()
{
    m_OwnName.clear();
    m_TradePartnerName.clear();
    m_OwnOffer.clear();
    m_CounterOffer.clear();
}

QString TPlayerTradeStorage::getOwnName() const
{
    return m_OwnName;
}

const TPlayerTradeStorage::TOffer& TPlayerTradeStorage::getOwnOffer() const
{
    return m_OwnOffer;
}

void TPlayerTradeStorage::setOwnOffer(const QString& OwnName, const TOffer& Offer)
{
    // Empties both offers before the copy below, so Offer must not be a reference obtained from
    // this storage's own getters.
    clear();
    m_OwnName = OwnName;
    m_OwnOffer = Offer;
    // Emitted once both sides are final, so either listener may read the whole trade.
    Q_EMIT ownOfferChanged();
    Q_EMIT counterOfferChanged();
}

QString TPlayerTradeStorage::getTradePartnerName() const
{
    return m_TradePartnerName;
}

const TPlayerTradeStorage::TOffer& TPlayerTradeStorage::getCounterOffer() const
{
    return m_CounterOffer;
}

void TPlayerTradeStorage::setCounterOffer(const QString& TradePartnerName, const TOffer& Offer)
{
    m_TradePartnerName = TradePartnerName;
    m_CounterOffer = Offer;
    Q_EMIT counterOfferChanged();
}

} // namespace zarno::trade
