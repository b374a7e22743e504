#pragma once

namespace zarno::chat {

// Names a chat channel for an action that opens or addresses it; the subclasses name the fixed channels and
// the private conversation with a player.
class TChatChannelIdentifierBase
{
public:
    virtual ~TChatChannelIdentifierBase() = default;
};

} // namespace zarno::chat
