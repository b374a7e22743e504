#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Take an amount of an object type out of the stash. The source tells who asks: 0 the stash dialog, 1 the depot
// search; the amount dialog writes the chosen amount.
class TGameActionStashRetrieve : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 268;
    static constexpr qint32 FromStash = 0;
    static constexpr qint32 FromDepotSearch = 1;

    TGameActionStashRetrieve(quint16 ObjectTypeId, quint32 Amount, qint32 RetrieveSource = FromStash)
        : gameactions::TGameActionSimple(Type)
        , m_ObjectTypeId(ObjectTypeId)
        , m_Amount(Amount)
        , m_RetrieveSource(RetrieveSource)
    {
    }

    quint16 objectTypeId() const { return m_ObjectTypeId; }
    quint32 amount() const { return m_Amount; }
    void setAmount(quint32 Amount) { m_Amount = Amount; }
    qint32 retrieveSource() const { return m_RetrieveSource; }

private:
    quint16 m_ObjectTypeId;
    quint32 m_Amount;
    qint32 m_RetrieveSource;
};

} // namespace zarno::input
