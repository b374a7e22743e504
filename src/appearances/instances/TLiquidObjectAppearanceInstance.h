#pragma once

#include "appearances/ELiquidType.h"
#include "appearances/instances/TObjectAppearanceInstance.h"

namespace zarno::appearances {

// A pool or a vessel; the liquid picks the colour column and row.
class TLiquidObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TLiquidObjectAppearanceInstance(
        const TAppearanceType& Type, const ELiquidType& LiquidType, const TAnimationInfo& AnimationInfo);

    ELiquidType liquidType() const { return static_cast<ELiquidType>(m_LiquidType); }

private:
    quint8 m_LiquidType = 0;
};

} // namespace zarno::appearances
