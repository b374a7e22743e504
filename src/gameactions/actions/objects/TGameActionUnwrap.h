/*
 * Passes both contexts on to the use action and adds no state of its own.
 */
#pragma once

#include "gameactions/actions/objects/TGameActionUse.h"

namespace zarno::input {

// Unwrap a wrapped piece of furniture.
class TGameActionUnwrap : public TGameActionUse
{
public:
    static constexpr int Type = 21;

    TGameActionUnwrap(const std::shared_ptr<IGameActionContext>& LocationContext,
        const std::shared_ptr<IGameActionContext>& ObjectContext)
        : TGameActionUse(LocationContext, ObjectContext)
    {
    }

    // The base constructor is given no type number, so this override is what makes the action
    // report 21.
    int type() const override { return Type; }
};

} // namespace zarno::input
