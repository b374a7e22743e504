#pragma once

#include <QString>

namespace zarno::authentication {

// The account's credentials and session key, kept by the login for the whole run. Never logged.
struct TLoginCredentials
{
    QString EMail;
    QString Password;
    QString TwoFactorToken;
    QString EMailCode;
    bool StayLoggedIn = false;
    QString SessionKey;
};

} // namespace zarno::authentication
