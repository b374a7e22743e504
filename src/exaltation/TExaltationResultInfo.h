#pragma once

#include "shared/TZarnoEnumsQmlType.h"

#include <QtGlobal>

namespace zarno::exaltation {

// The outcome of one fusion or transfer as the server reports it; all zero or false before a result is known.
struct TExaltationResultInfo
{
    using EFusionBonusEffect = zarno::qmlcomponents::TZarnoEnumsQmlType::EFusionBonusEffect;

    // A fusion, also a convergence fusion; false for a transfer.
    bool isFusion = false;
    bool isConvergence = false;
    // Only meaningful for a fusion.
    bool wasSuccessful = false;
    // The fusion object or the transfer source, with its tier before the action.
    quint16 inputObjectTypeId = 0;
    quint8 inputObjectUpgradeTier = 0;
    // The fused object or the transfer target, with its tier after the action.
    quint16 resultObjectTypeId = 0;
    quint8 resultObjectUpgradeTier = 0;
    EFusionBonusEffect fusionBonus = EFusionBonusEffect::FusionBonusEffectNone;
    // The exalted cores the no-core-cost bonus names.
    quint16 coreCount = 0;
    quint16 bonusObjectTypeId = 0;
    quint8 bonusObjectUpgradeTier = 0;
};

} // namespace zarno::exaltation
