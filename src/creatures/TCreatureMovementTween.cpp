/*
 * Interpolates a creature's walk from one field to the next. startStep sets the vectors and a new
 * duration tween, update advances that tween, and the getters derive their values from its
 * progress, so they reflect the last update. Field, offset and elevation switch from source to
 * destination at the same halfway point and have to be read together. The state tells whether the
 * creature's own position already is the destination (1).
 */
#include "creatures/TCreatureMovementTween.h"

#include "animation/TDurationTween.h"
#include "shared/geometry/StepDirections.h"

#include <algorithm>
#include <cmath>

namespace zarno::creatures {

namespace {

zarno::worldmap::TWorldMapExtent directionVectorOfMove(ECreatureMoveDirection Direction)
{
    // Only the eight steps have a vector; anything else stands still.
    return zarno::worldmap::stepExtentOf(int(Direction));
}

// A field has 32 subfields. The cast cuts toward zero, so 0.1 of a field gives 3 or -3.
qint32 subfieldsOf(double Fields, qint32 Axis)
{
    return static_cast<qint32>(32.0 * Fields * Axis);
}

} // namespace

// The empty tween keeps the pointer valid before the first step, as the getters use it unchecked.
TCreatureMovementTween::TCreatureMovementTween()
    : m_pTween(std::make_shared<zarno::animation::TDurationTween>(0, 0))
{
}

TCreatureMovementTween::~TCreatureMovementTween() = default;

double TCreatureMovementTween::getProgress() const
{
    return m_pTween->getProgress();
}

bool TCreatureMovementTween::stopStep()
{
    const qint64 Start = m_pTween->getStartTime();
    const qint64 End = m_pTween->getEndTime();
    // Recovers the current time from the progress: a step from 1000 to 1400 at 0.5 gives 1200.
    const qint64 Now = Start + static_cast<qint64>(std::floor(m_pTween->getProgress() * double(End - Start)));
    m_pTween = std::make_shared<zarno::animation::TDurationTween>(Now - 1, Now);
    // The one-millisecond tween is set to its end, finishing the step, or in state 0 to its start.
    return m_pTween->update(m_State != 0 ? Now : Now - 1);
}

bool TCreatureMovementTween::update(qint64 Now)
{
    return m_pTween->update(Now);
}

zarno::worldmap::TWorldMapExtent TCreatureMovementTween::getFieldExtent() const
{
    const bool PastHalfway = isPastHalfway();
    // The extent is relative to the creature's position. In state 1 that is the destination, so
    // the first half points one field back; otherwise it is the source, and the second half points
    // one field ahead.
    if (m_State == 1)
        return PastHalfway ? zarno::worldmap::TWorldMapExtent(0, 0, 0) : m_BackVector;
    return PastHalfway ? m_DirectionVector : zarno::worldmap::TWorldMapExtent(0, 0, 0);
}

zarno::worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::getOffset() const
{
    return isPastHalfway() ? getOffsetFromDestination() : getOffsetFromSource();
}

qint32 TCreatureMovementTween::getElevation() const
{
    return isPastHalfway() ? m_DestinationElevation : m_SourceElevation;
}

void TCreatureMovementTween::setState(qint32 State)
{
    m_State = State;
}

qint32 TCreatureMovementTween::getState() const
{
    return m_State;
}

void TCreatureMovementTween::startStep(const TCreatureStep& Step)
{
    m_StepLength = 1.0;
    // Must run before the fields below are overwritten, since getDestination and the back vector
    // still describe the old step here.
    if (m_State == 1 && !m_pTween->isFinished() && Step.source == getDestination()) {
        // The next step arrives before this one is drawn to its end: carry the rest over, at most half a field.
        m_PreviousBackVector = m_BackVector;
        m_pTween->update(Step.startTime);
        // With the old step at 0.75 when the new one starts, the length becomes 1.25; at 0.25 the
        // rest is capped and it becomes 1.5.
        m_StepLength = 1.0 + std::min(1.0 - m_pTween->getProgress(), 0.5);
    }
    m_Source = Step.source;
    m_SourceElevation = Step.sourceElevation;
    m_DestinationElevation = Step.destinationElevation;
    m_MoveDirection = Step.moveDirection;
    m_DirectionVector = directionVectorOfMove(Step.moveDirection);
    m_BackVector = zarno::worldmap::TWorldMapExtent(-m_DirectionVector.x, -m_DirectionVector.y, 0);
    m_pTween = std::make_shared<zarno::animation::TDurationTween>(Step.startTime, Step.endTime);
    m_State = Step.state;
}

qint64 TCreatureMovementTween::getStartTime() const
{
    return m_pTween->getStartTime();
}

qint64 TCreatureMovementTween::getEndTime() const
{
    return m_pTween->getEndTime();
}

bool TCreatureMovementTween::isFinishedAndConfirmed() const
{
    return m_pTween->isFinished() && m_State == 1;
}

bool TCreatureMovementTween::isFinished() const
{
    return m_pTween->isFinished();
}

bool TCreatureMovementTween::isPastHalfway() const
{
    // A carried-over rest delays the switch: with length 1.25 it comes at progress 0.625.
    return m_pTween->getProgress() / m_StepLength >= 0.5;
}

zarno::worldmap::TWorldMapCoordinate TCreatureMovementTween::getSource() const
{
    return m_Source;
}

zarno::worldmap::TWorldMapCoordinate TCreatureMovementTween::getDestination() const
{
    return m_Source.translated(m_DirectionVector);
}

zarno::worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::getOffsetFromDestination() const
{
    double Back = (1.0 - m_pTween->getProgress()) * m_StepLength;
    const double Overtime = getOvertime();
    qint32 X = 0;
    qint32 Y = 0;
    // While more than one field remains, the rest of the previous step is walked off first, with
    // this step held at its source. Length 1.25 at progress 0 gives 8 subfields along the previous
    // back vector plus 32 along this one.
    if (Overtime > 0.0) {
        X = subfieldsOf(Overtime, m_PreviousBackVector.x);
        Y = subfieldsOf(Overtime, m_PreviousBackVector.y);
        Back = 1.0;
    }
    return zarno::worldmap::TWorldMapSubfieldExtent(
        X + subfieldsOf(Back, m_BackVector.x), Y + subfieldsOf(Back, m_BackVector.y), 0);
}

zarno::worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::getOffsetFromSource() const
{
    // Derived from the other offset so that both differ by exactly 32 per field and the drawn
    // point does not jump at halfway: on a step with x = 1, -16 from the destination is 16 from
    // the source.
    const zarno::worldmap::TWorldMapSubfieldExtent FromDestination = getOffsetFromDestination();
    return zarno::worldmap::TWorldMapSubfieldExtent(
        m_DirectionVector.x * 32 + FromDestination.x, m_DirectionVector.y * 32 + FromDestination.y, 0);
}

double TCreatureMovementTween::getOvertime() const
{
    const double Back = (1.0 - m_pTween->getProgress()) * m_StepLength;
    return Back > 1.0 ? Back - 1.0 : 0.0;
}

} // namespace zarno::creatures
