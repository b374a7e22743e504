/*
 * Stores the text and plays the send sound; every derived action runs this constructor, so build
 * one only when a message is sent.
 */
#include "chat/TGameActionSendChatMessage.h"

#include "qmlcomponents/services/TSoundHelperService.h"

namespace zarno::input {

TGameActionSendChatMessage::TGameActionSendChatMessage(int Type, const QString& Message)
    : gameactions::TGameActionSimple(Type)
    , m_Message(Message)
{
    zarno::qmlcomponents::TSoundHelperService::instance()->playSound(
        zarno::qmlcomponents::TSoundHelperService::SEND_CHAT_MESSAGE);
}

} // namespace zarno::input
