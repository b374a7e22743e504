#pragma once

#include "config/hotkeys/TZarnoHotkeyActionSetting.h"

#include <cstdint>
#include <map>

namespace zarno::config {

// The action settings assigned to the buttons of the action bars of one hotkey set. A bar is present only
// while it holds at least one button.
class TActionBarHotkeyMappings
{
public:
    using TButtonMap = std::map<int32_t, TZarnoHotkeyActionSetting>;
    using TBarMap = std::map<uint8_t, TButtonMap>;

    void setChatText(uint8_t ActionBar, int32_t ActionButton, const QString& Text);
    void setChatText(uint8_t ActionBar, int32_t ActionButton, const QString& Text, bool SendAutomatically);
    void setPassiveAbility(uint8_t ActionBar, int32_t ActionButton, uint8_t Ability);
    // The modifiable setting of a button, created empty when missing.
    TZarnoHotkeyActionSetting& setting(uint8_t ActionBar, int32_t ActionButton);
    void removeButton(uint8_t ActionBar, int32_t ActionButton);

    const TBarMap& mappings() const { return m_Mappings; }
    bool empty() const { return m_Mappings.empty(); }

    bool operator==(const TActionBarHotkeyMappings& Other) const { return m_Mappings == Other.m_Mappings; }
    bool operator!=(const TActionBarHotkeyMappings& Other) const { return !(*this == Other); }

private:
    TBarMap m_Mappings;
};

} // namespace zarno::config
