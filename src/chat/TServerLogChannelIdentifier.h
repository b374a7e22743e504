#pragma once

#include "chat/TChatChannelIdentifierBase.h"

namespace zarno::chat {

// The channel of server messages.
class TServerLogChannelIdentifier : public TChatChannelIdentifierBase
{
};

} // namespace zarno::chat
