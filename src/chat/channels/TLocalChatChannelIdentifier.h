#pragma once

#include "chat/channels/TChatChannelIdentifierBase.h"

namespace zarno::chat {

// The local chat: what the creatures around the player say. There is one such channel per session.
class TLocalChatChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    static constexpr int Kind = 0;

    QString displayName() const override;
    int kind() const override { return Kind; }
};

} // namespace zarno::chat
