#pragma once

#include "shared/TMilliseconds.h"

#include <QtGlobal>

#include <memory>

namespace zarno::protocol {
struct TProtocolMessageQueueConfiguration;
}

namespace zarno::game {

struct TPlayerMovementIntentHandlerConfiguration;

// The description of a queued game session; its kind tells which session plays it.
class TGameSessionMetaInfo
{
public:
    enum EKind : qint32 {
        GameserverKind = 0,
        SessiondumpKind = 1,
        TutorialSessiondumpKind = 2,
    };

    TGameSessionMetaInfo();
    virtual ~TGameSessionMetaInfo();

    virtual EKind kind() const = 0;

    // Empty in a new description: its creator sets one.
    std::shared_ptr<zarno::protocol::TProtocolMessageQueueConfiguration> pProtocolMessageQueueConfiguration;
    qint32 MaximumNumberOfEffects = 0;
    ::shared::TMilliseconds AmbientLightChangeDuration = 0;
    qint32 MaximumChatBacklogLength = 0;
    std::shared_ptr<TPlayerMovementIntentHandlerConfiguration> pPlayerMovementConfiguration;
};

} // namespace zarno::game
