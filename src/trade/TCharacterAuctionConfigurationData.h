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

    qint32 MinimumBid = 0;
    qint32 AuctionEndTimestamp = 0;
    std::vector<THighlightedObject> Items;
    std::vector<TStoreItem> StoreItems;
    std::vector<quint16> TextualHighlightIds;
};

} // namespace zarno::trade
