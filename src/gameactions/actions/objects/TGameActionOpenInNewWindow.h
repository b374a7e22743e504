#pragma once

#include "gameactions/actions/objects/TGameActionOpen.h"

namespace zarno::input {

// Open a container in a window of its own.
class TGameActionOpenInNewWindow : public TGameActionOpen
{
public:
    static constexpr int Type = 27;

    TGameActionOpenInNewWindow(const std::shared_ptr<IGameActionContext>& LocationContext,
        const std::shared_ptr<IGameActionContext>& ObjectContext)
        : TGameActionOpen(LocationContext, ObjectContext)
    {
    }

    int type() const override { return Type; }
};

} // namespace zarno::input
