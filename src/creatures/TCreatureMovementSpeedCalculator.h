#pragma once

#include <cstdint>

namespace zarno::creatures {

// The world's movement parameters, sent with the login: the three constants of the step-speed formula and the
// server's beat, to which step durations are rounded.
class TCreatureMovementSpeedCalculator
{
public:
    TCreatureMovementSpeedCalculator();
    virtual ~TCreatureMovementSpeedCalculator();

    virtual void setSpeedConstants(double A, double B, double C);
    virtual void setStepGranularity(uint16_t Milliseconds);
    virtual double getSpeedConstantA() const;
    virtual double getSpeedConstantB() const;
    virtual double getSpeedConstantC() const;
    virtual uint16_t getStepGranularity() const;

private:
    double m_SpeedConstantA = 0.0;
    double m_SpeedConstantB = 0.0;
    double m_SpeedConstantC = 0.0;
    // 1, not 0, so that rounding to the beat never divides by zero before the login.
    uint16_t m_StepGranularity = 1;
};

} // namespace zarno::creatures
