#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Copy the selected text of the focused text view.
class TGameActionRequestCopySelectedTextToClipboard : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 140;

    TGameActionRequestCopySelectedTextToClipboard()
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
