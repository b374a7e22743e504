#pragma once

#include "gameactions/chat/TChatChannelIdentifierBase.h"

namespace zarno::chat {

// The conversation with NPCs. There is one such channel per session.
class TNpcChatChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    static constexpr EChatChannelKind Kind = EChatChannelKind::Npc;

    QString displayName() const override;
    EChatChannelKind kind() const override { return Kind; }
};

} // namespace zarno::chat
