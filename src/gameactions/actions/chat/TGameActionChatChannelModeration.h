#pragma once

#include "gameactions/IGameAction.h"

#include <QString>
#include <QtGlobal>

namespace zarno::input {

// Invite a player to a chat channel or exclude one from it.
class TGameActionChatChannelModeration : public IGameAction
{
protected:
    TGameActionChatChannelModeration(qint32 ChannelId, const QString& PlayerName)
        : m_ChannelId(ChannelId)
        , m_PlayerName(PlayerName)
    {
    }

public:
    qint32 channelId() const { return m_ChannelId; }
    const QString& playerName() const { return m_PlayerName; }

private:
    qint32 m_ChannelId;
    QString m_PlayerName;
};

} // namespace zarno::input
