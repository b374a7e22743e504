#pragma once

#include <QtGlobal>

namespace zarno::appearances {

enum class EAnimationLoopType : qint32 {
    INFINITE = 0,
    PINGPONG = 1,
    COUNTED = 2,
};

} // namespace zarno::appearances
