/*
 * Adds a recipient, a second text, a channel id and a signed value to the chat message action,
 * whose base class receives type number 198 and the message.
 */
#pragma once

#include "input/actions/chat/TGameActionSendChatMessage.h"

#include <QString>
#include <QtGlobal>

namespace zarno::input {

// Send a private message.
class TGameActionSendChatMessageWithRecipient : public TGameActionSendChatMessage
{
public:
    static constexpr int Type = 198;

    // Three strings in a row share one type, so swapped arguments still compile; the order is
    // message, recipient, second text.
    TGameActionSendChatMessageWithRecipient(
        const QString& Message, const QString& Recipient, const QString& SecondText, quint16 ChannelId, qint32 Value)
        : TGameActionSendChatMessage(Type, Message)
        , m_Recipient(Recipient)
        , m_SecondText(SecondText)
        , m_ChannelId(ChannelId)
        , m_Value(Value)
    {
    }

    const QString& recipient() const { return m_Recipient; }
    const QString& secondText() const { return m_SecondText; }
    quint16 channelId() const { return m_ChannelId; }
    qint32 value() const { return m_Value; }

private:
    QString m_Recipient;
    QString m_SecondText;
    quint16 m_ChannelId;
    qint32 m_Value;
};

} // namespace zarno::input
