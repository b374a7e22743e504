#pragma once

#include <QMetaType>
#include <QString>

#include <memory>

namespace zarno::chat {

// Names a chat channel. Every chat signal carries one; channels, the storage, the console, game actions and sound
// triggers share it, so it never changes after construction.
class TChatChannelIdentifierBase
{
public:
    virtual ~TChatChannelIdentifierBase() = default;

    // The text shown for the channel; the stored name unless a kind knows better.
    virtual QString displayName() const { return m_Name; }
    // 0 local chat, 1 server log, 2 NPCs, 3 a server channel, 4 a private conversation, 5 the offer to open the
    // player's own private channel, 6 loot.
    virtual int kind() const = 0;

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
