#pragma once

#include "input/IGameActionContext.h"
#include "input/TGameActionSimple.h"

#include <memory>

namespace zarno::input {

// Mark the thing a context names for the tutorial.
class TGameActionAddGUITutorialMarker : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 211;

    explicit TGameActionAddGUITutorialMarker(const std::shared_ptr<IGameActionContext>& Context)
        : gameactions::TGameActionSimple(Type)
        , m_Context(Context)
    {
    }

    const std::shared_ptr<IGameActionContext>& context() const { return m_Context; }

private:
    std::shared_ptr<IGameActionContext> m_Context;
};

} // namespace zarno::input
