#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Take a screenshot by the key; the one action that passes while shortcuts are suspended.
class TGameActionTakeManualScreenshot : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 262;

    TGameActionTakeManualScreenshot()
        : gameactions::TGameActionSimple(Type)
    {
    }

    bool bypassesShortcutSuspension() const override { return true; }
};

} // namespace zarno::input
