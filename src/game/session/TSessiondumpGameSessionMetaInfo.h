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
    // A recording beyond either limit is a loading error.
    qint64 MaximumSessiondumpBytes = 1024LL * 1024 * 1024;
    quint32 MaximumSessiondumpPacketLength = 64u * 1024u * 1024u;
};

} // namespace zarno::game
