#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Ask for the guild message to edit it.
class TGameActionGetGuildMessage : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 165;

    TGameActionGetGuildMessage()
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
