/*
 * Hands the entry's name and type number 125 to the VIP base.
 */
#pragma once

#include "gameactions/actions/social/TGameActionVip.h"

namespace zarno::input {

// Edit a VIP entry.
class TGameActionOpenEditVipDialog : public TGameActionVip
{
public:
    static constexpr int Type = 125;

    // The base takes the name first, the reverse of the VIP group base.
    explicit TGameActionOpenEditVipDialog(const QString& Name)
        : TGameActionVip(Name, Type)
    {
    }
};

} // namespace zarno::input
