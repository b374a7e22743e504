#pragma once

#include "gameactions/actions/chat/TGameActionInvitePlayerToChatChannel.h"

namespace zarno::input {

// Invite a player to the own private chat channel.
class TGameActionInvitePlayerToPrivateChatChannel : public TGameActionInvitePlayerToChatChannel
{
public:
    static constexpr int Type = 61;

    TGameActionInvitePlayerToPrivateChatChannel(qint32 ChannelId, const QString& PlayerName)
        : TGameActionInvitePlayerToChatChannel(ChannelId, PlayerName)
    {
    }

    int type() const override { return Type; }
};

} // namespace zarno::input
