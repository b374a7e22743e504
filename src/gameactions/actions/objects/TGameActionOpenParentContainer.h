#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/contexts/IGameActionContext.h"

#include <memory>

namespace zarno::input {

// Open the container that holds the object or container a context names.
class TGameActionOpenParentContainer : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 28;

    explicit TGameActionOpenParentContainer(const std::shared_ptr<IGameActionContext>& Context)
        : gameactions::TGameActionSimple(Type)
        , m_Context(Context)
    {
    }

    const std::shared_ptr<IGameActionContext>& context() const { return m_Context; }

private:
    std::shared_ptr<IGameActionContext> m_Context;
};

} // namespace zarno::input
