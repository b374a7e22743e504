#pragma once

#include "cyclopedia/characterinfo/TAccountBadge.h"
#include "friends/TAccountCharacterListEntry.h"

#include <QString>

#include <vector>

namespace zarno::friends {

// The server's answer to the last account search.
struct TAccountSearchResult
{
    // Without showAccountInfo the online and premium flags, the last login, the loyalty title and the badges stay
    // empty.
    bool isOnline = false;
    bool isPremium = false;
    bool isFriendOrInvited = false;
    bool isOnBlacklist = false;
    bool showAccountInfo = false;
    // Worked out by the account search storage from the characters.
    bool hasMainCharacter = false;
    quint32 accountID = 0;
    // Seconds since 1970-01-01 UTC.
    quint32 lastGameLogin = 0;
    QString loyaltyTitle = QLatin1String("");
    std::vector<TAccountBadge> badges;
    std::vector<TAccountCharacterListEntry> characters;
};

} // namespace zarno::friends
