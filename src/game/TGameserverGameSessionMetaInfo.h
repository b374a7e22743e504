#pragma once

#include "authentication/TGameserverLoginRequestData.h"
#include "game/TGameSessionMetaInfo.h"

namespace zarno::game {

// A live session on a game server.
class TGameserverGameSessionMetaInfo : public TGameSessionMetaInfo
{
public:
    EKind kind() const override { return GameserverKind; }

    zarno::authentication::TGameserverLoginRequestData LoginRequestData;
};

} // namespace zarno::game
