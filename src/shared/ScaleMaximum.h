#pragma once

namespace zarno::shared {

// The upper bound of a graph's scale for a new largest value: it follows the data with 20 % headroom (at least 1)
// and is only recomputed when the value leaves the band from Maximum / 1.4 to Maximum.
double adjustScaleMaximum(double Maximum, double Value);

} // namespace zarno::shared
