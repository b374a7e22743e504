/*
 * Carries no data beyond id 212, which the constructor hands to the base, so the order cannot
 * single out one marker.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Remove every tutorial marker.
class TGameActionRemoveAllTutorialMarkers : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 212;

    TGameActionRemoveAllTutorialMarkers()
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
