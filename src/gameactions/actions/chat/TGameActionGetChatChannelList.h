#pragma once

#include "gameactions/IGameAction.h"

namespace zarno::input {

// Ask for the list of chat channels.
class TGameActionGetChatChannelList : public IGameAction
{
public:
    static constexpr int Type = 42;

    TGameActionGetChatChannelList() { }

    int type() const override { return Type; }
};

} // namespace zarno::input
