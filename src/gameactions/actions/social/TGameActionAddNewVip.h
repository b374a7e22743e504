#pragma once

#include "gameactions/actions/social/TGameActionVip.h"

namespace zarno::input {

// Add a name to the VIP list.
class TGameActionAddNewVip : public TGameActionVip
{
public:
    static constexpr int Type = 123;

    explicit TGameActionAddNewVip(const QString& Name)
        : TGameActionVip(Name, Type)
    {
    }
};

} // namespace zarno::input
