#include "gameactions/actions/player/TGameActionPlayerMovementIntent.h"

#include "gameactions/movement/TMovementIntentTargetCoordinate.h"

namespace zarno::input {

TGameActionPlayerMovementIntent::TGameActionPlayerMovementIntent(std::shared_ptr<TPlayerMovementIntent> pIntent)
    : m_pIntent(std::move(pIntent))
{
}

int TGameActionPlayerMovementIntent::intentKind() const
{
    // Producers always hand in an intent; an empty one answers no kind rather than crash a handler.
    return m_pIntent ? m_pIntent->kind() : -1;
}

std::shared_ptr<TGameActionPlayerMovementIntent> makeMovementIntentToCoordinate(
    const zarno::worldmap::TWorldMapCoordinate& Target, qint32 WalkOntoDestination)
{
    return std::make_shared<TGameActionPlayerMovementIntent>(
        std::make_shared<TMovementIntentTargetCoordinate>(Target, WalkOntoDestination != 0));
}

} // namespace zarno::input
