/*
 * Adds a speech volume to a chat message under a type number of its own; the volume is kept as
 * given, with no range check in this class.
 */
#pragma once

#include "chat/TGameActionSendChatMessage.h"

#include <QtGlobal>

namespace zarno::input {

// Say, whisper or yell a message.
class TGameActionSendChatMessageWithSpeechVolume : public TGameActionSendChatMessage
{
public:
    static constexpr int Type = 195;

    TGameActionSendChatMessageWithSpeechVolume(const QString& Message, qint32 SpeechVolume)
        : TGameActionSendChatMessage(Type, Message)
        , m_SpeechVolume(SpeechVolume)
    {
    }

    qint32 speechVolume() const { return m_SpeechVolume; }

private:
    qint32 m_SpeechVolume;
};

} // namespace zarno::input
