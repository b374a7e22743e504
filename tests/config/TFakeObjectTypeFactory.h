#pragma once

#include "appearances/instances/TAppearanceInstanceFactory.h"

namespace configtest {

// An instance factory with three object types of its own: 3001 multi-use, 3002 a liquid container, 3003 with
// upgrade tiers; every other id is the factory's placeholder.
class TFakeObjectTypeFactory : public zarno::appearances::TAppearanceInstanceFactory
{
public:
    static constexpr quint16 MultiUseId = 3001;
    static constexpr quint16 LiquidContainerId = 3002;
    static constexpr quint16 UpgradeableId = 3003;

    TFakeObjectTypeFactory();
    const zarno::appearances::TAppearanceType& appearanceType(
        zarno::appearances::EAppearanceKind Kind, quint16 TypeId) const override;

private:
    zarno::appearances::TAppearanceType m_MultiUse;
    zarno::appearances::TAppearanceType m_Liquid;
    zarno::appearances::TAppearanceType m_Upgradeable;
};

} // namespace configtest
