#pragma once

#include "creatures/TCreatureStep.h"
#include "shared/geometry/TWorldMapExtent.h"
#include "shared/geometry/TWorldMapSubfieldExtent.h"

#include <memory>

namespace zarno::animation {
class TDurationTween;
}

namespace zarno::creatures {

// The walking interpolation of one creature: which field it is drawn from and its pixel offset during a step,
// with the part of an unfinished step carried into the next one when steps follow faster than they are drawn.
class TCreatureMovementTween
{
public:
    TCreatureMovementTween();

    // Ends the step where it is drawn (state 1) or back at its start (state 0).
    virtual bool stopStep();
    virtual ~TCreatureMovementTween();
    virtual bool update(qint64 Now);
    virtual zarno::worldmap::TWorldMapExtent getFieldExtent() const;
    virtual zarno::worldmap::TWorldMapSubfieldExtent getOffset() const;
    virtual qint32 getElevation() const;
    virtual void setState(qint32 State);
    virtual qint32 getState() const;
    virtual void startStep(const TCreatureStep& Step);
    virtual qint64 getStartTime() const;
    virtual qint64 getEndTime() const;
    virtual bool isFinishedAndConfirmed() const;
    virtual bool isFinished() const;
    virtual bool isPastHalfway() const;
    virtual zarno::worldmap::TWorldMapCoordinate getSource() const;
    virtual zarno::worldmap::TWorldMapCoordinate getDestination() const;
    virtual zarno::worldmap::TWorldMapSubfieldExtent getOffsetFromDestination() const;
    virtual zarno::worldmap::TWorldMapSubfieldExtent getOffsetFromSource() const;
    virtual double getOvertime() const;

    double getStepLength() const { return m_StepLength; }
    ECreatureMoveDirection getMoveDirection() const { return m_MoveDirection; }
    double getProgress() const;

private:
    std::shared_ptr<zarno::animation::TDurationTween> m_pTween;
    zarno::worldmap::TWorldMapCoordinate m_Source;
    qint32 m_SourceElevation = 0;
    qint32 m_DestinationElevation = 0;
    zarno::worldmap::TWorldMapExtent m_DirectionVector;
    zarno::worldmap::TWorldMapExtent m_BackVector;
    zarno::worldmap::TWorldMapExtent m_PreviousBackVector;
    double m_StepLength = 1.0;
    ECreatureMoveDirection m_MoveDirection = MOVE_DIRECTION_NORTH;
    qint32 m_State = 1;
};

} // namespace zarno::creatures
