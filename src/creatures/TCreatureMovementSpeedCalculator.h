#pragma once

#include "shared/geometry/TWorldMapExtent.h"

#include <QtGlobal>

#include <cstdint>

namespace zarno::creatures {

class TCreature;

// The world's movement parameters, sent with the login: the three constants of the step-speed formula and the
// server's beat, to which step durations are rounded.
class TCreatureMovementSpeedCalculator
{
public:
    TCreatureMovementSpeedCalculator();
    virtual ~TCreatureMovementSpeedCalculator();

    // trunc(A · ln(Speed + B) + C + 0.5); 0 when the constants give no finite value.
    virtual qint32 getMovementSpeed(quint16 Speed) const;
    virtual void setSpeedConstants(double A, double B, double C);
    virtual void setStepGranularity(uint16_t Milliseconds);
    virtual double getSpeedConstantA() const;
    virtual double getSpeedConstantB() const;
    virtual double getSpeedConstantC() const;
    virtual uint16_t getStepGranularity() const;
    // As getStepDuration, with three times the ground speed on a diagonal: the pace of the steps the player asks for.
    virtual qint64 getStepDurationWithDiagonalFactor(
        const TCreature& Creature, const zarno::worldmap::TWorldMapExtent& Step, quint16 GroundSpeed) const;
    // The duration of one step in milliseconds, rounded up to the beat. A movement speed of 0 (no constants yet)
    // gives an immediate step. Throws std::invalid_argument for an extent that is not one single step.
    virtual qint64 getStepDuration(
        const TCreature& Creature, const zarno::worldmap::TWorldMapExtent& Step, quint16 GroundSpeed) const;

private:
    qint64 stepDuration(const TCreature& Creature, const zarno::worldmap::TWorldMapExtent& Step, quint16 GroundSpeed,
        bool DiagonalFactor) const;

    double m_SpeedConstantA = 0.0;
    double m_SpeedConstantB = 0.0;
    double m_SpeedConstantC = 0.0;
    // 1, not 0, so that rounding to the beat never divides by zero before the login.
    uint16_t m_StepGranularity = 1;
};

} // namespace zarno::creatures
