#pragma once

#include <QtGlobal>

namespace zarno::market {

// What an offer, a browse or item details are about: an object type, with an upgrade tier or without one. A key
// with a tier never denotes the same item as a key without one.
struct TMarketItemKey
{
    // The browse key of the offer history and of the own offers.
    static constexpr quint16 HistoryTypeId = 0xFFFF;
    static constexpr quint16 OwnOffersTypeId = 0xFFFE;

    quint16 typeId = 0;
    bool hasTier = false;
    quint8 tier = 0;

    bool sameItem(const TMarketItemKey& Other) const
    {
        return typeId == Other.typeId && hasTier == Other.hasTier && (!hasTier || tier == Other.tier);
    }
    // The tier the object counts are kept under.
    quint8 countTier() const { return hasTier ? tier : 0; }
};

} // namespace zarno::market
