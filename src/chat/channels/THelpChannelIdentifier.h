#pragma once

#include "gameactions/chat/TChannelIDChatChannelIdentifier.h"

namespace zarno::chat {

// The help channel: the server channel 7, shown under its translated name.
class THelpChannelIdentifier : public TChannelIDChatChannelIdentifier
{
public:
    static constexpr quint16 HelpChannelId = 7;

    THelpChannelIdentifier()
        : TChannelIDChatChannelIdentifier(HelpChannelId, QString())
    {
    }

    QString displayName() const override;
};

} // namespace zarno::chat
