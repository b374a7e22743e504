#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Ask for the name of a new VIP group.
class TGameActionOpenAddVipGroupDialog : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 127;

    TGameActionOpenAddVipGroupDialog()
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
