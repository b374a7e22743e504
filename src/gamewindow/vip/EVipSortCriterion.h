#pragma once

namespace zarno::gamewindow {

// The VIP list's sort keys; the saved options write them "byName", "byType" and "byState".
enum class EVipSortCriterion : int {
    ByName = 0,
    ByIcon = 1,
    ByStatus = 2,
};

} // namespace zarno::gamewindow
