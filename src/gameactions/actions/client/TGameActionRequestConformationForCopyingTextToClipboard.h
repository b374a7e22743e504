#pragma once

#include "gameactions/actions/client/TGameActionCopyTextToClipboard.h"

namespace zarno::input {

// Ask the user before a text (a link) goes to the clipboard.
class TGameActionRequestConformationForCopyingTextToClipboard : public TGameActionCopyTextToClipboard
{
public:
    static constexpr int Type = 143;

    explicit TGameActionRequestConformationForCopyingTextToClipboard(const QString& Text)
        : TGameActionCopyTextToClipboard(Type, Text)
    {
    }
};

} // namespace zarno::input
