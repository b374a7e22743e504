#pragma once

#include "gameactions/IGameAction.h"

namespace zarno::input::gameactions {

// An action that carries nothing but its type id, and the base of most stored-type actions:
// one class serves several ids, so handlers decide by type(), never by class.
class TGameActionSimple : public IGameAction
{
public:
    explicit TGameActionSimple(int Type)
        : m_Type(Type)
    {
    }

    int type() const override { return m_Type; }

private:
    qint32 m_Type;
};

} // namespace zarno::input::gameactions
