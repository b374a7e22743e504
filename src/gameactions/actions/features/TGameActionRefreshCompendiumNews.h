/*
 * Identifies a request for fresh news by type number 224 alone; it carries no other data.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Fetch the news again.
class TGameActionRefreshCompendiumNews : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 224;

    TGameActionRefreshCompendiumNews()
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
