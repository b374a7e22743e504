#pragma once

#include "game/session/TSessiondumpGameSessionMetaInfo.h"

#include <QString>
#include <QUrl>

namespace zarno::game {

// The tutorial: a replay with hints, played as a character of its own.
class TTutorialSessiondumpGameSessionMetaInfo : public TSessiondumpGameSessionMetaInfo
{
public:
    EKind kind() const override { return TutorialSessiondumpKind; }

    QString CharacterName;
    bool IsMale = false;
    QUrl TutorialProgressUrl;
    // Names this run of the client to the progress service; never a credential of the account.
    QString ClientSessionId;
    // The hints document must arrive within this time, or the tutorial plays without hints.
    int HintsDownloadTimeoutMilliseconds = 10000;
};

} // namespace zarno::game
