#pragma once

#include "gameactions/IGameAction.h"

#include <memory>

namespace zarno::worldmap {
class TWorldMapCoordinate;
}

namespace zarno::input {

class TPlayerMovementIntent;

// Carries a movement intent through the routers to the movement handlers.
class TGameActionPlayerMovementIntent : public IGameAction
{
public:
    static constexpr int Type = 41;

    // The intent must not be empty.
    explicit TGameActionPlayerMovementIntent(std::shared_ptr<TPlayerMovementIntent> pIntent);

    int type() const override { return Type; }
    virtual int intentKind() const;

    const std::shared_ptr<TPlayerMovementIntent>& intent() const { return m_pIntent; }

private:
    std::shared_ptr<TPlayerMovementIntent> m_pIntent;
};

// The walk to a field that clicks on the world view, the minimap and the cyclopedia map ask for.
std::shared_ptr<TGameActionPlayerMovementIntent> makeMovementIntentToCoordinate(
    const zarno::worldmap::TWorldMapCoordinate& Target, qint32 WalkOntoDestination);

} // namespace zarno::input
