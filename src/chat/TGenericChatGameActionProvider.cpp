/*
 * Builds the list of actions offered for a player's name by appending to the caller's vector,
 * whose existing entries stay in front. Messaging and reporting are offered for every name, while
 * inviting, ignoring and adding a VIP depend on the channel storage, the ignore list and the VIP
 * storage. Those three are queried afresh on each call, and each may be null.
 */
#include "chat/TGenericChatGameActionProvider.h"

#include "gameactions/chat/TChannelIDChatChannelIdentifier.h"
#include "chat/channels/TChatChannelStorage.h"
#include "chat/TWhiteBlacklist.h"
#include "creatures/EmptyVipEntry.h"
#include "creatures/TVipData.h"
#include "creatures/TVipStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/social/TGameActionAddNewVip.h"
#include "gameactions/actions/chat/TGameActionIgnoreName.h"
#include "gameactions/actions/chat/TGameActionInvitePlayerToPrivateChatChannel.h"
#include "gameactions/actions/chat/TGameActionOpenMessageToChatChannel.h"
#include "gameactions/actions/player/TGameActionReportCharacter.h"
#include "gameactions/actions/chat/TGameActionUnignoreName.h"

namespace zarno::input {

TGenericChatGameActionProvider::TGenericChatGameActionProvider(
    std::shared_ptr<zarno::chat::TChatChannelStorage> pChatChannelStorage,
    std::shared_ptr<zarno::creatures::TVipStorage> pVipStorage)
    : m_pChatChannelStorage(std::move(pChatChannelStorage))
    , m_pVipStorage(std::move(pVipStorage))
{
}

TGenericChatGameActionProvider::~TGenericChatGameActionProvider() = default;

void TGenericChatGameActionProvider::setIgnoreList(std::shared_ptr<zarno::chat::TWhiteBlacklist> pIgnoreList)
{
    m_pIgnoreList = std::move(pIgnoreList);
}

void TGenericChatGameActionProvider::addNameActions(
    std::vector<std::shared_ptr<IGameAction>>& Actions, const QString& Name) const
{
    Actions.push_back(std::make_shared<TGameActionOpenMessageToChatChannel>(Name));
    if (m_pChatChannelStorage) {
        // Without an own private channel there is nothing to invite to, so the entry is left out.
        if (const auto pOwnChannel = m_pChatChannelStorage->ownPrivateChannelIdentifier()) {
            Actions.push_back(
                std::make_shared<TGameActionInvitePlayerToPrivateChatChannel>(pOwnChannel->channelId(), Name));
        }
    }
    Actions.push_back(std::make_shared<TGameActionReportCharacter>(GAMEACTION_ReportName, Name));
    if (m_pIgnoreList) {
        // One of the two is offered, never both, by what the list says at this moment.
        if (m_pIgnoreList->isBlacklisted(Name)) {
            Actions.push_back(std::make_shared<TGameActionUnignoreName>(Name));
        } else {
            Actions.push_back(std::make_shared<TGameActionIgnoreName>(Name));
        }
    }
    // An empty entry means the name is not a VIP yet. Without a storage the first test
    // short-circuits and adding is still offered, unlike ignoring.
    if (!m_pVipStorage || zarno::creatures::isEmptyVipEntry(m_pVipStorage->getVipDataByName(Name))) {
        Actions.push_back(std::make_shared<TGameActionAddNewVip>(Name));
    }
}

} // namespace zarno::input
