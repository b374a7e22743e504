#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Ask for a name to add to the VIP list.
class TGameActionOpenAddVipDialog : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 122;

    TGameActionOpenAddVipDialog()
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
