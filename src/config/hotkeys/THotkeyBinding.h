/*
 * Pairs a key sequence with its action setting; two bindings are equal only if both parts match.
 */
#pragma once

#include "config/hotkeys/TZarnoHotkeyActionSetting.h"

#include <QKeySequence>

namespace zarno::config {

struct THotkeyBinding
{
    QKeySequence keySequence;
    TZarnoHotkeyActionSetting actionSetting;

    bool operator==(const THotkeyBinding& Other) const
    {
        return keySequence == Other.keySequence && actionSetting == Other.actionSetting;
    }
};

} // namespace zarno::config
