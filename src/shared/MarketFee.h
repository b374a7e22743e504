#pragma once

#include <QtGlobal>

namespace zarno::shared {

// The market's fee for offering Amount pieces at PricePerPiece: 2 % of the total, rounded up, at least 20 and at
// most 250,000. A total beyond 64 bits is far above the cap and gives 250,000.
quint64 calculateMarketFee(quint32 Amount, quint64 PricePerPiece);

} // namespace zarno::shared
