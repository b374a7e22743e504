#pragma once

#include "store/TStoreTransactionHistoryEntry.h"

#include <vector>

namespace zarno::store {

// One page of the coin transaction history; pages count from 0.
struct TStoreTransactionHistory
{
    int currentPage = 0;
    int numberOfPages = 0;
    std::vector<TStoreTransactionHistoryEntry> entries;
};

} // namespace zarno::store
