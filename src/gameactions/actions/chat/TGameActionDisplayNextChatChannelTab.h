#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Show the next chat channel tab.
class TGameActionDisplayNextChatChannelTab : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 107;

    TGameActionDisplayNextChatChannelTab()
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
