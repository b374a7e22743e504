#pragma once

#include <QtGlobal>

namespace zarno::gamewindow {

// The number of a button within its action bar (1 to 50). The hotkeys page lends the type its row positions,
// with all bits set for "no row yet".
using TActionButtonID = quint32;

} // namespace zarno::gamewindow
