/*
 * Keeps the data of a use action and reports type 26 for it.
 */
#pragma once

#include "gameactions/actions/objects/TGameActionUse.h"

namespace zarno::input {

// Open a container in its window.
class TGameActionOpen : public TGameActionUse
{
public:
    static constexpr int Type = 26;

    TGameActionOpen(const std::shared_ptr<IGameActionContext>& LocationContext,
        const std::shared_ptr<IGameActionContext>& ObjectContext)
        : TGameActionUse(LocationContext, ObjectContext)
    {
    }

    // A cast to TGameActionOpen also matches TGameActionOpenInNewWindow, which returns 27; compare
    // type() to tell them apart.
    int type() const override { return Type; }
};

} // namespace zarno::input
