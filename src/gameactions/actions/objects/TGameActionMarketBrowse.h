/*
 * Carries an object type under type 271, with an optional tier split into a flag and a value.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Show an object type in the market.
class TGameActionMarketBrowse : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 271;

    // The flag is not derived from the tier: the arguments (id, 0, 3) store tier 3 beside a flag
    // of 0.
    TGameActionMarketBrowse(quint16 ObjectTypeId, quint8 HasTier = 0, quint8 Tier = 0)
        : gameactions::TGameActionSimple(Type)
        , m_ObjectTypeId(ObjectTypeId)
        , m_HasTier(HasTier)
        , m_Tier(Tier)
    {
    }

    quint16 objectTypeId() const { return m_ObjectTypeId; }
    quint8 hasTier() const { return m_HasTier; }
    quint8 tier() const { return m_Tier; }

private:
    quint16 m_ObjectTypeId;
    quint8 m_HasTier;
    quint8 m_Tier;
};

} // namespace zarno::input
