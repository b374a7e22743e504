#pragma once

#include "appearances/instances/TEffectInstance.h"

#include <memory>

namespace zarno::animation {
class TWorldMapLinearMovementTween;
}

namespace zarno::appearances {

// A missile flying from one field to another; its sprite shows the direction of flight.
class TMissileEffectInstance : public TEffectInstance
{
public:
    TMissileEffectInstance(const TAppearanceType& Type, const zarno::worldmap::TWorldMapCoordinate& Start,
        const quint8& StartElevation, const zarno::worldmap::TWorldMapCoordinate& Target, const quint8& TargetElevation,
        const TAnimationInfo& AnimationInfo);

    bool update(const qint64& Timestamp) override;
    zarno::worldmap::TWorldMapSubfieldCoordinate subfieldPosition() const override;
    bool isFinished() const override;

    // Milliseconds per whole square root of the flight distance in fields; set once by the client core.
    static qint64 missileFlyDelay;
    // The pattern of a flight along (Dx, Dy) in subfield units, y growing to the south.
    static TSpritePattern patternForDirection(qint64 Dx, qint64 Dy);

private:
    std::shared_ptr<zarno::animation::TWorldMapLinearMovementTween> m_pTween;
};

} // namespace zarno::appearances
