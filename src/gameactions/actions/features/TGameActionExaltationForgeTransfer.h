/*
 * Carries a source type with its tier and a target type under id 290. A flag marks convergence, so
 * one id serves both kinds of transfer, whereas fusion has two ids (288 and 289).
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Move the tier of a source object onto a target object in the exaltation forge.
class TGameActionExaltationForgeTransfer : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 290;

    // Both type ids are quint16, so the compiler does not notice when source and target are
    // swapped; keep the order.
    TGameActionExaltationForgeTransfer(
        quint16 SourceTypeId, quint8 SourceUpgradeTier, quint16 TargetTypeId, bool Convergence)
        : gameactions::TGameActionSimple(Type)
        , m_SourceTypeId(SourceTypeId)
        , m_SourceUpgradeTier(SourceUpgradeTier)
        , m_TargetTypeId(TargetTypeId)
        , m_Convergence(Convergence)
    {
    }

    quint16 sourceTypeId() const { return m_SourceTypeId; }
    quint8 sourceUpgradeTier() const { return m_SourceUpgradeTier; }
    quint16 targetTypeId() const { return m_TargetTypeId; }
    bool convergence() const { return m_Convergence; }

private:
    const quint16 m_SourceTypeId;
    const quint8 m_SourceUpgradeTier;
    const quint16 m_TargetTypeId;
    const bool m_Convergence;
};

} // namespace zarno::input
