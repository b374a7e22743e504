#include "animation/TWorldMapLinearMovementTween.h"

namespace zarno::animation {

TWorldMapLinearMovementTween::TWorldMapLinearMovementTween(qint64 StartTimestamp, qint64 EndTimestamp,
    const zarno::worldmap::TWorldMapSubfieldCoordinate& Start, const zarno::worldmap::TWorldMapSubfieldCoordinate& End)
    : TDurationTween(StartTimestamp, EndTimestamp)
    , m_Start(Start)
    , m_End(End)
    , m_Current(Start)
{
}

bool TWorldMapLinearMovementTween::update(qint64 Timestamp)
{
    const bool Running = TDurationTween::update(Timestamp);
    const double Progress = progress();
    m_Current = zarno::worldmap::TWorldMapSubfieldCoordinate(
        m_Start.x + static_cast<qint32>((m_End.x - m_Start.x) * Progress + 0.5),
        m_Start.y + static_cast<qint32>((m_End.y - m_Start.y) * Progress + 0.5), m_Start.z);
    return Running;
}

} // namespace zarno::animation
