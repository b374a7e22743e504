/*
 * Finds the action bar id of a show-bar option by a linear search through a constant table that is
 * built on first use.
 */
#include "gamewindow/TActionBarManager.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace zarno::gamewindow {

namespace {

using TLocationTable = std::array<std::pair<zarno::config::EClientOption, quint8>, 3>;

// One inner table for each place, in the order bottom, left, right.
const std::array<TLocationTable, 3>& locationTables()
{
    using namespace zarno::config;
    static const std::array<TLocationTable, 3> Tables = { {
        { { { actionBarShowBottom1, 1 }, { actionBarShowBottom2, 2 }, { actionBarShowBottom3, 3 } } },
        { { { actionBarShowLeft1, 4 }, { actionBarShowLeft2, 5 }, { actionBarShowLeft3, 6 } } },
        { { { actionBarShowRight1, 7 }, { actionBarShowRight2, 8 }, { actionBarShowRight3, 9 } } },
    } };
    return Tables;
}

} // namespace

quint8 TActionBarManager::actionBarIdForClientOption(zarno::config::EClientOption Option)
{
    for (const TLocationTable& Table : locationTables()) {
        // For actionBarShowLeft2 the first table has no match and the second entry of the second
        // table gives 5.
        for (const auto& [TableOption, ActionBarId] : Table) {
            if (TableOption == Option)
                return ActionBarId;
        }
    }
    // No id stands for "not found", so a caller passes one of the nine listed options or handles
    // the exception.
    throw std::invalid_argument("ClientOption is not manged by any TActionBarManager");
}

} // namespace zarno::gamewindow
