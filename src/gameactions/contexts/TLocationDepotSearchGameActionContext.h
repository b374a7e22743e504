#pragma once

#include "gameactions/contexts/IGameActionContext.h"

#include <QtGlobal>

namespace zarno::input {

// An entry of the depot-search results; the depot and the inbox list their entries apart.
class TLocationDepotSearchGameActionContext : public IGameActionContext
{
public:
    explicit TLocationDepotSearchGameActionContext(qint32 Entry)
        : m_Entry(Entry)
    {
    }

    qint32 entry() const { return m_Entry; }

private:
    qint32 m_Entry;
};

} // namespace zarno::input
