/*
 * Carries no data; its type number, 65, alone tells a handler to dismount, as against 64 for
 * mounting.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Dismount.
class TGameActionUnmountPlayer : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 65;

    TGameActionUnmountPlayer()
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
