#include "player/TCooldownInterval.h"

namespace zarno::game {

TCooldownInterval& TCooldownInterval::merge(const TCooldownInterval& Other)
{
    if (remaining == 0) {
        *this = Other;
        return *this;
    }
    if (Other.remaining == 0) {
        return *this;
    }
    const qint64 Start = end - duration;
    const qint64 OtherStart = Other.end - Other.duration;
    if (Start > Other.end) {
        return *this; // the other ended before this one began
    }
    if (OtherStart > end) {
        *this = Other; // this one ended before the other began
        return *this;
    }
    if (OtherStart >= Start && Other.end <= end) {
        return *this; // the other lies within this one
    }
    if (Start >= OtherStart && end <= Other.end) {
        *this = Other;
        return *this;
    }
    // Partial overlap: the later end gives remaining time and end, the earlier start the duration.
    if (end < Other.end) {
        remaining = Other.remaining;
        end = Other.end;
        duration = Start < OtherStart ? end - Start : Other.duration;
    } else if (OtherStart <= Start) {
        duration = end - OtherStart;
    }
    return *this;
}

bool TCooldownInterval::operator==(const TCooldownInterval& Other) const
{
    return remaining == Other.remaining && duration == Other.duration && end == Other.end;
}

} // namespace zarno::game
