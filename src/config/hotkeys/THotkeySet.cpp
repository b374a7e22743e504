/*
 * Starts each new hotkey preset with a default binding list for both chat modes.
 */
#include "config/hotkeys/THotkeySet.h"

namespace zarno::config {

THotkeySet::THotkeySet()
{
    // Indexing a std::map inserts a default value for a missing key, so these bare expressions do
    // the work.
    bindings[false];
    bindings[true];
}

} // namespace zarno::config
