#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Search the depot for an object type, of one upgrade tier when it has one.
class TGameActionRequestSearchTypeInDepot : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 32;

    explicit TGameActionRequestSearchTypeInDepot(quint16 ObjectTypeId, bool HasTier = false, quint8 Tier = 0)
        : gameactions::TGameActionSimple(Type)
        , m_ObjectTypeId(ObjectTypeId)
        , m_HasTier(HasTier)
        , m_Tier(Tier)
    {
    }

    quint16 objectTypeId() const { return m_ObjectTypeId; }
    bool hasTier() const { return m_HasTier; }
    quint8 tier() const { return m_Tier; }

private:
    quint16 m_ObjectTypeId;
    bool m_HasTier;
    quint8 m_Tier;
};

} // namespace zarno::input
