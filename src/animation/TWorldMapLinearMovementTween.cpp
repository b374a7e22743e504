#include "animation/TWorldMapLinearMovementTween.h"

namespace zarno::animation {

TWorldMapLinearMovementTween::TWorldMapLinearMovementTween(qint64 StartTimestamp, qint64 EndTimestamp,
    const zarno::worldmap::TWorldMapSubfieldCoordinate& Start, const zarno::worldmap::TWorldMapSubfieldCoordinate& End)
    : TDurationTween(StartTimestamp, EndTimestamp)
    , m_Start(Start)
    , m_Current(Start)
    , m_DeltaX(End.x - Start.x)
    , m_DeltaY(End.y - Start.y)
{
}

bool TWorldMapLinearMovementTween::update(qint64 Timestamp)
{
    const bool JustFinished = TDurationTween::update(Timestamp);
    const double Progress = getProgress();
    // The cast truncates toward zero, so a negative delta is not rounded half away from zero.
    m_Current = zarno::worldmap::TWorldMapSubfieldCoordinate(m_Start.x + static_cast<qint32>(m_DeltaX * Progress + 0.5),
        m_Start.y + static_cast<qint32>(m_DeltaY * Progress + 0.5), m_Start.z);
    return JustFinished;
}

zarno::worldmap::TWorldMapSubfieldCoordinate TWorldMapLinearMovementTween::getCurrentPoint() const
{
    return m_Current;
}

} // namespace zarno::animation
