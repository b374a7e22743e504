#pragma once

#include <QtGlobal>

namespace zarno::game {

// A running cooldown as an action button draws it: what was left at a time stamp, and whether it runs.
class TCooldownProgress
{
public:
    qint64 remainingAt(qint64 Now) const;
    // Between 0 and 1; 0 when the cooldown has no duration.
    double fractionRemainingAt(qint64 Now) const;

    bool operator==(const TCooldownProgress& Other) const;
    bool operator!=(const TCooldownProgress& Other) const { return !(*this == Other); }

    qint64 remaining = 0;
    qint64 duration = 0;
    qint64 stamp = 0;
    // When false the remaining time stands still.
    bool running = false;
};

} // namespace zarno::game
