#pragma once

#include "gameactions/chat/TChatChannelIdentifierBase.h"

#include <QtGlobal>

namespace zarno::chat {

// A channel that the game server runs, known by its id and the name the server gave it.
class TChannelIDChatChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    static constexpr EChatChannelKind Kind = EChatChannelKind::ServerChannel;

    TChannelIDChatChannelIdentifier(quint16 ChannelId, const QString& Name)
        : TChatChannelIdentifierBase(Name)
        , m_ChannelId(ChannelId)
    {
    }

    EChatChannelKind kind() const override { return Kind; }
    quint16 channelId() const { return m_ChannelId; }

private:
    quint16 m_ChannelId = 0;
};

} // namespace zarno::chat
