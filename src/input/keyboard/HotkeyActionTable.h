#pragma once

#include "config/hotkeys/StaticActionTable.h"

#include <memory>

namespace zarno::input {

// The static actions that hotkeys name by identifier, ordered by identifier. An identifier may map to an empty
// pointer: the walking keys are interpreted by the movement input instead of being published from here.
// Start-up hands the table to the options (zarno::config::setStaticActionTable) so that hotkeys describe
// themselves.
std::shared_ptr<const zarno::config::TStaticActionTable> hotkeyActionTable();

} // namespace zarno::input
