/*
 * Carries a single location context under type 11; there is no separate object context, unlike in
 * TGameActionGatherAll.
 */
#pragma once

#include "gameactions/contexts/IGameActionContext.h"
#include "gameactions/actions/client/TGameActionSimple.h"

#include <memory>

namespace zarno::input {

// Inspect a thing.
class TGameActionInspectObject : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 11;

    explicit TGameActionInspectObject(const std::shared_ptr<IGameActionContext>& LocationContext)
        : gameactions::TGameActionSimple(Type)
        , m_LocationContext(LocationContext)
    {
    }

    const std::shared_ptr<IGameActionContext>& locationContext() const { return m_LocationContext; }

private:
    // Stored as it comes, so a null pointer given to the constructor is returned by
    // locationContext().
    std::shared_ptr<IGameActionContext> m_LocationContext;
};

} // namespace zarno::input
