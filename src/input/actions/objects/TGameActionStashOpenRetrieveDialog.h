#pragma once

#include "input/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Ask for the amount to take out of the stash.
class TGameActionStashOpenRetrieveDialog : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 269;

    explicit TGameActionStashOpenRetrieveDialog(quint16 ObjectTypeId)
        : gameactions::TGameActionSimple(Type)
        , m_ObjectTypeId(ObjectTypeId)
    {
    }

    quint16 objectTypeId() const { return m_ObjectTypeId; }

private:
    quint16 m_ObjectTypeId;
};

} // namespace zarno::input
