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
    QString SessionKey;
};

} // namespace zarno::game
