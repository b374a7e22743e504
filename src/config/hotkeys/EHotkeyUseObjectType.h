#pragma once

namespace zarno::config {

// How a hotkey or action button uses its object.
enum class EHotkeyUseObjectType : int {
    Use = 0,
    UseOnYourself = 1,
    UseOnTarget = 2,
    SelectUseTarget = 3,
    Equip = 4,
};

} // namespace zarno::config
