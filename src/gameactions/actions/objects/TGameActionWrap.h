/*
 * Passes both contexts on to the use action and adds no state of its own.
 */
#pragma once

#include "gameactions/actions/objects/TGameActionUse.h"

namespace zarno::input {

// Wrap a piece of furniture.
class TGameActionWrap : public TGameActionUse
{
public:
    static constexpr int Type = 20;

    TGameActionWrap(const std::shared_ptr<IGameActionContext>& LocationContext,
        const std::shared_ptr<IGameActionContext>& ObjectContext)
        : TGameActionUse(LocationContext, ObjectContext)
    {
    }

    // Without this override the action would not report 20, as the base constructor receives no
    // type number.
    int type() const override { return Type; }
};

} // namespace zarno::input
