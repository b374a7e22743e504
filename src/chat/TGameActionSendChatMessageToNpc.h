#pragma once

#include "chat/TGameActionSendChatMessage.h"

#include <QString>
#include <QtGlobal>

namespace zarno::input {

// Say a message to the NPCs; the speaker is the player, named with its level in the echo line.
class TGameActionSendChatMessageToNpc : public TGameActionSendChatMessage
{
public:
    static constexpr int Type = 199;

    TGameActionSendChatMessageToNpc(const QString& Message, const QString& SpeakerName, quint16 SpeakerLevel)
        : TGameActionSendChatMessage(Type, Message)
        , m_SpeakerName(SpeakerName)
        , m_SpeakerLevel(SpeakerLevel)
    {
    }

    const QString& speakerName() const { return m_SpeakerName; }
    quint16 speakerLevel() const { return m_SpeakerLevel; }

private:
    QString m_SpeakerName;
    quint16 m_SpeakerLevel;
};

} // namespace zarno::input
