#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Fuse an object with a resource object in the exaltation forge, optionally paying for a better success chance
// and a smaller tier loss.
class TGameActionExaltationForgeFusion : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 288;

    TGameActionExaltationForgeFusion(quint16 TypeId, quint8 UpgradeTier, quint16 ResourceTypeId,
        bool SuccessChanceIncreased, bool TierLossImproved)
        : gameactions::TGameActionSimple(Type)
        , m_TypeId(TypeId)
        , m_UpgradeTier(UpgradeTier)
        , m_ResourceTypeId(ResourceTypeId)
        , m_SuccessChanceIncreased(SuccessChanceIncreased)
        , m_TierLossImproved(TierLossImproved)
    {
    }

    quint16 typeId() const { return m_TypeId; }
    quint8 upgradeTier() const { return m_UpgradeTier; }
    quint16 resourceTypeId() const { return m_ResourceTypeId; }
    bool successChanceIncreased() const { return m_SuccessChanceIncreased; }
    bool tierLossImproved() const { return m_TierLossImproved; }

private:
    const quint16 m_TypeId;
    const quint8 m_UpgradeTier;
    const quint16 m_ResourceTypeId;
    const bool m_SuccessChanceIncreased;
    const bool m_TierLossImproved;
};

} // namespace zarno::input
