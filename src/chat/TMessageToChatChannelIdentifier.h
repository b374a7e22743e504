#pragma once

#include "chat/TChatChannelIdentifierBase.h"

#include <QString>

namespace zarno::chat {

// The private conversation with a player, by the player's name.
class TMessageToChatChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    explicit TMessageToChatChannelIdentifier(const QString& PlayerName)
        : TChatChannelIdentifierBase(PlayerName)
        , m_PlayerName(PlayerName)
    {
    }

    const QString& playerName() const { return m_PlayerName; }

private:
    QString m_PlayerName;
};

} // namespace zarno::chat
