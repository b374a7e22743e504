/*
 * Hands the new group's name and type number 128 to the VIP group base, adding no state.
 */
#pragma once

#include "gameactions/actions/social/TGameActionVipGroup.h"

namespace zarno::input {

// Add a VIP group.
class TGameActionAddNewVipGroup : public TGameActionVipGroup
{
public:
    static constexpr int Type = 128;

    explicit TGameActionAddNewVipGroup(const QString& GroupName)
        : TGameActionVipGroup(Type, GroupName)
    {
    }
};

} // namespace zarno::input
