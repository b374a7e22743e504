#pragma once

#include "gameactions/chat/TChatChannelIdentifierBase.h"

#include <QString>

namespace zarno::chat {

// The private conversation with a player, by the player's name; names differing in letter case are different
// conversations.
class TMessageToChatChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    static constexpr EChatChannelKind Kind = EChatChannelKind::PrivateConversation;

    explicit TMessageToChatChannelIdentifier(const QString& PlayerName)
        : TChatChannelIdentifierBase(PlayerName)
        , m_PlayerName(PlayerName)
    {
    }

    EChatChannelKind kind() const override { return Kind; }
    const QString& playerName() const { return m_PlayerName; }

private:
    QString m_PlayerName;
};

} // namespace zarno::chat
