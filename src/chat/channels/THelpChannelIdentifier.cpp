/*
 * The base class gets an empty name, so the displayed one comes from this lookup.
 */
#include "chat/channels/THelpChannelIdentifier.h"

namespace zarno::chat {

QString THelpChannelIdentifier::displayName() const
{
    return qtTrId("chat_channel_name_help");
}

} // namespace zarno::chat
