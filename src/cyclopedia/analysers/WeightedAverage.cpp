/*
 * Builds the linearly rising weights that weightedSum applies to a window.
 */
#include "cyclopedia/analysers/WeightedAverage.h"

#include <QtGlobal>

namespace zarno::cyclopedia {

std::vector<double> makeWeightedAverageKernel(unsigned Size)
{
    std::vector<double> Kernel;
    if (Size == 0) {
        return Kernel;
    }
    // Size 3 gives the divisor 12 and the weights 2/12, 4/12 and 6/12.
    const auto Divisor = static_cast<double>(static_cast<quint32>(Size * (Size + 1u)));
    Kernel.reserve(Size);
    for (unsigned I = 1; I <= Size; ++I) {
        Kernel.push_back(2.0 * static_cast<double>(I) / Divisor);
    }
    return Kernel;
}

} // namespace zarno::cyclopedia
