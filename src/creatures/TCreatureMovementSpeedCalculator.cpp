#include "creatures/TCreatureMovementSpeedCalculator.h"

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

} // namespace zarno::creatures
