#pragma once

#include "gameactions/chat/TChatChannelIdentifierBase.h"

namespace zarno::chat {

// The server's offer, in its list of channels, to open the player's own private channel; named as the server named
// that entry.
class TOwnPrivateChannelToOpenIdentifier : public TChatChannelIdentifierBase
{
public:
    static constexpr EChatChannelKind Kind = EChatChannelKind::OwnPrivateChannelOffer;

    explicit TOwnPrivateChannelToOpenIdentifier(const QString& Name)
        : TChatChannelIdentifierBase(Name)
    {
    }

    EChatChannelKind kind() const override { return Kind; }
};

} // namespace zarno::chat
