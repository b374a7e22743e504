#pragma once

#include <QString>

namespace zarno::chat {

// Names a chat channel for an action that opens or addresses it; the subclasses name the fixed channels and
// the private conversation with a player.
class TChatChannelIdentifierBase
{
public:
    virtual ~TChatChannelIdentifierBase() = default;

    // The text shown for the channel (menus name it); the stored name unless a kind knows better.
    virtual QString displayName() const { return m_Name; }

protected:
    TChatChannelIdentifierBase() = default;
    explicit TChatChannelIdentifierBase(const QString& Name)
        : m_Name(Name)
    {
    }

private:
    QString m_Name;
};

} // namespace zarno::chat
