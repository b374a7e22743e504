#pragma once

#include "gameactions/IGameAction.h"
#include "gameactions/contexts/IGameActionContext.h"

#include <QtGlobal>
#include <memory>

namespace zarno::input {

// Move a thing; the destination is set once the thing is dropped, the flag once the move is confirmed.
class TGameActionMoveObject : public IGameAction
{
public:
    static constexpr int Type = 39;

    TGameActionMoveObject(const std::shared_ptr<IGameActionContext>& SourceLocationContext,
        const std::shared_ptr<IGameActionContext>& ObjectContext, quint8 Amount)
        : m_SourceLocationContext(SourceLocationContext)
        , m_ObjectContext(ObjectContext)
        , m_Amount(Amount)
        , m_Confirmed(false)
    {
    }

    int type() const override { return Type; }
    const std::shared_ptr<IGameActionContext>& sourceLocationContext() const { return m_SourceLocationContext; }
    const std::shared_ptr<IGameActionContext>& objectContext() const { return m_ObjectContext; }
    quint8 amount() const { return m_Amount; }
    // The amount dialog writes the chosen part of the stack.
    void setAmount(quint8 Amount) { m_Amount = Amount; }
    const std::shared_ptr<IGameActionContext>& destinationLocationContext() const
    {
        return m_DestinationLocationContext;
    }
    bool confirmed() const { return m_Confirmed; }
    // MoveWholeStack moves the whole stack without asking for an amount.
    static constexpr quint8 MoveWholeStack = 1;
    quint8 moveMode() const { return m_MoveMode; }
    void setMoveMode(quint8 MoveMode) { m_MoveMode = MoveMode; }
    void setDestinationLocationContext(const std::shared_ptr<IGameActionContext>& DestinationLocationContext)
    {
        m_DestinationLocationContext = DestinationLocationContext;
    }
    void setConfirmed(bool Confirmed) { m_Confirmed = Confirmed; }

private:
    std::shared_ptr<IGameActionContext> m_SourceLocationContext;
    std::shared_ptr<IGameActionContext> m_ObjectContext;
    quint8 m_Amount;
    std::shared_ptr<IGameActionContext> m_DestinationLocationContext;
    bool m_Confirmed;
    quint8 m_MoveMode = 0;
};

} // namespace zarno::input
