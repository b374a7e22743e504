#pragma once

#include "chat/TChatChannelIdentifierBase.h"

namespace zarno::chat {

// The channel of conversations with NPCs.
class TNpcChatChannelIdentifier : public TChatChannelIdentifierBase
{
};

} // namespace zarno::chat
