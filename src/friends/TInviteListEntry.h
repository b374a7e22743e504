#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::friends {

// One friend invite, sent or received.
struct TInviteListEntry
{
    bool isMainCharacter = false;
    // The other account.
    quint32 accountID = 0;
    // Invites never name a character.
    quint32 characterID = 0;
    QString maincharName;
    QString title;
    // The character name the invite was sent with.
    QString inviterName;
    // Seconds since 1970-01-01 UTC.
    quint32 inviteDate = 0;
};

} // namespace zarno::friends
