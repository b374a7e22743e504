#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace zarno::cyclopedia {

// Weights w1 ... wn of a linearly weighted moving average, w1 for the oldest value: wi = 2i / (n (n + 1)). They add
// up to 1, the newest weighing n times the oldest. Empty for n = 0.
std::vector<double> makeWeightedAverageKernel(unsigned Size);

// The kernel applied to a window of values, oldest first: the sum of wk * xk. A window shorter than the kernel
// gives 0, since the average it would make is not a full one.
template <typename TIterator>
double weightedSum(const std::vector<double>& Kernel, TIterator WindowBegin, TIterator WindowEnd)
{
    const auto WindowSize = static_cast<std::size_t>(std::distance(WindowBegin, WindowEnd));
    if (WindowSize < Kernel.size()) {
        return 0.0;
    }
    double Sum = 0.0;
    for (const double Weight : Kernel) {
        Sum += Weight * static_cast<double>(*WindowBegin);
        ++WindowBegin;
    }
    return Sum;
}

template <typename TContainer> double weightedSum(const std::vector<double>& Kernel, const TContainer& Window)
{
    return weightedSum(Kernel, std::begin(Window), std::end(Window));
}

} // namespace zarno::cyclopedia
