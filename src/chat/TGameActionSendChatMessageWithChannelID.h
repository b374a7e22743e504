/*
 * Adds a channel id and a flag to a chat message; both are kept exactly as given, and the base
 * constructor plays the send sound.
 */
#pragma once

#include "chat/TGameActionSendChatMessage.h"

#include <QtGlobal>

namespace zarno::input {

// Send a message to a channel.
class TGameActionSendChatMessageWithChannelID : public TGameActionSendChatMessage
{
public:
    // Differs from the sibling actions' 195, 198 and 199.
    static constexpr int Type = 197;

    TGameActionSendChatMessageWithChannelID(const QString& Message, quint16 ChannelId, quint8 Flag)
        : TGameActionSendChatMessage(Type, Message)
        , m_ChannelId(ChannelId)
        , m_Flag(Flag)
    {
    }

    quint16 channelId() const { return m_ChannelId; }
    quint8 flag() const { return m_Flag; }

private:
    quint16 m_ChannelId;
    quint8 m_Flag;
};

} // namespace zarno::input
