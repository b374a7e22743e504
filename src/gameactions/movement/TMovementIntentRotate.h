/*
 * An immutable value that carries one turn direction and equals another intent only if that is a
 * rotation the same way.
 */
#pragma once

#include "gameactions/movement/TPlayerMovementIntent.h"

#include <QtGlobal>

namespace zarno::input {

// Turn on the spot: north (0), east (1), south (2), west (3).
class TMovementIntentRotate : public TPlayerMovementIntent
{
public:
    explicit TMovementIntentRotate(quint8 TurnDirection)
        : m_Direction(TurnDirection)
    {
    }

    int kind() const override { return Rotate; }
    bool operator==(const TPlayerMovementIntent& Other) const override
    {
        // The pointer form of dynamic_cast gives null for another kind of intent, so a mixed
        // comparison is false and does not throw.
        const auto* pOther = dynamic_cast<const TMovementIntentRotate*>(&Other);
        return pOther && pOther->m_Direction == m_Direction;
    }

    quint8 direction() const { return m_Direction; }

private:
    quint8 m_Direction;
};

} // namespace zarno::input
