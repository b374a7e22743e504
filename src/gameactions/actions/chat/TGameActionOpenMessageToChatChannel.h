#pragma once

#include "gameactions/chat/TMessageToChatChannelIdentifier.h"
#include "gameactions/actions/chat/TGameActionChatChannel.h"

namespace zarno::input {

// Open the private conversation with a player.
class TGameActionOpenMessageToChatChannel : public TGameActionChatChannel
{
public:
    static constexpr int Type = 44;

    explicit TGameActionOpenMessageToChatChannel(const QString& PlayerName)
        : TGameActionChatChannel(Type, std::make_shared<zarno::chat::TMessageToChatChannelIdentifier>(PlayerName))
    {
    }
};

} // namespace zarno::input
