#pragma once

#include "animation/TDurationTween.h"
#include "shared/geometry/TWorldMapSubfieldCoordinate.h"

namespace zarno::animation {

// A straight movement in subfield units between two time stamps; z stays that of the start.
class TWorldMapLinearMovementTween : public TDurationTween
{
public:
    TWorldMapLinearMovementTween(qint64 StartTimestamp, qint64 EndTimestamp,
        const zarno::worldmap::TWorldMapSubfieldCoordinate& Start, const zarno::worldmap::TWorldMapSubfieldCoordinate& End);

    bool update(qint64 Timestamp) override;
    virtual zarno::worldmap::TWorldMapSubfieldCoordinate getCurrentPoint() const;

private:
    zarno::worldmap::TWorldMapSubfieldCoordinate m_Start;
    zarno::worldmap::TWorldMapSubfieldCoordinate m_Current;
    qint32 m_DeltaX = 0;
    qint32 m_DeltaY = 0;
};

} // namespace zarno::animation
