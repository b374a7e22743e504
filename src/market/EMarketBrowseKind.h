#pragma once

#include <QtGlobal>

namespace zarno::market {

// Which offer list a market browse asks for or carries, numbered as on the wire.
enum class EMarketBrowseKind : qint32 { History = 1, OwnOffers = 2, Item = 3 };

} // namespace zarno::market
