/*
 * Remembers the id of the player's own private channel: it starts empty, a set replaces it, and
 * setting an empty optional clears it again.
 */
#include "chat/TChatChannelStorage.h"

namespace zarno::chat {

TChatChannelStorage::TChatChannelStorage() = default;

TChatChannelStorage::~TChatChannelStorage() = default;

std::optional<quint16> TChatChannelStorage::ownPrivateChannelId() const
{
    return m_OwnPrivateChannelId;
}

void TChatChannelStorage::setOwnPrivateChannelId(std::optional<quint16> ChannelId)
{
    m_OwnPrivateChannelId = ChannelId;
}

} // namespace zarno::chat
