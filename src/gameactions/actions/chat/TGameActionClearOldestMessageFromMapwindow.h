#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Remove the oldest message from the world view.
class TGameActionClearOldestMessageFromMapwindow : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 100;

    TGameActionClearOldestMessageFromMapwindow()
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
