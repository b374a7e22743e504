#pragma once

#include "gameactions/actions/chat/TGameActionChatChannelModeration.h"

namespace zarno::input {

// Exclude a player from a chat channel.
class TGameActionExcludePlayerFromChatChannel : public TGameActionChatChannelModeration
{
public:
    static constexpr int Type = 62;

    TGameActionExcludePlayerFromChatChannel(qint32 ChannelId, const QString& PlayerName)
        : TGameActionChatChannelModeration(ChannelId, PlayerName)
    {
    }

    int type() const override { return Type; }
};

} // namespace zarno::input
