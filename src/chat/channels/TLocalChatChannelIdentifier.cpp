/*
 * Translates the local chat's name on every call instead of storing it.
 */
#include "chat/channels/TLocalChatChannelIdentifier.h"

namespace zarno::chat {

QString TLocalChatChannelIdentifier::displayName() const
{
    return qtTrId("chat_channel_name_local_chat");
}

} // namespace zarno::chat
