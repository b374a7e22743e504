/*
 * Hands type number 129 and the group's name to the VIP group base; the group is given by name,
 * not id.
 */
#pragma once

#include "gameactions/actions/social/TGameActionVipGroup.h"

namespace zarno::input {

// Remove a VIP group.
class TGameActionRemoveVipGroup : public TGameActionVipGroup
{
public:
    static constexpr int Type = 129;

    explicit TGameActionRemoveVipGroup(const QString& GroupName)
        : TGameActionVipGroup(Type, GroupName)
    {
    }
};

} // namespace zarno::input
