#pragma once

namespace zarno::gamewindow {

// The panels of the first sidebar that the user can reorder; the values are those of the saved panel order. The
// premium panel is not among them: it always comes last and is never saved.
enum class ESidebarPanel : int {
    MINIMAP = 0,
    INVENTORY_AND_STATUS = 1,
    HITPOINTS_AND_MANA = 2,
    BUTTON_BAR = 3,
};

constexpr int NumberOfReorderableSidebarPanels = 4;

} // namespace zarno::gamewindow
