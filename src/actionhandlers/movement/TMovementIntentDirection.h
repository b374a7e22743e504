/*
 * Carries a single walking direction as a movement intent, which callers can tell apart by kind
 * and compare with other intents.
 */
#pragma once

#include "creatures/ECreatureMoveDirection.h"
#include "gameactions/movement/TPlayerMovementIntent.h"

namespace zarno::input {

// Walk one field in a direction, and on while the key is held.
class TMovementIntentDirection : public TPlayerMovementIntent
{
public:
    explicit TMovementIntentDirection(zarno::creatures::ECreatureMoveDirection MoveDirection)
        : m_Direction(MoveDirection)
    {
    }

    int kind() const override { return Direction; }
    bool operator==(const TPlayerMovementIntent& Other) const override
    {
        // The cast gives null for an intent of an unrelated class, so comparing different kinds
        // yields false instead of reading a direction that is not there.
        const auto* pOther = dynamic_cast<const TMovementIntentDirection*>(&Other);
        return pOther && pOther->m_Direction == m_Direction;
    }

    zarno::creatures::ECreatureMoveDirection direction() const { return m_Direction; }

private:
    zarno::creatures::ECreatureMoveDirection m_Direction;
};

} // namespace zarno::input
