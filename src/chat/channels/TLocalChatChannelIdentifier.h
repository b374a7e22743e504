#pragma once

#include "gameactions/chat/TChatChannelIdentifierBase.h"

namespace zarno::chat {

// The local chat: what the creatures around the player say. There is one such channel per session.
class TLocalChatChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    static constexpr EChatChannelKind Kind = EChatChannelKind::LocalChat;

    QString displayName() const override;
    EChatChannelKind kind() const override { return Kind; }
};

} // namespace zarno::chat
