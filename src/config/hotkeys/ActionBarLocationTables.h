#pragma once

#include "config/EClientOption.h"

#include <QtGlobal>
#include <boost/bimap.hpp>
#include <boost/bimap/set_of.hpp>

namespace zarno::config {

// Which show-bar option shows which action bar: bottom bars 1 to 3, left bars 4 to 6, right bars 7 to 9. The
// options own this mapping, so that the hotkey table and the game window's bars read one table.
using TActionBarLocationTable = boost::bimap<boost::bimaps::set_of<EClientOption>, boost::bimaps::set_of<quint8>>;

const TActionBarLocationTable& bottomActionBarLocationTable();
const TActionBarLocationTable& leftActionBarLocationTable();
const TActionBarLocationTable& rightActionBarLocationTable();

// The bar id of a show-bar option. Throws std::invalid_argument for any other option, a fault of the caller's
// set-up.
quint8 actionBarIdForShowOption(EClientOption Option);

} // namespace zarno::config
