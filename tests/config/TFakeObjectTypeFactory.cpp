/*
 * Serves three fixed object types by id and leaves other ids to the base factory, which gets a
 * default-made appearances manager, so tests can rely on known flags.
 */
#include "TFakeObjectTypeFactory.h"

#include "appearances/TAppearancesManager.h"

namespace configtest {

TFakeObjectTypeFactory::TFakeObjectTypeFactory()
    : TAppearanceInstanceFactory(std::make_shared<zarno::appearances::TAppearancesManager>())
{
    m_MultiUse.id = MultiUseId;
    m_MultiUse.multiUse = true;
    m_Liquid.id = LiquidContainerId;
    m_Liquid.liquidContainer = true;
    m_Upgradeable.id = UpgradeableId;
    m_Upgradeable.hasUpgradeClassification = true;
    m_Upgradeable.upgradeClassification = 2;
    // Instances are drawn from their frame groups, so the types need them.
    m_MultiUse = m_MultiUse.completeFrameGroups();
    // The completed copy replaces the member, so the flags have to be set beforehand.
    m_Liquid = m_Liquid.completeFrameGroups();
    m_Upgradeable = m_Upgradeable.completeFrameGroups();
}

const zarno::appearances::TAppearanceType& TFakeObjectTypeFactory::appearanceType(
    zarno::appearances::EAppearanceKind Kind, quint16 TypeId) const
{
    // Kind plays no part for the three own ids; it matters only when the base class is asked.
    switch (TypeId) {
    case MultiUseId:
        return m_MultiUse;
    case LiquidContainerId:
        return m_Liquid;
    case UpgradeableId:
        return m_Upgradeable;
    default:
        return TAppearanceInstanceFactory::appearanceType(Kind, TypeId);
    }
}

} // namespace configtest
