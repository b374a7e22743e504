#pragma once

#include "gameactions/chat/TChatChannelIdentifierBase.h"

namespace zarno::chat {

// The server log. There is one such channel per session.
class TServerLogChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    static constexpr EChatChannelKind Kind = EChatChannelKind::ServerLog;

    QString displayName() const override;
    EChatChannelKind kind() const override { return Kind; }
};

} // namespace zarno::chat
