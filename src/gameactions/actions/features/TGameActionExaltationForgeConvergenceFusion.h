/*
 * Carries an object type, its tier and the resource type under id 289; unlike the plain fusion
 * (288) it has no choices for success chance or tier loss.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Fuse with convergence in the exaltation forge.
class TGameActionExaltationForgeConvergenceFusion : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 289;

    TGameActionExaltationForgeConvergenceFusion(quint16 TypeId, quint8 UpgradeTier, quint16 ResourceTypeId)
        : gameactions::TGameActionSimple(Type)
        , m_TypeId(TypeId)
        , m_UpgradeTier(UpgradeTier)
        , m_ResourceTypeId(ResourceTypeId)
    {
    }

    quint16 typeId() const { return m_TypeId; }
    quint8 upgradeTier() const { return m_UpgradeTier; }
    quint16 resourceTypeId() const { return m_ResourceTypeId; }

private:
    // Being const, the three values are fixed at construction, and one such action cannot be
    // assigned to another.
    const quint16 m_TypeId;
    const quint8 m_UpgradeTier;
    const quint16 m_ResourceTypeId;
};

} // namespace zarno::input
