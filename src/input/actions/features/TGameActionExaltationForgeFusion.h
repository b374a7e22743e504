/*
 * Carries one object type id and one tier under type number 288; with a single id and a single
 * tier, a request can't name two different object types or two different tiers.
 */
#pragma once

#include "input/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Fuse two things in the exaltation forge.
class TGameActionExaltationForgeFusion : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 288;

    TGameActionExaltationForgeFusion(quint16 ObjectTypeId, quint8 Tier)
        : gameactions::TGameActionSimple(Type)
        , m_ObjectTypeId(ObjectTypeId)
        , m_Tier(Tier)
    {
    }

    quint16 objectTypeId() const { return m_ObjectTypeId; }
    quint8 tier() const { return m_Tier; }

private:
    quint16 m_ObjectTypeId;
    quint8 m_Tier;
};

} // namespace zarno::input
