#pragma once

#include "creatures/ECreatureMoveDirection.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QtGlobal>

namespace zarno::creatures {

// One step between neighbour fields as the movement tween runs it.
class TCreatureStep
{
public:
    qint64 startTime = 0;
    qint64 endTime = 0;
    zarno::worldmap::TWorldMapCoordinate source;
    ECreatureMoveDirection moveDirection = MOVE_DIRECTION_NORTH;
    // Applied while the creature is drawn from the source field, then from the middle of the step on.
    qint32 sourceElevation = 0;
    qint32 destinationElevation = 0;
    // 1: the creature's position already is the destination; 0: the client started the step ahead of the server.
    qint32 state = 1;
};

} // namespace zarno::creatures
