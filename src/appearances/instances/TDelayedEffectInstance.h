#pragma once

#include "appearances/TAppearanceType.h"
#include "appearances/instances/TEffectInstance.h"

#include <memory>

namespace zarno::appearances {

class TDummyAppearanceInstanceSpriteInfo;

// An effect that waits: invisible until its delay has passed, then shown and finished as the wrapped effect.
class TDelayedEffectInstance : public TEffectInstance
{
public:
    TDelayedEffectInstance(std::shared_ptr<TEffectInstance> pEffect, qint64 CreationTimestamp, qint64 Delay);
    ~TDelayedEffectInstance() override;

    bool update(const qint64& Timestamp) override;
    const TAppearanceType& appearanceType() const override;
    const TSpriteInfoPointer& currentSpriteInfo() const override;
    void appendSpriteDrawInfos(const zarno::worldmap::TWorldMapCoordinate& Position,
        std::vector<zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo>& DrawInfos) const override;
    zarno::worldmap::TWorldMapSubfieldCoordinate subfieldPosition() const override;
    bool isFinished() const override;
    // Until then the effect is invisible and has nothing to draw.
    bool hasStarted() const { return m_LastUpdateTimestamp > m_CreationTimestamp + m_Delay; }

private:
    std::shared_ptr<TEffectInstance> m_pEffect;
    std::unique_ptr<TAppearanceType> m_pDummyType;
    std::shared_ptr<TAppearanceInstance> m_pDummyInstance;
    qint64 m_Delay = 0;
    qint64 m_CreationTimestamp = 0;
    qint64 m_LastUpdateTimestamp = 0;
    TSpriteInfoPointer m_pDummySpriteInfo;
};

} // namespace zarno::appearances
