/*
 * Carries a donor type id, a tier and a receiver type id under type number 290.
 */
#pragma once

#include "input/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Transfer a tier in the exaltation forge.
class TGameActionExaltationForgeTransfer : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 290;

    // The tier sits between the two ids. Integers convert implicitly, so mixed-up arguments still
    // compile, and an id passed as the tier keeps just its low eight bits.
    TGameActionExaltationForgeTransfer(quint16 DonorTypeId, quint8 Tier, quint16 ReceiverTypeId)
        : gameactions::TGameActionSimple(Type)
        , m_DonorTypeId(DonorTypeId)
        , m_Tier(Tier)
        , m_ReceiverTypeId(ReceiverTypeId)
    {
    }

    quint16 donorTypeId() const { return m_DonorTypeId; }
    quint8 tier() const { return m_Tier; }
    quint16 receiverTypeId() const { return m_ReceiverTypeId; }

private:
    quint16 m_DonorTypeId;
    quint8 m_Tier;
    quint16 m_ReceiverTypeId;
};

} // namespace zarno::input
