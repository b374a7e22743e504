#pragma once

#include "gameactions/chat/TChatChannelIdentifierBase.h"

namespace zarno::chat {

// The loot log. There is one such channel per session.
class TLootChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    static constexpr EChatChannelKind Kind = EChatChannelKind::Loot;

    QString displayName() const override;
    EChatChannelKind kind() const override { return Kind; }
};

} // namespace zarno::chat
