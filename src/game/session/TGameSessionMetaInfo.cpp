/*
 * Gives a new description a default movement configuration of its own, so that its creator need
 * only change values that differ.
 */
#include "game/session/TGameSessionMetaInfo.h"

#include "player/TPlayerMovementIntentHandlerConfiguration.h"
#include "protocol/TProtocolMessageQueueConfiguration.h"

namespace zarno::game {

TGameSessionMetaInfo::TGameSessionMetaInfo()
    : pPlayerMovementConfiguration(std::make_shared<TPlayerMovementIntentHandlerConfiguration>())
{
}

TGameSessionMetaInfo::~TGameSessionMetaInfo() = default;

} // namespace zarno::game
