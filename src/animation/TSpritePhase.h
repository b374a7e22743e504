#pragma once

#include <QtGlobal>

namespace zarno::appearances {

// How long one animation phase lasts, in milliseconds; a duration is drawn from the range each time.
class TSpritePhase
{
public:
    qint64 minimumDuration = 0;
    qint64 maximumDuration = 0;
};

} // namespace zarno::appearances
