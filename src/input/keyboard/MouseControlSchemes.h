#pragma once

#include "input/keyboard/TMouseActionBinding.h"

#include <vector>

// The built-in mouse control schemes and the action lists they share; built once, never changed (the table
// adjusts its own copies).
namespace zarno::input {

// Use, use on creature, use with, open, open in new window.
const std::vector<int>& mouseUseActions();
// The use list followed by the message fallback 157.
const std::vector<int>& mouseUseActionsWithMessage();
// Attack, stop attack.
const std::vector<int>& mouseAttackActions();
const std::vector<int>& mouseAttackActionsWithMessage();
// Attack, stop attack, the use list, the message fallback.
const std::vector<int>& mouseAttackOrUseActions();
// Look at an object, look at a creature, the message fallback.
const std::vector<int>& mouseLookActions();

// Scheme 1 (30 entries), scheme 2 (30 entries), scheme 3 (19 entries).
const std::vector<TMouseActionBinding>& classicMouseControlScheme();
const std::vector<TMouseActionBinding>& legacyMouseControlScheme();
const std::vector<TMouseActionBinding>& leftSmartClickMouseControlScheme();

} // namespace zarno::input
