#pragma once

#include "gameactions/actions/client/TGameActionCopyTextToClipboard.h"

namespace zarno::input {

// Copy the name of a creature.
class TGameActionCopyCreatureNameToClipboard : public TGameActionCopyTextToClipboard
{
public:
    static constexpr int Type = 59;

    explicit TGameActionCopyCreatureNameToClipboard(const QString& Text)
        : TGameActionCopyTextToClipboard(Type, Text)
    {
    }
};

} // namespace zarno::input
