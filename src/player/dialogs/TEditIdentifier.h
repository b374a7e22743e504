#pragma once

#include <QtGlobal>

namespace zarno::game {

// The server's identifier of a text being edited; the answer must carry it back.
using TEditIdentifier = quint32;

} // namespace zarno::game
