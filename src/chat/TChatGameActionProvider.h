#pragma once

#include "gameactions/chat/TChatChannelIdentifierBase.h"
#include "gameactions/IGameAction.h"

#include <QString>

#include <memory>
#include <vector>

namespace zarno::config {
class TClientOptions;
}
namespace zarno::input {
class TGenericChatGameActionProvider;
}

namespace zarno::chat {

class TChatChannelStorage;
struct TChatEntry;

// Which game actions a click on a chat tab, on the empty secondary chat area or on one chat line may trigger; the
// console picks one by the mouse bindings or shows them all as the context menu. Building a list changes nothing.
class TChatGameActionProvider
{
public:
    TChatGameActionProvider(std::shared_ptr<TChatChannelStorage> pChatChannelStorage,
        std::shared_ptr<zarno::input::TGenericChatGameActionProvider> pGenericChatGameActionProvider,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    virtual ~TChatGameActionProvider();

    // A null identifier stands for the empty secondary area: one select-as-secondary entry per channel.
    virtual std::vector<std::shared_ptr<zarno::input::IGameAction>> gameActionsForChatChannel(
        std::shared_ptr<TChatChannelIdentifierBase> pIdentifier) const;
    virtual std::vector<std::shared_ptr<zarno::input::IGameAction>> gameActionsForChatEntry(const QString& RichText,
        const TChatEntry& Entry, const QString& SelectedText, const QString& PlayerName, quint8 ViewIndex) const;

private:
    void addSecondarySelections(std::vector<std::shared_ptr<zarno::input::IGameAction>>& Actions) const;

    std::shared_ptr<TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<zarno::input::TGenericChatGameActionProvider> m_pGenericChatGameActionProvider;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
};

} // namespace zarno::chat
