/*
 * Looks up the NPC channel's name; without a translation, qtTrId returns the id itself.
 */
#include "chat/channels/TNpcChatChannelIdentifier.h"

namespace zarno::chat {

QString TNpcChatChannelIdentifier::displayName() const
{
    return qtTrId("chat_channel_name_npcs");
}

} // namespace zarno::chat
