#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace zarno::chat {
class TChatChannelStorage;
class TWhiteBlacklist;
} // namespace zarno::chat

namespace zarno::creatures {
class TVipStorage;
}

namespace zarno::input {

class IGameAction;

// The chat-related actions that make sense for a player's name. Building a list changes nothing.
class TGenericChatGameActionProvider
{
public:
    TGenericChatGameActionProvider(std::shared_ptr<zarno::chat::TChatChannelStorage> pChatChannelStorage,
        std::shared_ptr<zarno::creatures::TVipStorage> pVipStorage);
    virtual ~TGenericChatGameActionProvider();

    // Until it is set, names offer neither ignore nor unignore.
    virtual void setIgnoreList(std::shared_ptr<zarno::chat::TWhiteBlacklist> pIgnoreList);
    virtual void addNameActions(std::vector<std::shared_ptr<IGameAction>>& Actions, const QString& Name) const;

private:
    std::shared_ptr<zarno::chat::TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<zarno::creatures::TVipStorage> m_pVipStorage;
    std::shared_ptr<zarno::chat::TWhiteBlacklist> m_pIgnoreList;
};

} // namespace zarno::input
