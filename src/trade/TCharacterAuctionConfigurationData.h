#pragma once

#include "trade/THighlightedObject.h"

#include <QtGlobal>

#include <vector>

namespace zarno::trade {

// The auction configuration the server checks and confirms.
struct TCharacterAuctionConfigurationData
{
    struct TStoreItem
    {
        quint16 StoreItemId = 0;
        quint8 Zero = 0;
    };

    // Unsigned as the server sends the floor, which may pass 2^31.
    quint32 MinimumBid = 0;
    // Seconds since the epoch, unsigned as the server sends the bounds (they pass 2^31 in 2038).
    quint32 AuctionEndTimestamp = 0;
    std::vector<THighlightedObject> Items;
    std::vector<TStoreItem> StoreItems;
    std::vector<quint16> TextualHighlightIds;
};

} // namespace zarno::trade
