/*
 * Turns chat game actions into client messages, changes to the channels, map texts, ignore list
 * entries and client options. An action enters through handleGameAction, which wraps
 * dispatchGameAction in a catch; the dispatch picks a handler by type number and passes the action
 * on, cast to its concrete class where the handler needs it. A handler emits a send signal, calls
 * a collaborator, or does both, and a collaborator that is null is skipped. Private and NPC talk
 * is echoed into the channel storage before it is sent; other talk is sent without an echo.
 */
#include "chat/TChatGameActionHandler.h"

#include "chat/ChatLogging.h"
#include "gameactions/chat/TChannelIDChatChannelIdentifier.h"
#include "chat/channels/TChatChannel.h"
#include "chat/channels/TChatChannelStorage.h"
#include "chat/channels/TLocalChatChannelIdentifier.h"
#include "chat/channels/TLootChannelIdentifier.h"
#include "gameactions/chat/TMessageToChatChannelIdentifier.h"
#include "chat/channels/TNpcChatChannelIdentifier.h"
#include "chat/channels/TOwnPrivateChannelToOpenIdentifier.h"
#include "chat/channels/TServerLogChannelIdentifier.h"
#include "chat/overlaytexts/TTextStorage.h"
#include "chat/TWhiteBlacklist.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/chat/TGameActionAddTextMessage.h"
#include "gameactions/actions/chat/TGameActionChatChannel.h"
#include "gameactions/actions/chat/TGameActionExcludePlayerFromChatChannel.h"
#include "gameactions/actions/chat/TGameActionIgnoreName.h"
#include "gameactions/actions/chat/TGameActionInvitePlayerToChatChannel.h"
#include "chat/TGameActionSendChatMessage.h"
#include "chat/TGameActionSendChatMessageToNpc.h"
#include "chat/TGameActionSendChatMessageWithChannelID.h"
#include "chat/TGameActionSendChatMessageWithRecipient.h"
#include "chat/TGameActionSendChatMessageWithSpeechVolume.h"
#include "gameactions/actions/chat/TGameActionUnignoreName.h"
#include "gameactions/actions/client/TGameActionAddGUITutorialMarker.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"
#include "gameactions/contexts/TLocationNPCChatKeywordGameActionContext.h"
#include "protobuf/gameclient_chat_combat.pb.h"
#include "protobuf/gameclient_chat_combat_metatypes.h"
#include "protocol/types/EChatmessageMode.h"
#include "shared/platform/IClockService.h"

#include <QDateTime>

#include <exception>
#include <stdexcept>

namespace zarno::chat {

namespace {

using zarno::config::EClientOption;

// Shared by the ignoring and the unignoring line, so both look alike in the server log.
const QColor IgnoreLogColor(240, 240, 240);

// Channel ids the server gives players' private channels: such a channel the server already closed is not left.
bool isPlayersPrivateChannelId(quint16 ChannelId)
{
    // Both ends belong to the range: 10 and 9999 are private, 9 and 10000 are not.
    return ChannelId >= 10 && ChannelId <= 9999;
}

// The chat and the protocol have separate mode enums. They meet in the number that
// fromChatmessageMode returns, so a mode set on a talk message has to pass through here.
zarno::protobuf::protocol::EChatmessageMode protocolTalkMode(zarno::chat::EChatmessageMode Mode)
{
    return static_cast<zarno::protobuf::protocol::EChatmessageMode>(fromChatmessageMode(Mode));
}

// Accepts 0, 1 and 2 only. A volume of 1 gives SAY; a volume of 3 throws, and handleGameAction
// turns that into a warning that contains the number 3.
zarno::chat::EChatmessageMode talkModeOfSpeechVolume(qint32 SpeechVolume)
{
    switch (SpeechVolume) {
    case 0:
        return zarno::chat::EChatmessageMode::WHISPER;
    case 1:
        return zarno::chat::EChatmessageMode::SAY;
    case 2:
        return zarno::chat::EChatmessageMode::YELL;
    default:
        throw std::runtime_error(QStringLiteral("ESpeechVolume %1 should not be converted to EChatmessageMode!")
                                     .arg(SpeechVolume)
                                     .toStdString());
    }
}

// Gives null when the action is not a TAction, and the handlers return on null. A type number that
// does not fit the object's class therefore leads to nothing being done rather than to a wrong
// access. The result shares ownership with pAction.
template <typename TAction> std::shared_ptr<TAction> chatGameActionAs(const std::shared_ptr<input::IGameAction>& pAction)
{
    return std::dynamic_pointer_cast<TAction>(pAction);
}

// Selects the setter in setChannelFlag. The enum is visible in this source only, so the member
// declared in the header takes the flag as a plain int.
enum EChatChannelFlag { ChatChannelFlagServerLog, ChatChannelFlagMute };

} // namespace

// Any of the four may be null: the handlers test the storages and the options before use, and a
// null clock is replaced by the system time. Nothing is connected here, so the owner has to wire
// the slots and signals.
TChatGameActionHandler::TChatGameActionHandler(std::shared_ptr<TChatChannelStorage> pChannelStorage,
    std::shared_ptr<TTextStorage> pTextStorage, std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<::shared::IClockService> pClock)
    : m_pChannelStorage(std::move(pChannelStorage))
    , m_pTextStorage(std::move(pTextStorage))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClock(std::move(pClock))
{
}

TChatGameActionHandler::~TChatGameActionHandler() = default;

void TChatGameActionHandler::setWhiteBlacklist(std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist)
{
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
}

// Gates new status lines and new map window messages. Without client options the answer is false,
// so such texts are dropped.
bool TChatGameActionHandler::showsMessagesOnMap() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(EClientOption::gameWindowShowMessages);
}

void TChatGameActionHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // Tested outside the try because both catch blocks read the type from the action.
    if (!pGameAction)
        return;
    try {
        // The whole dispatch runs inside the try, so an exception from a handler ends here as a
        // warning. Qt's event delivery does not support exceptions passing through it. What a
        // handler did before it threw stays done.
        dispatchGameAction(pGameAction);
    } catch (const std::exception& Exception) {
        qCWarning(lcChat) << "Chat game action" << pGameAction->type() << "dropped:" << Exception.what();
    } catch (...) {
        // A thrown object that does not derive from std::exception has no what(), hence the fixed
        // text.
        qCWarning(lcChat) << "Chat game action" << pGameAction->type() << "dropped: unknown exception";
    }
}

// Maps the type number to one handler and the class that handler expects. A new action type needs
// a case here, and the class named in its cast must match the one the action is created with, or
// the handler receives null and does nothing.
void TChatGameActionHandler::dispatchGameAction(const std::shared_ptr<zarno::input::IGameAction>& pGameAction)
{
    using namespace zarno::input;
    switch (pGameAction->type()) {
    case GAMEACTION_GetChatChannelList:
        handleGetChanneListGameAction();
        break;
    // Both types share a handler because the kind of the channel, not the type of the action,
    // decides how it is opened.
    case GAMEACTION_OpenChatChannel:
    case GAMEACTION_OpenMessageToChatChannel:
        handleOpenChatChannelGameAction(chatGameActionAs<TGameActionChatChannel>(pGameAction));
        break;
    case GAMEACTION_CloseChatChannel:
        handleCloseChatChannelGameAction(chatGameActionAs<TGameActionChatChannel>(pGameAction));
        break;
    case GAMEACTION_ClearChatChannel:
        handleClearChatChannelGameAction(chatGameActionAs<TGameActionChatChannel>(pGameAction));
        break;
    case GAMEACTION_ShowServerMessages:
        handleSubscripeToServerLogGameAction(chatGameActionAs<TGameActionChatChannel>(pGameAction));
        break;
    case GAMEACTION_HideServerMessages:
        handleUnsubscripeServerLogGameAction(chatGameActionAs<TGameActionChatChannel>(pGameAction));
        break;
    case GAMEACTION_MuteChatChannel:
        handleMuteChannelGameAction(chatGameActionAs<TGameActionChatChannel>(pGameAction));
        break;
    case GAMEACTION_UnmuteChatChannel:
        handleUnmuteChannelGameAction(chatGameActionAs<TGameActionChatChannel>(pGameAction));
        break;
    // The two invitations are treated alike: player name and channel id both come from the action.
    case GAMEACTION_InvitePlayerToChatChannel:
    case GAMEACTION_InvitePlayerToPrivateChatChannel:
        handleInvitePlayerToChannelGameAction(chatGameActionAs<TGameActionInvitePlayerToChatChannel>(pGameAction));
        break;
    case GAMEACTION_ExcludePlayerFromChatChannel:
        handleExcludePlayerFromChannelGameAction(
            chatGameActionAs<TGameActionExcludePlayerFromChatChannel>(pGameAction));
        break;
    case GAMEACTION_SetStatusLine:
        handleSetStatusLineGameAction(chatGameActionAs<TGameActionSetStatusLine>(pGameAction));
        break;
    case GAMEACTION_ClearOldestMessageFromMapwindow:
        handleClearOldestMessageFromMapwindowGameAction();
        break;
    case GAMEACTION_AddSystemTextMessage:
        handleAddSystemChatMessageGameAction(chatGameActionAs<TGameActionAddTextMessage>(pGameAction));
        break;
    case GAMEACTION_AddMapWindowTextMessage:
        handleAddBeneathMiddleWorldmapMessageGameAction(chatGameActionAs<TGameActionAddTextMessage>(pGameAction));
        break;
    case GAMEACTION_IgnoreName:
        handleIgnoreNameGameAction(chatGameActionAs<TGameActionIgnoreName>(pGameAction));
        break;
    case GAMEACTION_UnignoreName:
        handleUnignoreNameGameAction(chatGameActionAs<TGameActionUnignoreName>(pGameAction));
        break;
    case GAMEACTION_GetGuildMessage:
        handleGetGuildMessage();
        break;
    // One handler serves both types, and the comparison supplies its argument: true for Show,
    // false for Hide. Nothing else is read from the action, so it needs no cast.
    case GAMEACTION_ShowJoinLeaveMessages:
    case GAMEACTION_HideJoinLeaveMessages:
        handleToggleChannelJoinLeaveMessagesGameAction(pGameAction->type() == GAMEACTION_ShowJoinLeaveMessages);
        break;
    case GAMEACTION_SendChatMessageWithSpeechVolume:
        handleSendTalkChatMessageWithSpeechVolumeGameAction(
            chatGameActionAs<TGameActionSendChatMessageWithSpeechVolume>(pGameAction));
        break;
    case GAMEACTION_SendChatMessage:
        handleSendTalkChatMessageAsGamemeasterBroadcastGameAction(
            chatGameActionAs<TGameActionSendChatMessage>(pGameAction));
        break;
    case GAMEACTION_SendChatMessageWithChannelId:
        handleSendTalkChatMessageWithChannelIDGameAction(
            chatGameActionAs<TGameActionSendChatMessageWithChannelID>(pGameAction));
        break;
    case GAMEACTION_SendChatMessageWithRecipient:
        handleSendTalkChatMessageWidthRecipientGameAction(
            chatGameActionAs<TGameActionSendChatMessageWithRecipient>(pGameAction));
        break;
    case GAMEACTION_SendChatMessageToNpc:
        handleSendTalkChatMessageToNpcGameAction(chatGameActionAs<TGameActionSendChatMessageToNpc>(pGameAction));
        break;
    case GAMEACTION_AddGuiTutorialMarker:
        handleAddGUITutorialMarkerGameAction(chatGameActionAs<TGameActionAddGUITutorialMarker>(pGameAction));
        break;
    case GAMEACTION_RemoveAllTutorialMarkers:
        handleRemoveAllTutorialMarkersGameAction();
        break;
    // Other types pass without a log line, so actions that do not concern the chat may be fed in
    // as well.
    default:
        break;
    }
}

void TChatGameActionHandler::handleGetChanneListGameAction()
{
    Q_EMIT sendGetChanneList(zarno::protobuf::protocol::GameclientMessageGetChannels());
}

// The kind of the channel decides who opens it. A channel with a server id, a conversation with a
// player and the player's own private channel are only requested by a message, and the storage is
// not touched here. The local, server log, NPC and loot channels need no request and are opened in
// the storage at once.
void TChatGameActionHandler::handleOpenChatChannelGameAction(
    std::shared_ptr<zarno::input::TGameActionChatChannel> pGameAction)
{
    if (!pGameAction || !pGameAction->channel())
        return;
    const auto& pChannel = pGameAction->channel();
    switch (pChannel->kind()) {
    case TChannelIDChatChannelIdentifier::Kind:
        // The kind is just a value; the cast confirms the class before channelId() is read. If the
        // two disagree, no message is sent.
        if (const auto pServerChannel = std::dynamic_pointer_cast<TChannelIDChatChannelIdentifier>(pChannel)) {
            zarno::protobuf::protocol::GameclientMessageJoinChannel Message;
            Message.set_channel_id(pServerChannel->channelId());
            Q_EMIT sendJoinChannel(Message);
        }
        break;
    case TMessageToChatChannelIdentifier::Kind: {
        zarno::protobuf::protocol::GameclientMessagePrivateChannel Message;
        // For this kind the display name goes out as the name to talk to, so it must remain the
        // bare name. The conversion to std::string yields UTF-8.
        Message.set_name(pChannel->displayName().toStdString());
        Q_EMIT sendPrivateChannel(Message);
        break;
    }
    case TOwnPrivateChannelToOpenIdentifier::Kind:
        Q_EMIT sendOpenChannel(zarno::protobuf::protocol::GameclientMessageOpenChannel());
        break;
    case TLocalChatChannelIdentifier::Kind:
    case TServerLogChannelIdentifier::Kind:
    case TNpcChatChannelIdentifier::Kind:
    case TLootChannelIdentifier::Kind:
        if (m_pChannelStorage)
            m_pChannelStorage->openChannel(pChannel, true);
        break;
    default:
        break;
    }
}

// Closing has two halves: tell the server where that applies, then drop the channel from the
// storage. Channels that are neither NPC chat nor identified by a server id skip the first half.
void TChatGameActionHandler::handleCloseChatChannelGameAction(
    std::shared_ptr<zarno::input::TGameActionChatChannel> pGameAction)
{
    if (!pGameAction || !pGameAction->channel())
        return;
    const auto& pChannel = pGameAction->channel();
    if (pChannel->kind() == TNpcChatChannelIdentifier::Kind) {
        Q_EMIT sendCloseNPCChannel(zarno::protobuf::protocol::GameclientMessageCloseNPCChannel());
    } else if (const auto pServerChannel = std::dynamic_pointer_cast<TChannelIDChatChannelIdentifier>(pChannel)) {
        const quint16 ChannelId = pServerChannel->channelId();
        // Ids outside the private range are left without asking the storage. Id 5 therefore always
        // sends the leave message, while id 10 sends it only if the storage holds the channel and
        // it is not closed.
        bool Leave = true;
        if (isPlayersPrivateChannelId(ChannelId)) {
            // Without a storage, or with a channel it does not know, pOpen is null and Leave
            // becomes false.
            const auto pOpen = m_pChannelStorage ? m_pChannelStorage->channelByIdentifier(pChannel) : nullptr;
            Leave = pOpen && !pOpen->isClosed();
        }
        if (Leave) {
            zarno::protobuf::protocol::GameclientMessageLeaveChannel Message;
            Message.set_channel_id(ChannelId);
            Q_EMIT sendLeaveChannel(Message);
        }
    }
    // Runs last, because the lookup above needs the channel to be still in the storage. It also
    // runs when no leave message was sent, so a private channel that is already closed can still
    // be removed.
    if (m_pChannelStorage)
        m_pChannelStorage->removeChannel(pChannel);
}

void TChatGameActionHandler::handleClearChatChannelGameAction(
    std::shared_ptr<zarno::input::TGameActionChatChannel> pGameAction)
{
    if (!pGameAction || !m_pChannelStorage)
        return;
    // The lookup can come back empty, and then nothing happens. Clearing is purely local: the
    // channel stays in the storage and no message is sent.
    if (const auto pChannel = m_pChannelStorage->channelByIdentifier(pGameAction->channel()))
        pChannel->clear();
}

// Common body of the four slots that follow. It changes only a channel the storage already holds
// and never opens one; a missing action, storage or channel ends it quietly.
void TChatGameActionHandler::setChannelFlag(
    const std::shared_ptr<zarno::input::TGameActionChatChannel>& pGameAction, int Flag, bool Value)
{
    if (!pGameAction || !m_pChannelStorage)
        return;
    const auto pChannel = m_pChannelStorage->channelByIdentifier(pGameAction->channel());
    if (!pChannel)
        return;
    // Every value other than ChatChannelFlagServerLog lands in the mute branch, so a third flag
    // would need a branch of its own here.
    if (Flag == ChatChannelFlagServerLog)
        pChannel->setSubscribedToServerLog(Value);
    else
        pChannel->setMuted(Value);
}

// This slot and the next three differ only in the pair they pass on: muting, for example, is
// ChatChannelFlagMute with true, and unmuting is the same flag with false.
void TChatGameActionHandler::handleSubscripeToServerLogGameAction(
    std::shared_ptr<zarno::input::TGameActionChatChannel> pGameAction)
{
    setChannelFlag(pGameAction, ChatChannelFlagServerLog, true);
}

void TChatGameActionHandler::handleUnsubscripeServerLogGameAction(
    std::shared_ptr<zarno::input::TGameActionChatChannel> pGameAction)
{
    setChannelFlag(pGameAction, ChatChannelFlagServerLog, false);
}

void TChatGameActionHandler::handleMuteChannelGameAction(
    std::shared_ptr<zarno::input::TGameActionChatChannel> pGameAction)
{
    setChannelFlag(pGameAction, ChatChannelFlagMute, true);
}

void TChatGameActionHandler::handleUnmuteChannelGameAction(
    std::shared_ptr<zarno::input::TGameActionChatChannel> pGameAction)
{
    setChannelFlag(pGameAction, ChatChannelFlagMute, false);
}

// Only asks the server: neither the storage nor the server log is changed here.
void TChatGameActionHandler::handleInvitePlayerToChannelGameAction(
    std::shared_ptr<zarno::input::TGameActionInvitePlayerToChatChannel> pGameAction)
{
    if (!pGameAction)
        return;
    zarno::protobuf::protocol::GameclientMessageInviteToChannel Message;
    Message.set_name(pGameAction->playerName().toStdString());
    // Narrowed to 16 bits, the width that channel ids have in this class; larger values would lose
    // their upper bits.
    Message.set_channel_id(static_cast<quint16>(pGameAction->channelId()));
    Q_EMIT sendInviteToChannel(Message);
}

// Counterpart of the invitation, with the same fields and the same narrowing of the channel id.
void TChatGameActionHandler::handleExcludePlayerFromChannelGameAction(
    std::shared_ptr<zarno::input::TGameActionExcludePlayerFromChatChannel> pGameAction)
{
    if (!pGameAction)
        return;
    zarno::protobuf::protocol::GameclientMessageExcludeFromChannel Message;
    Message.set_name(pGameAction->playerName().toStdString());
    Message.set_channel_id(static_cast<quint16>(pGameAction->channelId()));
    Q_EMIT sendExcludeFromChannel(Message);
}

void TChatGameActionHandler::handleSetStatusLineGameAction(
    std::shared_ptr<zarno::input::TGameActionSetStatusLine> pGameAction)
{
    // With map messages switched off the text is dropped, not kept for later, so switching them on
    // again does not bring it back.
    if (pGameAction && m_pTextStorage && showsMessagesOnMap())
        m_pTextStorage->setStatusText(pGameAction->text(), pGameAction->color(), false);
}

// Does not ask showsMessagesOnMap, so texts that are already stored can still be cleared after the
// option was switched off.
void TChatGameActionHandler::handleClearOldestMessageFromMapwindowGameAction()
{
    if (m_pTextStorage)
        m_pTextStorage->clearOldestMessage();
}

void TChatGameActionHandler::handleAddSystemChatMessageGameAction(
    std::shared_ptr<zarno::input::TGameActionAddTextMessage> pGameAction)
{
    // The server log is independent of the map option, so this line is written even when map
    // messages are off. It is stamped with the system time, not with m_pClock.
    if (pGameAction && m_pChannelStorage)
        m_pChannelStorage->addServerLogEntry(QDateTime::currentDateTime(), pGameAction->color(), pGameAction->text());
}

void TChatGameActionHandler::handleAddBeneathMiddleWorldmapMessageGameAction(
    std::shared_ptr<zarno::input::TGameActionAddTextMessage> pGameAction)
{
    // Follows the same rule as the status line: no text storage or no map messages means no text.
    if (pGameAction && m_pTextStorage && showsMessagesOnMap())
        m_pTextStorage->addGameMessage(pGameAction->text(), pGameAction->color());
}

void TChatGameActionHandler::handleIgnoreNameGameAction(std::shared_ptr<zarno::input::TGameActionIgnoreName> pGameAction)
{
    // Without an ignore list the slot stops before the log line too, so the log does not report a
    // change that was not made.
    if (!pGameAction || !m_pWhiteBlacklist)
        return;
    // The outcome of this call is not looked at: ignoring the same name twice writes two log
    // lines.
    m_pWhiteBlacklist->addBlacklistEntry(pGameAction->name(), false);
    if (m_pChannelStorage) {
        // The name replaces every "%1" in the translated text. A translation without that marker
        // is logged unchanged, and qtTrId returns the id itself when no translation is found.
        m_pChannelStorage->addServerLogEntry(QDateTime::currentDateTime(), IgnoreLogColor,
            qtTrId("ignoring_player_log_message").replace(QLatin1String("%1"), pGameAction->name()));
    }
}

// Mirror of handleIgnoreNameGameAction: the list is changed first, then the log line is written,
// and that line appears even if the name was not on the list.
void TChatGameActionHandler::handleUnignoreNameGameAction(
    std::shared_ptr<zarno::input::TGameActionUnignoreName> pGameAction)
{
    if (!pGameAction || !m_pWhiteBlacklist)
        return;
    m_pWhiteBlacklist->removeBlacklistEntry(pGameAction->name());
    if (m_pChannelStorage) {
        m_pChannelStorage->addServerLogEntry(QDateTime::currentDateTime(), IgnoreLogColor,
            qtTrId("unignoring_player_log_message").replace(QLatin1String("%1"), pGameAction->name()));
    }
}

void TChatGameActionHandler::handleGetGuildMessage()
{
    Q_EMIT sendGuildMessage(zarno::protobuf::protocol::GameclientMessageGuildMessage());
}

void TChatGameActionHandler::handleSendTalkChatMessageWithSpeechVolumeGameAction(
    std::shared_ptr<zarno::input::TGameActionSendChatMessageWithSpeechVolume> pGameAction)
{
    if (!pGameAction)
        return;
    // No echo: the server sends the talk back.
    zarno::protobuf::protocol::GameclientMessageTalk Message;
    // Throws for an unknown volume before the signal is emitted, so a half-filled message never
    // leaves.
    Message.set_mode(protocolTalkMode(talkModeOfSpeechVolume(pGameAction->speechVolume())));
    Message.set_text(pGameAction->message().toStdString());
    Q_EMIT sendTalkMessage(Message);
}

void TChatGameActionHandler::handleSendTalkChatMessageAsGamemeasterBroadcastGameAction(
    std::shared_ptr<zarno::input::TGameActionSendChatMessage> pGameAction)
{
    if (!pGameAction)
        return;
    zarno::protobuf::protocol::GameclientMessageTalk Message;
    // The mode alone marks the broadcast; neither a receiver nor a channel id is set.
    Message.set_mode(protocolTalkMode(zarno::chat::EChatmessageMode::GAMEMASTER_BROADCAST));
    Message.set_text(pGameAction->message().toStdString());
    Q_EMIT sendTalkMessage(Message);
}

void TChatGameActionHandler::handleSendTalkChatMessageWithChannelIDGameAction(
    std::shared_ptr<zarno::input::TGameActionSendChatMessageWithChannelID> pGameAction)
{
    if (!pGameAction)
        return;
    zarno::protobuf::protocol::GameclientMessageTalk Message;
    // Any flag other than 0 selects the gamemaster mode: 0 gives CHANNEL, while 1 and 2 both give
    // GAMEMASTER_CHANNEL. The channel id is set in either case.
    Message.set_mode(protocolTalkMode(pGameAction->flag() != 0 ? zarno::chat::EChatmessageMode::GAMEMASTER_CHANNEL
                                                               : zarno::chat::EChatmessageMode::CHANNEL));
    Message.set_channel_id(pGameAction->channelId());
    Message.set_text(pGameAction->message().toStdString());
    Q_EMIT sendTalkMessage(Message);
}

// Writes the player's own line into the storage, then sends the talk. The flag decides both the
// mode of the message and where the echo goes: into the local chat for gamemaster talk, otherwise
// into the conversation with the recipient.
void TChatGameActionHandler::handleSendTalkChatMessageWidthRecipientGameAction(
    std::shared_ptr<zarno::input::TGameActionSendChatMessageWithRecipient> pGameAction)
{
    if (!pGameAction)
        return;
    // Without a clock the system time stamps the echo, so a missing clock does not hold the
    // message back.
    const QDateTime Now = m_pClock ? m_pClock->currentDateTime() : QDateTime::currentDateTime();
    // Both echoes use the colour of PRIVATE_TO, also when the message itself leaves as
    // GAMEMASTER_PRIVATE_TO.
    const QColor EchoColor = chatMessageModeColor(zarno::chat::EChatmessageMode::PRIVATE_TO);
    // The player speaks: neither echo plays a sound.
    zarno::chat::EChatmessageMode Mode = zarno::chat::EChatmessageMode::PRIVATE_TO;
    // Only the value 1 counts as gamemaster talk; 0 and 2 both keep PRIVATE_TO. The mode is set
    // before the storage is tested, so the message leaves in the right mode even when there is
    // nowhere to write the echo.
    if (pGameAction->atFormFlag() == 1) {
        Mode = zarno::chat::EChatmessageMode::GAMEMASTER_PRIVATE_TO;
        if (m_pChannelStorage) {
            m_pChannelStorage->addLocalChatEntry(Now, EchoColor, pGameAction->message(), pGameAction->speakerName(),
                pGameAction->speakerLevel(), false, 0);
        }
    } else if (m_pChannelStorage) {
        // Unlike the local echo, this one is given the recipient, which names the conversation the
        // line belongs to.
        m_pChannelStorage->addPrivateEntry(Now, EchoColor, pGameAction->recipient(), pGameAction->message(),
            pGameAction->speakerName(), pGameAction->speakerLevel(), false, 0);
    }
    // Built outside the branches: both kinds of private talk send the same fields and differ only
    // in the mode.
    zarno::protobuf::protocol::GameclientMessageTalk Message;
    Message.set_mode(protocolTalkMode(Mode));
    Message.set_receiver(pGameAction->recipient().toStdString());
    Message.set_text(pGameAction->message().toStdString());
    Q_EMIT sendTalkMessage(Message);
}

void TChatGameActionHandler::handleSendTalkChatMessageToNpcGameAction(
    std::shared_ptr<zarno::input::TGameActionSendChatMessageToNpc> pGameAction)
{
    if (!pGameAction)
        return;
    // The echo is written here because the line is the player's own; without a storage it is
    // skipped and the message is still sent.
    if (m_pChannelStorage) {
        m_pChannelStorage->addOwnNpcEntry(m_pClock ? m_pClock->currentDateTime() : QDateTime::currentDateTime(),
            chatMessageModeColor(zarno::chat::EChatmessageMode::NPC_TO), pGameAction->message(),
            pGameAction->speakerName(), pGameAction->speakerLevel());
    }
    // No receiver is set, so the NPC_TO mode is all that tells the server whom the text is meant
    // for.
    zarno::protobuf::protocol::GameclientMessageTalk Message;
    Message.set_mode(protocolTalkMode(zarno::chat::EChatmessageMode::NPC_TO));
    Message.set_text(pGameAction->message().toStdString());
    Q_EMIT sendTalkMessage(Message);
}

void TChatGameActionHandler::handleAddGUITutorialMarkerGameAction(
    std::shared_ptr<zarno::input::TGameActionAddGUITutorialMarker> pGameAction)
{
    // An action with an object context is passed over here; only markers without one are
    // considered.
    if (!pGameAction || pGameAction->objectContext() || !m_pChannelStorage)
        return;
    // The marker applies to a keyword of the NPC chat, so the context must be of that class. With
    // any other context, or none, the cast gives null and no marker is set.
    const auto pKeyword
        = std::dynamic_pointer_cast<zarno::input::TLocationNPCChatKeywordGameActionContext>(pGameAction->context());
    if (pKeyword)
        m_pChannelStorage->setNpcTutorialMarker(static_cast<int>(pGameAction->markerID()), pKeyword->keyword());
}

// Clears the markers in the channel storage in one go; no marker id or keyword is needed.
void TChatGameActionHandler::handleRemoveAllTutorialMarkersGameAction()
{
    if (m_pChannelStorage)
        m_pChannelStorage->removeAllTutorialMarkers();
}

// The setting is a client option, not a property of a channel, so one action applies to the chat
// as a whole. Without client options the request has no effect.
void TChatGameActionHandler::handleToggleChannelJoinLeaveMessagesGameAction(bool ShowJoinLeaveMessages)
{
    if (m_pClientOptions)
        m_pClientOptions->setBoolOption(EClientOption::consoleShowJoinLeaveMessages, ShowJoinLeaveMessages);
}

} // namespace zarno::chat

#include "moc_TChatGameActionHandler.cpp"
