#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Close the chat channel on display.
class TGameActionCloseCurrentChatChannel : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 46;

    TGameActionCloseCurrentChatChannel()
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
