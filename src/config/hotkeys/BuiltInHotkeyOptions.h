#pragma once

#include "config/hotkeys/THotkeyOptions.h"

#include <QString>

namespace zarno::config {

// The hotkey presets the client ships with: "GlobalShortcuts" and the four vocation presets, which also carry
// the global shortcuts. Any other name gives a new empty set. Parsed once, on first use.
THotkeySet builtInHotkeyOptions(const QString& SetName);

// The two binding lists (chat mode off and on) of a built-in set, in the order of the built-in text.
std::map<bool, THotkeyBindingList> globalShortcutsBindings(const QString& SetName);

} // namespace zarno::config
