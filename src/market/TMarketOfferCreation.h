#pragma once

#include "market/TMarketItemKey.h"
#include "market/TMarketOffer.h"

namespace zarno::market {

// What the player asks the server to offer.
struct TMarketOfferCreation
{
    EMarketOfferType offerType = EMarketOfferType::Sell;
    TMarketItemKey item;
    quint32 amount = 0;
    quint64 piecePrice = 0;
    bool anonymous = false;
};

} // namespace zarno::market
