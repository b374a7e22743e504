#pragma once

#include "gameactions/actions/client/TGameActionCopyTextToClipboard.h"

namespace zarno::input {

// Copy a chat message.
class TGameActionCopyChatEntryToClipboard : public TGameActionCopyTextToClipboard
{
public:
    static constexpr int Type = 58;

    explicit TGameActionCopyChatEntryToClipboard(const QString& Text)
        : TGameActionCopyTextToClipboard(Type, Text)
    {
    }
};

} // namespace zarno::input
