#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Show or hide server messages in the chat channel on display.
class TGameActionToggleServerLogSubscriptionInCurrentChatChannel : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 55;

    TGameActionToggleServerLogSubscriptionInCurrentChatChannel()
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
