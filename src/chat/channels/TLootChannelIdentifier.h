#pragma once

#include "chat/channels/TChatChannelIdentifierBase.h"

namespace zarno::chat {

// The loot log. There is one such channel per session.
class TLootChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    static constexpr int Kind = 6;

    QString displayName() const override;
    int kind() const override { return Kind; }
};

} // namespace zarno::chat
