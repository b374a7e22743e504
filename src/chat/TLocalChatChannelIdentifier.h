#pragma once

#include "chat/TChatChannelIdentifierBase.h"

namespace zarno::chat {

// The local (default) channel.
class TLocalChatChannelIdentifier : public TChatChannelIdentifierBase
{
};

} // namespace zarno::chat
