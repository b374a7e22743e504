/*
 * Collects a podium setup in one record under type 296. Three values identify the podium object
 * and four say what it shows. The constructor stores them unchecked, and there are no setters, so
 * a different setup needs a new action.
 */
#pragma once

#include "gameactions/IGameAction.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QtGlobal>

namespace zarno::input {

// What a creature podium shows: the chosen creature race, where the podium stands, the look direction and whether
// the podium object and the creature's look are shown.
class TGameActionSetCreaturePodiumConfiguration : public IGameAction
{
public:
    static constexpr int Type = 296;

    // Neighbouring numbers and bools convert into each other silently, so a wrong argument order
    // still compiles.
    TGameActionSetCreaturePodiumConfiguration(quint32 RaceId, const zarno::worldmap::TWorldMapCoordinate& PodiumCoordinate,
        quint8 PodiumStackPosition, quint16 PodiumObjectTypeId, quint8 LookDirection, bool ShowSocket, bool ShowOutfit)
        : m_RaceId(RaceId)
        , m_PodiumCoordinate(PodiumCoordinate)
        , m_PodiumStackPosition(PodiumStackPosition)
        , m_PodiumObjectTypeId(PodiumObjectTypeId)
        , m_LookDirection(LookDirection)
        , m_ShowSocket(ShowSocket)
        , m_ShowOutfit(ShowOutfit)
    {
    }

    int type() const override { return Type; }
    quint32 raceId() const { return m_RaceId; }
    const zarno::worldmap::TWorldMapCoordinate& podiumCoordinate() const { return m_PodiumCoordinate; }
    quint8 podiumStackPosition() const { return m_PodiumStackPosition; }
    quint16 podiumObjectTypeId() const { return m_PodiumObjectTypeId; }
    quint8 lookDirection() const { return m_LookDirection; }
    bool showSocket() const { return m_ShowSocket; }
    bool showOutfit() const { return m_ShowOutfit; }

private:
    // 32 bits wide, while TGameActionSelectPreyMonsterFromBestiary holds its race id in 16;
    // passing an id above 65535 through that width would change it.
    quint32 m_RaceId;
    zarno::worldmap::TWorldMapCoordinate m_PodiumCoordinate;
    quint8 m_PodiumStackPosition;
    quint16 m_PodiumObjectTypeId;
    quint8 m_LookDirection;
    // Concerns the podium object, while m_ShowOutfit concerns the creature; neither flag affects
    // the other.
    bool m_ShowSocket;
    bool m_ShowOutfit;
};

} // namespace zarno::input
