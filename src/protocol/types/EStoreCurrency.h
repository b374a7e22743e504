#pragma once

#include <QtGlobal>

namespace zarno::store {

// The currency of a store price or transaction, numbered as the server numbers it.
enum class EStoreCurrency : qint32 {
    Coins = 0,
    TrustedCoins = 1,
    TournamentCoins = 2,
};

} // namespace zarno::store
