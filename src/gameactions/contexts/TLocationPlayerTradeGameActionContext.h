#pragma once

#include "gameactions/contexts/IGameActionContext.h"

namespace zarno::input {

// An object of a trade offer; side 0 is the player's own offer, any other the partner's.
class TLocationPlayerTradeGameActionContext : public IGameActionContext
{
public:
    static constexpr int ContextType = 5;

    TLocationPlayerTradeGameActionContext(int Index, int Side)
        : m_Index(Index)
        , m_Side(Side)
    {
    }

    int contextType() const override { return ContextType; }
    int index() const { return m_Index; }
    int side() const { return m_Side; }

private:
    int m_Index;
    int m_Side;
};

} // namespace zarno::input
