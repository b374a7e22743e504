/*
 * Turns a creature's speed and a ground speed into the duration of a step. Both public duration
 * methods go through stepDuration and differ only in the diagonal factor; it gets the creature's
 * pace from the logarithmic formula in getMovementSpeed. The constants and the beat are read at
 * each call, so setting them affects later results but not durations already returned.
 */
#include "creatures/TCreatureMovementSpeedCalculator.h"

#include "creatures/TCreature.h"
#include "shared/geometry/StepDirections.h"

#include <cmath>
#include <limits>

namespace zarno::creatures {

TCreatureMovementSpeedCalculator::TCreatureMovementSpeedCalculator() = default;

TCreatureMovementSpeedCalculator::~TCreatureMovementSpeedCalculator() = default;

void TCreatureMovementSpeedCalculator::setSpeedConstants(double A, double B, double C)
{
    m_SpeedConstantA = A;
    m_SpeedConstantB = B;
    m_SpeedConstantC = C;
}

void TCreatureMovementSpeedCalculator::setStepGranularity(uint16_t Milliseconds)
{
    m_StepGranularity = Milliseconds;
}

double TCreatureMovementSpeedCalculator::getSpeedConstantA() const
{
    return m_SpeedConstantA;
}

double TCreatureMovementSpeedCalculator::getSpeedConstantB() const
{
    return m_SpeedConstantB;
}

double TCreatureMovementSpeedCalculator::getSpeedConstantC() const
{
    return m_SpeedConstantC;
}

uint16_t TCreatureMovementSpeedCalculator::getStepGranularity() const
{
    return m_StepGranularity;
}

qint32 TCreatureMovementSpeedCalculator::getMovementSpeed(quint16 Speed) const
{
    // Adding 0.5 before the truncation rounds a positive value to the nearest integer. With all
    // constants 0, speed 100 gives 0.5 and so 0, while speed 0 gives no number and is caught
    // below.
    const double Value = m_SpeedConstantA * std::log(double(Speed) + m_SpeedConstantB) + m_SpeedConstantC + 0.5;
    // Constants that give no finite number (or none that fits) leave no speed to divide by.
    if (!std::isfinite(Value) || Value >= double(std::numeric_limits<qint32>::max())
        || Value <= double(std::numeric_limits<qint32>::min())) {
        return 0;
    }
    return static_cast<qint32>(std::trunc(Value));
}

qint64 TCreatureMovementSpeedCalculator::getStepDurationWithDiagonalFactor(
    const TCreature& Creature, const zarno::worldmap::TWorldMapExtent& Step, quint16 GroundSpeed) const
{
    return stepDuration(Creature, Step, GroundSpeed, true);
}

qint64 TCreatureMovementSpeedCalculator::getStepDuration(
    const TCreature& Creature, const zarno::worldmap::TWorldMapExtent& Step, quint16 GroundSpeed) const
{
    return stepDuration(Creature, Step, GroundSpeed, false);
}

qint64 TCreatureMovementSpeedCalculator::stepDuration(const TCreature& Creature,
    const zarno::worldmap::TWorldMapExtent& Step, quint16 GroundSpeed, bool DiagonalFactor) const
{
    // Runs before the speed check, so an extent that is not a single step throws even at speed 0.
    // Odd directions are the diagonals.
    const int Direction = zarno::worldmap::stepDirectionOf(Step);
    double Ground = GroundSpeed;
    if (DiagonalFactor && Direction % 2 == 1) {
        Ground *= 3.0;
    }
    // Used as the 16-bit value the server's formula works with.
    const quint16 MovementSpeed = static_cast<quint16>(getMovementSpeed(Creature.getSpeed()));
    // Tested after the narrowing to 16 bits, because a multiple of 65536 becomes 0 there too.
    if (MovementSpeed == 0) {
        return 0; // no speed yet: the step happens at once instead of dividing by zero
    }
    // Ground speed 150 at movement speed 220 gives 681 ms, which a beat of 50 rounds up to 700;
    // with the diagonal factor, 2045 becomes 2050.
    const double Time = std::floor(Ground * 1000.0 / double(MovementSpeed));
    const double Granularity = m_StepGranularity == 0 ? 1.0 : double(m_StepGranularity);
    return static_cast<qint64>(std::ceil(Time / Granularity) * Granularity);
}

} // namespace zarno::creatures
