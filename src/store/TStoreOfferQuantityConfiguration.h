#pragma once

#include "protocol/types/TOfferID.h"

#include <QStringList>
#include <QtGlobal>

namespace zarno::store {

// One purchasable quantity of an offer with its own identifier and price.
struct TStoreOfferQuantityConfiguration
{
    TOfferID offerId = 0;
    quint32 quantity = 0;
    // In the quantity's currency; 0 is free.
    quint32 price = 0;
    // The price without a sale.
    quint32 basePrice = 0;
    // 0 none, 1 new, 2 sale, 3 timed.
    int highlightState = 0;
    // Only when the quantity cannot be bought.
    QStringList disabledReasons;
    // Seconds since the Unix epoch; 0 when the sale has no end.
    quint32 saleEnd = 0;
    bool canBeBought = true;
    // 0 coins, 1 trusted coins, 2 tournament coins.
    int currency = 0;
};

} // namespace zarno::store
