#pragma once

#include <QObject>

#include <optional>

namespace zarno::chat {

// The chat channels of a session; so far the player's own private channel.
class TChatChannelStorage : public QObject
{
    Q_OBJECT

public:
    TChatChannelStorage();
    ~TChatChannelStorage() override;

    // Empty while the player owns no private channel.
    virtual std::optional<quint16> ownPrivateChannelId() const;
    virtual void setOwnPrivateChannelId(std::optional<quint16> ChannelId);

private:
    std::optional<quint16> m_OwnPrivateChannelId;
};

} // namespace zarno::chat
