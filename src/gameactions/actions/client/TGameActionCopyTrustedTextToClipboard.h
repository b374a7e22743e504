#pragma once

#include "gameactions/actions/client/TGameActionCopyTextToClipboard.h"

namespace zarno::input {

// Put a text on the clipboard without asking.
class TGameActionCopyTrustedTextToClipboard : public TGameActionCopyTextToClipboard
{
public:
    static constexpr int Type = 142;

    explicit TGameActionCopyTrustedTextToClipboard(const QString& Text)
        : TGameActionCopyTextToClipboard(Type, Text)
    {
    }
};

} // namespace zarno::input
