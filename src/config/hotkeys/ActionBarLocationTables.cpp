/*
 * Holds the fixed pairing of show-bar options and action bar ids, split into one two-way table for
 * each side of the window. Each table is built on the first call of its function and then shared
 * by reference until the program ends.
 */
#include "config/hotkeys/ActionBarLocationTables.h"

#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace zarno::config {

namespace {

TActionBarLocationTable makeLocationTable(std::initializer_list<std::pair<EClientOption, quint8>> Pairs)
{
    // A bimap keeps both sides unique: insert() drops a pair whose option or bar id is already
    // present, without an error.
    TActionBarLocationTable Table;
    for (const auto& [Option, ActionBarId] : Pairs) {
        Table.insert({ Option, ActionBarId });
    }
    return Table;
}

} // namespace

const TActionBarLocationTable& bottomActionBarLocationTable()
{
    static const TActionBarLocationTable Table
        = makeLocationTable({ { actionBarShowBottom1, 1 }, { actionBarShowBottom2, 2 }, { actionBarShowBottom3, 3 } });
    return Table;
}

const TActionBarLocationTable& leftActionBarLocationTable()
{
    static const TActionBarLocationTable Table
        = makeLocationTable({ { actionBarShowLeft1, 4 }, { actionBarShowLeft2, 5 }, { actionBarShowLeft3, 6 } });
    return Table;
}

const TActionBarLocationTable& rightActionBarLocationTable()
{
    static const TActionBarLocationTable Table
        = makeLocationTable({ { actionBarShowRight1, 7 }, { actionBarShowRight2, 8 }, { actionBarShowRight3, 9 } });
    return Table;
}

// Searches the three tables in turn by option, so actionBarShowLeft2 is missed in the bottom table
// and found as 5 in the left one.
quint8 actionBarIdForShowOption(EClientOption Option)
{
    for (const TActionBarLocationTable* pTable :
        { &bottomActionBarLocationTable(), &leftActionBarLocationTable(), &rightActionBarLocationTable() }) {
        const auto Found = pTable->left.find(Option);
        if (Found != pTable->left.end()) {
            return Found->second;
        }
    }
    throw std::invalid_argument("ClientOption is not manged by any TActionBarManager");
}

} // namespace zarno::config
