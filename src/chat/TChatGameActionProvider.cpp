/*
 * Builds lists of action objects, each starting with the context menu action. For a channel, the
 * kind and id range of its identifier choose the entries, and the channel looked up in the storage
 * supplies the state that decides between pairs such as mute and unmute. For a chat line, the
 * entry type, the speaker and the selected text decide, and the generic provider adds the actions
 * for a name. Storage, generic provider and options may each be null, which shortens the list or
 * selects a default.
 */
#include "chat/TChatGameActionProvider.h"

#include "gameactions/chat/TChannelIDChatChannelIdentifier.h"
#include "chat/channels/TChatChannel.h"
#include "chat/channels/TChatChannelStorage.h"
#include "chat/channels/TChatEntry.h"
#include "config/TClientOptions.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionChatChannel.h"
#include "gameactions/actions/chat/TGameActionCopyChatEntryToClipboard.h"
#include "gameactions/actions/chat/TGameActionGetGuildMessage.h"
#include "gameactions/actions/chat/TGameActionVisibleChatChannel.h"
#include "gameactions/actions/client/TGameActionContextMenu.h"
#include "gameactions/actions/client/TGameActionCopyTextToClipboard.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/objects/TGameActionRecentlyTraded.h"
#include "gameactions/actions/player/TGameActionCopyCreatureNameToClipboard.h"
#include "gameactions/actions/player/TGameActionReportStatement.h"
#include "gameactions/actions/player/TGameActionReportTypo.h"
#include "chat/TGenericChatGameActionProvider.h"

#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace zarno::chat {

using zarno::input::IGameAction;
using TGameActions = std::vector<std::shared_ptr<IGameAction>>;

namespace {

// Both ends belong to the range: with 10000 and 19999, id 19999 matches and 20000 does not. The
// kind is tested first because the static_cast is valid only for an identifier that carries a
// channel id; other kinds give false.
bool chatChannelIdBetween(const TChatChannelIdentifierBase& Identifier, int From, int To)
{
    if (Identifier.kind() != TChannelIDChatChannelIdentifier::Kind)
        return false;
    const int Id = static_cast<const TChannelIDChatChannelIdentifier&>(Identifier).channelId();
    return Id >= From && Id <= To;
}

std::shared_ptr<IGameAction> chatChannelAction(int Type, const std::shared_ptr<TChatChannelIdentifierBase>& pId)
{
    return std::make_shared<zarno::input::TGameActionChatChannel>(Type, pId);
}

// Names its target by view index, 1 for the secondary view and 0 otherwise, and not by channel
// identifier.
std::shared_ptr<IGameAction> visibleChatChannelAction(int Type, bool Secondary)
{
    return std::make_shared<zarno::input::TGameActionVisibleChatChannel>(Type, Secondary ? 1 : 0);
}

} // namespace

TChatGameActionProvider::TChatGameActionProvider(std::shared_ptr<TChatChannelStorage> pChatChannelStorage,
    std::shared_ptr<zarno::input::TGenericChatGameActionProvider> pGenericChatGameActionProvider,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : m_pChatChannelStorage(std::move(pChatChannelStorage))
    , m_pGenericChatGameActionProvider(std::move(pGenericChatGameActionProvider))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TChatGameActionProvider::~TChatGameActionProvider() = default;

TGameActions TChatGameActionProvider::gameActionsForChatChannel(
    std::shared_ptr<TChatChannelIdentifierBase> pIdentifier) const
{
    TGameActions Actions{std::make_shared<zarno::input::TGameActionContextMenu>()};
    if (!pIdentifier) {
        addSecondarySelections(Actions);
        return Actions;
    }
    const EChatChannelKind Kind = pIdentifier->kind();
    const bool Fixed = Kind == EChatChannelKind::LocalChat || Kind == EChatChannelKind::ServerLog;
    Actions.push_back(chatChannelAction(input::GAMEACTION_ClearChatChannel, pIdentifier));
    // The save entry is added before the channel is looked up, so its view is not known yet. Its
    // position is kept as an index because later push_back calls may reallocate the vector and
    // invalidate a reference.
    const size_t SaveIndex = Actions.size();
    Actions.push_back(visibleChatChannelAction(input::GAMEACTION_SaveChatChannel, false));
    if (!Fixed)
        Actions.push_back(chatChannelAction(input::GAMEACTION_CloseChatChannel, pIdentifier));
    // Without a storage or a matching channel the list ends here, with clear, save for view 0 and,
    // unless the channel is fixed, close. What follows reads the state of the channel.
    const auto pChannel = m_pChatChannelStorage ? m_pChatChannelStorage->channelByIdentifier(pIdentifier) : nullptr;
    if (!pChannel)
        return Actions;
    const bool Secondary = pChannel->isShownInSecondaryView();
    if (!Fixed) {
        Actions.push_back(chatChannelAction(pChannel->isSubscribedToServerLog() ? input::GAMEACTION_HideServerMessages
                                                                                : input::GAMEACTION_ShowServerMessages,
            pIdentifier));
    }
    if (pChannel->isOwnChannel()) {
        Actions.push_back(visibleChatChannelAction(input::GAMEACTION_InviteToVisibleChatChannel, Secondary));
        Actions.push_back(visibleChatChannelAction(input::GAMEACTION_ExcludeFromVisibleChatChannel, Secondary));
        // This range is the lower half of the one tested below. An own channel with id 15000 gets
        // both the guild message and the join/leave entry, one with id 25000 only the latter.
        if (chatChannelIdBetween(*pIdentifier, 10000, 19999))
            Actions.push_back(std::make_shared<zarno::input::TGameActionGetGuildMessage>());
    }
    if (chatChannelIdBetween(*pIdentifier, 10000, 29999)) {
        // Missing options count as messages not shown, so the entry offered is the one that shows
        // them.
        const bool Shown = m_pClientOptions
            && m_pClientOptions->getBoolOption(zarno::config::EClientOption::consoleShowJoinLeaveMessages);
        Actions.push_back(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
            Shown ? input::GAMEACTION_HideJoinLeaveMessages : input::GAMEACTION_ShowJoinLeaveMessages));
    }
    Actions.push_back(chatChannelAction(
        Secondary ? input::GAMEACTION_HideAsSecondaryChat : input::GAMEACTION_ShowAsSecondaryChat, pIdentifier));
    // Local chat can be muted although it cannot be closed; the server log can be neither.
    if (Kind != EChatChannelKind::ServerLog)
        Actions.push_back(chatChannelAction(
            pChannel->isMuted() ? input::GAMEACTION_UnmuteChatChannel : input::GAMEACTION_MuteChatChannel,
            pIdentifier));
    // Replaces the earlier entry in place, so the order of the list is the same for both views.
    if (Secondary)
        Actions[SaveIndex] = visibleChatChannelAction(input::GAMEACTION_SaveChatChannel, true);
    return Actions;
}

// Sorts a local copy, so the storage keeps its own order. The stable sort leaves channels with
// equal display names in the order the storage gave them. The identifiers must not be null, since
// the comparison dereferences them.
void TChatGameActionProvider::addSecondarySelections(TGameActions& Actions) const
{
    if (!m_pChatChannelStorage)
        return;
    auto Identifiers = m_pChatChannelStorage->channelIdentifiers();
    std::stable_sort(Identifiers.begin(), Identifiers.end(), [](const auto& pFirst, const auto& pSecond) {
        return pFirst->displayName() < pSecond->displayName();
    });
    for (const auto& pIdentifier : Identifiers)
        Actions.push_back(chatChannelAction(input::GAMEACTION_SelectAsSecondaryChat, pIdentifier));
}

TGameActions TChatGameActionProvider::gameActionsForChatEntry(const QString& RichText, const TChatEntry& Entry,
    const QString& SelectedText, const QString& PlayerName, quint8 ViewIndex) const
{
    TGameActions Actions { std::make_shared<zarno::input::TGameActionContextMenu>(),
        std::make_shared<zarno::input::TGameActionVisibleChatChannel>(
            input::GAMEACTION_SelectAllInChatChannel, ViewIndex) };
    // The document serves only as a converter: it parses the HTML and gives back the text without
    // tags and with entities decoded, which is what the copy action gets.
    QTextDocument Document;
    Document.setHtml(RichText);
    Actions.push_back(std::make_shared<zarno::input::TGameActionCopyChatEntryToClipboard>(Document.toPlainText()));
    const bool Talk = Entry.type == EChatEntryType::TALK;
    if (Entry.type == EChatEntryType::WITH_SPEAKER || Talk)
        Actions.push_back(std::make_shared<zarno::input::TGameActionCopyCreatureNameToClipboard>(Entry.speaker));
    if (!SelectedText.isEmpty()) {
        Actions.push_back(std::make_shared<zarno::input::TGameActionCopyTextToClipboard>(
            input::GAMEACTION_CopyTextToClipboard, SelectedText));
    }
    // Typo reports are for entries that are not player talk; TALK entries get the statement report
    // below instead.
    if (Entry.type == EChatEntryType::PLAIN || Entry.type == EChatEntryType::WITH_SPEAKER)
        Actions.push_back(std::make_shared<zarno::input::TGameActionReportTypo>(Entry.speaker, Entry.text));
    if (Talk) {
        // The player's own lines get neither name actions nor a statement report. The comparison
        // is case-sensitive, so PlayerName has to be spelled as in the entry.
        if (Entry.speaker != PlayerName) {
            if (m_pGenericChatGameActionProvider)
                m_pGenericChatGameActionProvider->addNameActions(Actions, Entry.speaker);
            Actions.push_back(std::make_shared<zarno::input::TGameActionReportStatement>(
                Entry.speaker, Entry.text, Entry.statementId));
        }
        // Stands outside the speaker check, so a traded line by the player gets this entry too.
        if (Entry.traded)
            Actions.push_back(std::make_shared<zarno::input::TGameActionRecentlyTraded>(Entry.speaker));
    }
    return Actions;
}

} // namespace zarno::chat
