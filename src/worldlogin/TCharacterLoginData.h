#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::authentication {

// The character the player confirmed, with the game-server endpoints and name of its world.
struct TCharacterLoginData
{
    QString CharacterName;
    QString UnprotectedAddress;
    QString ProtectedAddress;
    qint32 UnprotectedPort = 0;
    qint32 ProtectedPort = 0;
    QString WorldName;
    bool Tutorial = false;
    bool IsMale = false;
};

} // namespace zarno::authentication
