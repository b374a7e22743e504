/*
 * Carries a location, an object and an amount under type 29. It stores no destination, so the
 * parent container has to be found from the contexts.
 */
#pragma once

#include "gameactions/IGameAction.h"
#include "gameactions/contexts/IGameActionContext.h"

#include <QtGlobal>
#include <memory>

namespace zarno::input {

// Move a thing into the parent container.
class TGameActionMoveUp : public IGameAction
{
public:
    static constexpr int Type = 29;

    TGameActionMoveUp(const std::shared_ptr<IGameActionContext>& LocationContext,
        const std::shared_ptr<IGameActionContext>& ObjectContext, quint8 Amount)
        : m_LocationContext(LocationContext)
        , m_ObjectContext(ObjectContext)
        , m_Amount(Amount)
    {
    }

    int type() const override { return Type; }
    const std::shared_ptr<IGameActionContext>& locationContext() const { return m_LocationContext; }
    const std::shared_ptr<IGameActionContext>& objectContext() const { return m_ObjectContext; }
    quint8 amount() const { return m_Amount; }

private:
    std::shared_ptr<IGameActionContext> m_LocationContext;
    std::shared_ptr<IGameActionContext> m_ObjectContext;
    // Holds at most 255; a larger count is cut to its low byte, so 300 would arrive as 44. It has
    // no setter, unlike the amount in TGameActionMoveObject.
    quint8 m_Amount;
};

} // namespace zarno::input
