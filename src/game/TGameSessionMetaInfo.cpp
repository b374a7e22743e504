/*
 * Gives each session description a player movement configuration of its own, so
 * pPlayerMovementConfiguration is set from the start.
 */
#include "game/TGameSessionMetaInfo.h"

#include "game/TPlayerMovementIntentHandlerConfiguration.h"
#include "protocol/TProtocolMessageQueueConfiguration.h"

namespace zarno::game {

TGameSessionMetaInfo::TGameSessionMetaInfo()
    : pPlayerMovementConfiguration(std::make_shared<TPlayerMovementIntentHandlerConfiguration>())
{
}

TGameSessionMetaInfo::~TGameSessionMetaInfo() = default;

} // namespace zarno::game
