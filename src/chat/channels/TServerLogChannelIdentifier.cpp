/*
 * Translates the server log's name at each call, so no stored copy can go stale.
 */
#include "chat/channels/TServerLogChannelIdentifier.h"

namespace zarno::chat {

QString TServerLogChannelIdentifier::displayName() const
{
    return qtTrId("chat_channel_name_server_log");
}

} // namespace zarno::chat
