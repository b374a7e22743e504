/*
 * Names the groups under which an appearance type keeps its sprites.
 */
#pragma once

#include <QtGlobal>

namespace zarno::appearances {

enum class EFrameGroup : qint32 {
    OBJECT_INITIAL = 0,
    OUTFIT_IDLE = 1,
    OUTFIT_MOVING = 2,
    UNKNOWN = 3,
};

} // namespace zarno::appearances
