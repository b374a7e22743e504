#pragma once

#include "gameactions/movement/TPlayerMovementIntent.h"

namespace zarno::input {

// Stop walking; every stop is the same intent.
class TMovementIntentStop : public TPlayerMovementIntent
{
public:
    int kind() const override { return Stop; }
    bool operator==(const TPlayerMovementIntent& Other) const override { return Other.kind() == Stop; }
};

} // namespace zarno::input
