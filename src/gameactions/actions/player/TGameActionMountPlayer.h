/*
 * Carries no data; its type number, 64, alone tells a handler to mount, as against 65 for
 * dismounting.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Mount.
class TGameActionMountPlayer : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 64;

    TGameActionMountPlayer()
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
