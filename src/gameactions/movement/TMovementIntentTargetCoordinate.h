#pragma once

#include "gameactions/movement/TPlayerMovementIntent.h"
#include "shared/geometry/TWorldMapCoordinate.h"

namespace zarno::input {

// Walk on his own to a field. Without walkOntoDestination the route stops beside a target that cannot be
// walked on (a click on the minimap); with it the last step goes onto the target anyway (a click on the world
// view, which may aim at a door or a stair).
class TMovementIntentTargetCoordinate : public TPlayerMovementIntent
{
public:
    TMovementIntentTargetCoordinate(const zarno::worldmap::TWorldMapCoordinate& Target, bool WalkOntoDestination)
        : m_Target(Target)
        , m_WalkOntoDestination(WalkOntoDestination)
    {
    }

    int kind() const override { return TargetCoordinate; }
    bool operator==(const TPlayerMovementIntent& Other) const override
    {
        const auto* pOther = dynamic_cast<const TMovementIntentTargetCoordinate*>(&Other);
        return pOther && pOther->m_Target == m_Target && pOther->m_WalkOntoDestination == m_WalkOntoDestination;
    }

    const zarno::worldmap::TWorldMapCoordinate& target() const { return m_Target; }
    bool walkOntoDestination() const { return m_WalkOntoDestination; }

private:
    zarno::worldmap::TWorldMapCoordinate m_Target;
    bool m_WalkOntoDestination;
};

} // namespace zarno::input
