#pragma once

#include <QtGlobal>

namespace zarno::appearances {

// When an instance's animation started, on the clock that its updates receive.
class TAnimationInfo
{
public:
    qint64 startTimestamp = 0;
};

} // namespace zarno::appearances
