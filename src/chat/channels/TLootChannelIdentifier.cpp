/*
 * Looks up the loot channel's name per call, following the installed translator.
 */
#include "chat/channels/TLootChannelIdentifier.h"

namespace zarno::chat {

QString TLootChannelIdentifier::displayName() const
{
    return qtTrId("chat_channel_name_loot");
}

} // namespace zarno::chat
