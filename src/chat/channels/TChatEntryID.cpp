/*
 * Registers the entry id type under its qualified and unqualified names, since a signal may spell
 * it either way.
 */
#include "chat/channels/TChatEntryID.h"

namespace zarno::chat {

void registerChatEntryIDMetaType()
{
    qRegisterMetaType<TChatEntryID>("zarno::chat::TChatEntryID");
    qRegisterMetaType<TChatEntryID>("TChatEntryID");
}

} // namespace zarno::chat
