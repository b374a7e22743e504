/*
 * Moves an effect in a straight line between two fields and picks its sprite by the direction of
 * flight. The constructor fixes the path, the duration and the pattern; afterwards update advances
 * the tween, which supplies the position and decides when the flight is over.
 */
#include "appearances/instances/TMissileEffectInstance.h"

#include "animation/TWorldMapLinearMovementTween.h"

#include <cmath>

namespace zarno::appearances {

qint64 TMissileEffectInstance::missileFlyDelay = 150;

TMissileEffectInstance::TMissileEffectInstance(const TAppearanceType& Type,
    const zarno::worldmap::TWorldMapCoordinate& Start, const quint8& StartElevation,
    const zarno::worldmap::TWorldMapCoordinate& Target, const quint8& TargetElevation,
    const TAnimationInfo& AnimationInfo)
    : TEffectInstance(Type, Start, AnimationInfo)
{
    // A field is 32 subfield units wide, and elevation shifts the point up and to the left.
    const zarno::worldmap::TWorldMapSubfieldCoordinate From(
        Start.x * 32 - StartElevation, Start.y * 32 - StartElevation, Start.z);
    // The end point takes the floor of the start, so the flight stays on one floor.
    const zarno::worldmap::TWorldMapSubfieldCoordinate To(
        Target.x * 32 - TargetElevation, Target.y * 32 - TargetElevation, Start.z);
    const double Dx = double(Target.x) - double(Start.x);
    const double Dy = double(Target.y) - double(Start.y);
    // Fields 3 and 4 apart give distance 5, root 2.23, floored to 2, so 300 ms at a delay of 150.
    // Equal fields give 0. The delay is read here, so changing it later leaves missiles in flight
    // alone.
    const auto Duration = static_cast<qint64>(std::floor(std::sqrt(std::sqrt(Dx * Dx + Dy * Dy)))) * missileFlyDelay;
    m_pTween = std::make_shared<zarno::animation::TWorldMapLinearMovementTween>(
        AnimationInfo.startTimestamp, AnimationInfo.startTimestamp + Duration, From, To);
    setPattern(patternForDirection(qint64(To.x) - From.x, qint64(To.y) - From.y));
}

TSpritePattern TMissileEffectInstance::patternForDirection(qint64 Dx, qint64 Dy)
{
    // Dy is negated because y grows to the south while angles grow towards the north: (32, -32)
    // gives 45 degrees and code 2.
    const double Angle = std::atan2(-double(Dy), double(Dx)) * 180.0 / M_PI;
    quint32 Code = 1;
    if (Angle >= 112.5 && Angle <= 157.5) {
        Code = 0;
    } else if (Angle >= 67.5 && Angle < 112.5) {
        Code = 1;
    } else if (Angle >= 22.5 && Angle < 67.5) {
        Code = 2;
    } else if (Angle > 157.5 || Angle <= -157.5) {
        Code = 3;
    } else if (Angle >= -22.5 && Angle < 22.5) {
        Code = 5;
    } else if (Angle > -157.5 && Angle <= -112.5) {
        Code = 6;
    } else if (Angle > -112.5 && Angle <= -67.5) {
        Code = 7;
    } else if (Angle > -67.5 && Angle < -22.5) {
        Code = 8;
    }
    // The code counts through a 3 by 3 grid row by row: 5 becomes column 2, row 1. Code 4, the
    // centre, is not assigned by any branch.
    return TSpritePattern{Code % 3, Code / 3, 0};
}

bool TMissileEffectInstance::update(const qint64& Timestamp)
{
    TEffectInstance::update(Timestamp);
    m_pTween->update(Timestamp);
    // Reports a change even when the sprite stays the same, because the position moves between
    // updates.
    return true;
}

zarno::worldmap::TWorldMapSubfieldCoordinate TMissileEffectInstance::subfieldPosition() const
{
    return m_pTween->getCurrentPoint();
}

bool TMissileEffectInstance::isFinished() const
{
    return m_pTween->isFinished();
}

} // namespace zarno::appearances
