#pragma once

#include "game/session/TGameSessionMetaInfo.h"
#include "sessiondump/TSessiondumpDescription.h"

namespace zarno::game {

// A replay of a recorded session.
class TSessiondumpGameSessionMetaInfo : public TGameSessionMetaInfo
{
public:
    EKind kind() const override { return SessiondumpKind; }

    zarno::sessiondump::TSessiondumpDescription SessiondumpDescription;
    bool Final = false;
};

} // namespace zarno::game
