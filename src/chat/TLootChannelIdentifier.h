#pragma once

#include "chat/TChatChannelIdentifierBase.h"

namespace zarno::chat {

// The channel of loot messages.
class TLootChannelIdentifier : public TChatChannelIdentifierBase
{
};

} // namespace zarno::chat
