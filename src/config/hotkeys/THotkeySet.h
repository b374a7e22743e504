#pragma once

#include "config/hotkeys/TActionBarHotkeyMappings.h"
#include "config/hotkeys/THotkeyBindingList.h"

#include <map>

namespace zarno::config {

// One hotkey preset: a binding list per chat mode (false: chat mode off, true: on) and the action-bar
// assignments, so that switching the preset switches the action bars too.
struct THotkeySet
{
    THotkeySet();

    std::map<bool, THotkeyBindingList> bindings;
    TActionBarHotkeyMappings actionBarOptions;

    bool operator==(const THotkeySet& Other) const
    {
        return bindings == Other.bindings && actionBarOptions == Other.actionBarOptions;
    }
    bool operator!=(const THotkeySet& Other) const { return !(*this == Other); }
};

} // namespace zarno::config
