#pragma once

#include "gameactions/actions/social/TGameActionVip.h"

namespace zarno::input {

// Remove a name from the VIP list.
class TGameActionRemoveVip : public TGameActionVip
{
public:
    static constexpr int Type = 124;

    explicit TGameActionRemoveVip(const QString& Name)
        : TGameActionVip(Name, Type)
    {
    }
};

} // namespace zarno::input
