#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::friends {

// One account the player blacklisted.
struct TBlacklistEntry
{
    bool isMainCharacter = false;
    quint32 accountID = 0;
    // The blacklist never names a character.
    quint32 characterID = 0;
    QString maincharName;
    // Seconds since 1970-01-01 UTC.
    quint32 blacklistDate = 0;
};

} // namespace zarno::friends
