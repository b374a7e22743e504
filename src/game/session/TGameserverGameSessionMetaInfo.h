#pragma once

#include "worldlogin/TGameserverLoginRequestData.h"
#include "game/session/TGameSessionMetaInfo.h"
#include "shared/crypto/TRsaHelper.h"

#include <QString>

namespace zarno::game {

// A live session on a game server.
class TGameserverGameSessionMetaInfo : public TGameSessionMetaInfo
{
public:
    EKind kind() const override { return GameserverKind; }

    // The game server's public modulus as 256 hexadecimal digits; the client core copies it from config.ini.
    QString GameServerRsaModulusHex = QString::fromLatin1(::shared::TRsaHelper::DefaultGameServerModulusHex);
    zarno::authentication::TGameserverLoginRequestData LoginRequestData;
};

} // namespace zarno::game
