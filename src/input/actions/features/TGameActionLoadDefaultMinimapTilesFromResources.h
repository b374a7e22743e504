/*
 * Has no data of its own: the type number 308 passed to the base action is the whole request.
 */
#pragma once

#include "input/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Load the bundled minimap tiles.
class TGameActionLoadDefaultMinimapTilesFromResources : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 308;

    TGameActionLoadDefaultMinimapTilesFromResources()
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
