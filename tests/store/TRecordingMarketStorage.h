#pragma once

#include "market/TMarketStorage.h"

#include <vector>

namespace storetest {

// A market storage that remembers every coin count the store hands it.
class TRecordingMarketStorage : public zarno::market::TMarketStorage
{
public:
    TRecordingMarketStorage()
        : TMarketStorage(nullptr, nullptr)
    {
    }

    void setCoinCount(qint64 CoinCount) override
    {
        coinCounts.push_back(CoinCount);
        TMarketStorage::setCoinCount(CoinCount);
    }

    std::vector<qint64> coinCounts;
};

} // namespace storetest
