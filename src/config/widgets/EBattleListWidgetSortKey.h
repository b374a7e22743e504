#pragma once

#include <cstdint>

namespace zarno::config {

// The orders a battle list offers; a list's options keep them as a list, the first deciding first. The options file
// names them as the enumerators are spelled.
enum class EBattleListWidgetSortKey : uint32_t {
    byAgeAscending = 0,
    byAgeDescending = 1,
    byDistanceAscending = 2,
    byDistanceDescending = 3,
    byHitpointsAscending = 4,
    byHitpointsDescending = 5,
    byNameAscending = 6,
    byNameDescending = 7,
    _EBattleListWidgetSortKey_AfterLast = 8,
};

} // namespace zarno::config
