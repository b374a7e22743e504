#pragma once

#include "chat/channels/TChatChannelIdentifierBase.h"

namespace zarno::chat {

// The conversation with NPCs. There is one such channel per session.
class TNpcChatChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    static constexpr int Kind = 2;

    QString displayName() const override;
    int kind() const override { return Kind; }
};

} // namespace zarno::chat
