/*
 * Stores settings in a map of bars, each a map of buttons; the setters all go through setting(),
 * which creates whatever is missing.
 */
#include "config/hotkeys/TActionBarHotkeyMappings.h"

namespace zarno::config {

void TActionBarHotkeyMappings::setChatText(uint8_t ActionBar, int32_t ActionButton, const QString& Text)
{
    setting(ActionBar, ActionButton).setChatText(Text, true);
}

void TActionBarHotkeyMappings::setChatText(
    uint8_t ActionBar, int32_t ActionButton, const QString& Text, bool SendAutomatically)
{
    setting(ActionBar, ActionButton).setChatText(Text, SendAutomatically);
}

void TActionBarHotkeyMappings::setPassiveAbility(uint8_t ActionBar, int32_t ActionButton, uint8_t Ability)
{
    setting(ActionBar, ActionButton).setPassiveAbility(Ability);
}

// Even a call meant only for reading adds the bar and button. Use mappings() to look without
// changing anything.
TZarnoHotkeyActionSetting& TActionBarHotkeyMappings::setting(uint8_t ActionBar, int32_t ActionButton)
{
    return m_Mappings[ActionBar][ActionButton];
}

void TActionBarHotkeyMappings::removeButton(uint8_t ActionBar, int32_t ActionButton)
{
    // Uses find, as operator[] would create the very bar that is to be absent.
    const auto Bar = m_Mappings.find(ActionBar);
    if (Bar == m_Mappings.end()) {
        return;
    }
    Bar->second.erase(ActionButton);
    if (Bar->second.empty()) {
        m_Mappings.erase(Bar);
    }
}

} // namespace zarno::config
