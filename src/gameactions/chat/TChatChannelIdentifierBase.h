#pragma once

#include <QMetaType>
#include <QString>

#include <memory>

namespace zarno::chat {

// What kind of channel an identifier names.
enum class EChatChannelKind {
    LocalChat = 0,
    ServerLog = 1,
    Npc = 2,
    ServerChannel = 3,
    PrivateConversation = 4,
    // The offer to open the player's own private channel.
    OwnPrivateChannelOffer = 5,
    Loot = 6,
};

// Names a chat channel. Every chat signal carries one; channels, the storage, the console, game actions and sound
// triggers share it, so it never changes after construction.
class TChatChannelIdentifierBase
{
public:
    virtual ~TChatChannelIdentifierBase() = default;

    // The text shown for the channel; the stored name unless a kind knows better.
    virtual QString displayName() const { return m_Name; }
    virtual EChatChannelKind kind() const = 0;

protected:
    TChatChannelIdentifierBase() = default;
    explicit TChatChannelIdentifierBase(const QString& Name)
        : m_Name(Name)
    {
    }

private:
    QString m_Name;
};

// Whether two identifiers name the same channel; every lookup of a channel by identifier uses this. Empty pointers
// name no channel.
bool sameChatChannel(const TChatChannelIdentifierBase& First, const TChatChannelIdentifierBase& Second);
bool sameChatChannel(const std::shared_ptr<TChatChannelIdentifierBase>& pFirst,
    const std::shared_ptr<TChatChannelIdentifierBase>& pSecond);

} // namespace zarno::chat

Q_DECLARE_METATYPE(std::shared_ptr<zarno::chat::TChatChannelIdentifierBase>)
