#pragma once

#include <cstdint>
#include <tuple>

namespace zarno::config {

// Minimap and inventory panel state together with the player's tactics.
struct TSidebarPanelsOptions
{
    float minimapZoomLevel = 0.0F;
    bool controlButtonsVisible = true;
    bool minimizeInventory = false;
    int32_t combatMode = 2;
    bool chaseModeEnabled = true;
    // Not kept in the file; published with the other tactics after a load.
    bool secureMode = true;
    int32_t pvpMode = 0;

    // Secure and PvP mode are left out: changing only them is no change of the stored options.
    bool operator==(const TSidebarPanelsOptions& Other) const
    {
        return std::tie(minimapZoomLevel, controlButtonsVisible, minimizeInventory, combatMode, chaseModeEnabled)
            == std::tie(Other.minimapZoomLevel, Other.controlButtonsVisible, Other.minimizeInventory, Other.combatMode,
                Other.chaseModeEnabled);
    }
    bool operator!=(const TSidebarPanelsOptions& Other) const { return !(*this == Other); }
};

} // namespace zarno::config
