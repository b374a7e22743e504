#pragma once

#include "worldlogin/TCharacterLoginData.h"

#include <QString>

namespace zarno::authentication {

// Everything a live session needs to log in to its game server.
struct TGameserverLoginRequestData
{
    QString EMail;
    QString Password;
    QString TwoFactorToken;
    QString EMailCode;
    bool StayLoggedIn = false;
    QString SessionKey;
    TCharacterLoginData CharacterLoginData;
    // The installed assets' version text, empty when it could not be read.
    QString AssetsVersion;
};

} // namespace zarno::authentication
