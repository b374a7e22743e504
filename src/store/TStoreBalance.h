#pragma once

#include "store/TStoreCredits.h"

namespace zarno::store {

// The coin balance. The reserved amount does not take part in a comparison: a change of it alone is no news.
struct TStoreBalance
{
    TStoreCredits total = 0;
    TStoreCredits confirmed = 0;
    TStoreCredits reserved = 0;
    bool valid = false;

    bool operator==(const TStoreBalance& Other) const
    {
        return total == Other.total && confirmed == Other.confirmed && valid == Other.valid;
    }
    bool operator!=(const TStoreBalance& Other) const { return !(*this == Other); }
};

} // namespace zarno::store
