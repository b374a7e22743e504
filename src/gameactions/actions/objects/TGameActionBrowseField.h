/*
 * Wraps the context that tells which field is meant and reports type 25 through the action
 * interface.
 */
#pragma once

#include "gameactions/IGameAction.h"
#include "gameactions/contexts/IGameActionContext.h"

#include <memory>

namespace zarno::input {

// Browse the things on a map field.
class TGameActionBrowseField : public IGameAction
{
public:
    static constexpr int Type = 25;

    explicit TGameActionBrowseField(const std::shared_ptr<IGameActionContext>& LocationContext)
        : m_LocationContext(LocationContext)
    {
    }

    int type() const override { return Type; }
    const std::shared_ptr<IGameActionContext>& locationContext() const { return m_LocationContext; }

private:
    // Shared ownership keeps the context alive for as long as the action exists, even after its
    // creator lets go of it.
    std::shared_ptr<IGameActionContext> m_LocationContext;
};

} // namespace zarno::input
