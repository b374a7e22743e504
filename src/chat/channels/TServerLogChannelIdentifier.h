#pragma once

#include "chat/channels/TChatChannelIdentifierBase.h"

namespace zarno::chat {

// The server log. There is one such channel per session.
class TServerLogChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    static constexpr int Kind = 1;

    QString displayName() const override;
    int kind() const override { return Kind; }
};

} // namespace zarno::chat
