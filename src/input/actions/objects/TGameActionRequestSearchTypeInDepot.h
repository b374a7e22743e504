/*
 * Carries a 16-bit object type id under type number 32; nothing else is stored, so the search
 * can't be narrowed by an amount or a tier through this action.
 */
#pragma once

#include "input/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Search the depot for an object type.
class TGameActionRequestSearchTypeInDepot : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 32;

    explicit TGameActionRequestSearchTypeInDepot(quint16 ObjectTypeId)
        : gameactions::TGameActionSimple(Type)
        , m_ObjectTypeId(ObjectTypeId)
    {
    }

    quint16 objectTypeId() const { return m_ObjectTypeId; }

private:
    quint16 m_ObjectTypeId;
};

} // namespace zarno::input
