#pragma once

#include <QtGlobal>

namespace zarno::game {

// How long something is still blocked, in milliseconds of the client's clock. The block started at
// end - duration; an all-zero interval blocks nothing and is where a merge starts.
class TCooldownInterval
{
public:
    // Merges Other into this interval so that overlapping or touching blocks become one; returns this one, so
    // that the sources of a spell's block can be chained.
    TCooldownInterval& merge(const TCooldownInterval& Other);

    bool operator==(const TCooldownInterval& Other) const;

    qint64 remaining = 0;
    qint64 duration = 0;
    qint64 end = 0;
};

} // namespace zarno::game
