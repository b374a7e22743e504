#include "shared/MarketFee.h"

#include <cmath>
#include <limits>

namespace zarno::shared {

namespace {
constexpr quint64 MinimumMarketFee = 20;
constexpr quint64 MaximumMarketFee = 250000;
} // namespace

quint64 calculateMarketFee(quint32 Amount, quint64 PricePerPiece)
{
    // A wrapped product would read as a small total and charge the minimum.
    if (Amount != 0 && PricePerPiece > std::numeric_limits<quint64>::max() / Amount) {
        return MaximumMarketFee;
    }
    const double Fee = std::ceil(static_cast<double>(static_cast<quint64>(Amount) * PricePerPiece) * 0.02);
    if (Fee > static_cast<double>(MaximumMarketFee)) {
        return MaximumMarketFee;
    }
    if (Fee < static_cast<double>(MinimumMarketFee)) {
        return MinimumMarketFee;
    }
    return static_cast<quint64>(Fee);
}

} // namespace zarno::shared
