#pragma once

#include "gameactions/contexts/IGameActionContext.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/tutorial/TTutorialMarkerID.h"

#include <memory>

namespace zarno::input {

// Mark the thing a context names for the tutorial: a place, and optionally the object or creature there (a creature
// somewhere on the world view is marked on the field it stands on once that is known).
class TGameActionAddGUITutorialMarker : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 211;

    explicit TGameActionAddGUITutorialMarker(const std::shared_ptr<IGameActionContext>& Context,
        const std::shared_ptr<IGameActionContext>& ObjectContext = nullptr,
        zarno::tutorial::TTutorialMarkerID MarkerID = 0)
        : gameactions::TGameActionSimple(Type)
        , m_Context(Context)
        , m_ObjectContext(ObjectContext)
        , m_MarkerID(MarkerID)
    {
    }
    // The marker's number: a later marker with the same number replaces it.
    zarno::tutorial::TTutorialMarkerID markerID() const { return m_MarkerID; }

    // The location context.
    const std::shared_ptr<IGameActionContext>& context() const { return m_Context; }
    // May be empty.
    const std::shared_ptr<IGameActionContext>& objectContext() const { return m_ObjectContext; }

private:
    std::shared_ptr<IGameActionContext> m_Context;
    std::shared_ptr<IGameActionContext> m_ObjectContext;
    zarno::tutorial::TTutorialMarkerID m_MarkerID;
};

} // namespace zarno::input
