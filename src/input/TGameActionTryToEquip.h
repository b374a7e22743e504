/*
 * Carries a 16-bit object type id, fixed at construction, next to the type number 8 that the
 * constructor hands to the base action.
 */
#pragma once

#include "input/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Equip a thing of an object type.
class TGameActionTryToEquip : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 8;

    explicit TGameActionTryToEquip(quint16 ObjectTypeId)
        : gameactions::TGameActionSimple(Type)
        , m_ObjectTypeId(ObjectTypeId)
    {
    }

    quint16 objectTypeId() const { return m_ObjectTypeId; }

private:
    quint16 m_ObjectTypeId;
};

} // namespace zarno::input
