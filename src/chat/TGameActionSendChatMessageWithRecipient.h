#pragma once

#include "chat/TGameActionSendChatMessage.h"

#include <QString>
#include <QtGlobal>

namespace zarno::input {

// Send a private message; the speaker's name and level go into the echo line, and the at-form flag 1 sends it as a
// gamemaster's private message.
class TGameActionSendChatMessageWithRecipient : public TGameActionSendChatMessage
{
public:
    static constexpr int Type = 198;

    TGameActionSendChatMessageWithRecipient(
        const QString& Message, const QString& Recipient, const QString& SpeakerName, quint16 SpeakerLevel, qint32 AtFormFlag)
        : TGameActionSendChatMessage(Type, Message)
        , m_Recipient(Recipient)
        , m_SpeakerName(SpeakerName)
        , m_SpeakerLevel(SpeakerLevel)
        , m_AtFormFlag(AtFormFlag)
    {
    }

    const QString& recipient() const { return m_Recipient; }
    const QString& speakerName() const { return m_SpeakerName; }
    quint16 speakerLevel() const { return m_SpeakerLevel; }
    qint32 atFormFlag() const { return m_AtFormFlag; }

private:
    QString m_Recipient;
    QString m_SpeakerName;
    quint16 m_SpeakerLevel;
    qint32 m_AtFormFlag;
};

} // namespace zarno::input
