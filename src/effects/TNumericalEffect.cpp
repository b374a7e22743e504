/*
 * Models a number shown over a field for a limited time. A tween built at construction answers for
 * start, progress and end, while the value can still grow by merging with a later number of the
 * same colour and field. Both durations are shared by all numbers.
 */
#include "effects/TNumericalEffect.h"

#include "animation/TDurationTween.h"

namespace zarno::effects {

namespace {

// Read once per number, at construction, so a change affects only numbers made afterwards.
qint64 NumericalEffectDisplayDuration = 1000;
// Read at each merge test, so a change also applies to numbers already on display.
qint64 NumericalEffectMergeDuration = 100;

} // namespace

void TNumericalEffect::setDisplayDuration(qint64 Milliseconds)
{
    NumericalEffectDisplayDuration = Milliseconds;
}

void TNumericalEffect::setMergeDuration(qint64 Milliseconds)
{
    NumericalEffectMergeDuration = Milliseconds;
}

qint64 TNumericalEffect::displayDuration()
{
    return NumericalEffectDisplayDuration;
}

qint64 TNumericalEffect::mergeDuration()
{
    return NumericalEffectMergeDuration;
}

TNumericalEffect::TNumericalEffect(
    const zarno::worldmap::TWorldMapCoordinate& Coordinate, qint64 Value, const QColor& Color, qint64 StartTime)
    : m_Coordinate(Coordinate)
    , m_Value(Value)
    , m_Color(Color)
    , m_pTiming(std::make_shared<zarno::animation::TDurationTween>(StartTime, StartTime + NumericalEffectDisplayDuration))
{
}

TNumericalEffect::~TNumericalEffect() = default;

zarno::worldmap::TWorldMapCoordinate TNumericalEffect::getCoordinate() const
{
    return m_Coordinate;
}

QColor TNumericalEffect::getColor() const
{
    return m_Color;
}

qint64 TNumericalEffect::getValue() const
{
    return m_Value;
}

qint64 TNumericalEffect::getStartTime() const
{
    return m_pTiming->getStartTime();
}

bool TNumericalEffect::update(qint64 Now)
{
    return m_pTiming->update(Now);
}

bool TNumericalEffect::isFinished() const
{
    return m_pTiming->isFinished();
}

double TNumericalEffect::getProgress() const
{
    return m_pTiming->getProgress();
}

bool TNumericalEffect::mergeWith(const TNumericalEffect& Other)
{
    if (!canMergeWith(Other))
        return false;
    // Only the value grows; the timing stays, so merging does not prolong the display.
    m_Value += Other.m_Value;
    return true;
}

bool TNumericalEffect::canMergeWith(const TNumericalEffect& Other) const
{
    // The limit is exclusive: with 100 ms and a start at 5000, a number started at 5099 merges and
    // one at 5100 does not.
    return m_Color == Other.m_Color && m_Coordinate == Other.m_Coordinate
           && Other.getStartTime() < getStartTime() + NumericalEffectMergeDuration;
}

} // namespace zarno::effects
