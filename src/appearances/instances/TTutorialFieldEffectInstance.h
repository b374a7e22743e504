#pragma once

#include "appearances/instances/TFieldEffectInstance.h"

namespace zarno::appearances {

// A tutorial mark on a field: it animates until it is stopped.
class TTutorialFieldEffectInstance : public TFieldEffectInstance
{
public:
    TTutorialFieldEffectInstance(const TAppearanceType& Type, const zarno::worldmap::TWorldMapCoordinate& Position,
        const quint8& Elevation, const TAnimationInfo& AnimationInfo);

    bool isFinished() const override;
    void stop() { m_Stopped = true; }
    bool isStopped() const { return m_Stopped; }

private:
    bool m_Stopped = false;
};

} // namespace zarno::appearances
