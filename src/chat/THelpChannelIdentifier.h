#pragma once

#include "chat/TChatChannelIdentifierBase.h"

namespace zarno::chat {

// The help channel.
class THelpChannelIdentifier : public TChatChannelIdentifierBase
{
};

} // namespace zarno::chat
