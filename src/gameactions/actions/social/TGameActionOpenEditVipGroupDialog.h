/*
 * Hands the name of the group to edit and type number 130 to the VIP group base, adding no state.
 */
#pragma once

#include "gameactions/actions/social/TGameActionVipGroup.h"

namespace zarno::input {

// Edit a VIP group.
class TGameActionOpenEditVipGroupDialog : public TGameActionVipGroup
{
public:
    static constexpr int Type = 130;

    explicit TGameActionOpenEditVipGroupDialog(const QString& GroupName)
        : TGameActionVipGroup(Type, GroupName)
    {
    }
};

} // namespace zarno::input
