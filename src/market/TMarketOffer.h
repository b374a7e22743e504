#pragma once

#include "market/TMarketItemKey.h"

#include <QMetaType>
#include <QString>

#include <utility>
#include <vector>

namespace zarno::market {

enum class EMarketOfferType : qint32 { Buy = 0, Sell = 1 };
enum class EMarketOfferState : qint32 { Active = 0, Canceled = 1, Expired = 2, Accepted = 3 };

// One offer of the market; the termination time stamp and its unique identifier are its identity.
struct TMarketOffer
{
    quint32 terminationTimestamp = 0;
    qint32 terminationTimestampUniqueIdentifier = 0;
    EMarketOfferType offerType = EMarketOfferType::Buy;
    TMarketItemKey item;
    // 0 in an update: the offer is gone.
    quint32 amount = 0;
    quint64 piecePrice = 0;
    EMarketOfferState state = EMarketOfferState::Active;
    QString characterName;

    bool sameOffer(const TMarketOffer& Other) const
    {
        return terminationTimestamp == Other.terminationTimestamp
            && terminationTimestampUniqueIdentifier == Other.terminationTimestampUniqueIdentifier;
    }
};

// The buy offers, then the sell offers.
using TMarketOfferList = std::pair<std::vector<TMarketOffer>, std::vector<TMarketOffer>>;
using TActiveOfferCount = quint16;

} // namespace zarno::market

Q_DECLARE_METATYPE(zarno::market::TMarketOfferList)
