/*
 * Adds an NPC name and a channel id to the chat message action; the message text goes to the base
 * class together with type number 199, and only the two additions are stored here.
 */
#pragma once

#include "input/actions/chat/TGameActionSendChatMessage.h"

#include <QString>
#include <QtGlobal>

namespace zarno::input {

// Say a message to an NPC.
class TGameActionSendChatMessageToNpc : public TGameActionSendChatMessage
{
public:
    static constexpr int Type = 199;

    TGameActionSendChatMessageToNpc(const QString& Message, const QString& NpcName, quint16 ChannelId)
        : TGameActionSendChatMessage(Type, Message)
        , m_NpcName(NpcName)
        , m_ChannelId(ChannelId)
    {
    }

    const QString& npcName() const { return m_NpcName; }
    quint16 channelId() const { return m_ChannelId; }

private:
    QString m_NpcName;
    quint16 m_ChannelId;
};

} // namespace zarno::input
