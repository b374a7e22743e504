#pragma once

#include "input/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Take an amount of an object type out of the stash.
class TGameActionStashRetrieve : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 268;

    TGameActionStashRetrieve(quint16 ObjectTypeId, qint32 Amount)
        : gameactions::TGameActionSimple(Type)
        , m_ObjectTypeId(ObjectTypeId)
        , m_Amount(Amount)
    {
    }

    quint16 objectTypeId() const { return m_ObjectTypeId; }
    qint32 amount() const { return m_Amount; }

private:
    quint16 m_ObjectTypeId;
    qint32 m_Amount;
};

} // namespace zarno::input
