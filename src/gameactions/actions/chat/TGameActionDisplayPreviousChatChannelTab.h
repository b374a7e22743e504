#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Show the previous chat channel tab.
class TGameActionDisplayPreviousChatChannelTab : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 108;

    TGameActionDisplayPreviousChatChannelTab()
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
