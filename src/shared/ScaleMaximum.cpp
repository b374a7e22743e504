#include "shared/ScaleMaximum.h"

#include <algorithm>
#include <cmath>

namespace zarno::shared {

double adjustScaleMaximum(double Maximum, double Value)
{
    if (Value > Maximum || Maximum > 1.4 * Value) {
        return std::ceil(std::max(1.0, 1.2 * Value));
    }
    return Maximum;
}

} // namespace zarno::shared
