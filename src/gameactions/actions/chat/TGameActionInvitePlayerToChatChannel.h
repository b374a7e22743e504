#pragma once

#include "gameactions/actions/chat/TGameActionChatChannelModeration.h"

namespace zarno::input {

// Invite a player to a chat channel.
class TGameActionInvitePlayerToChatChannel : public TGameActionChatChannelModeration
{
public:
    static constexpr int Type = 60;

    TGameActionInvitePlayerToChatChannel(qint32 ChannelId, const QString& PlayerName)
        : TGameActionChatChannelModeration(ChannelId, PlayerName)
    {
    }

    int type() const override { return Type; }
};

} // namespace zarno::input
