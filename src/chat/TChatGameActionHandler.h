/*
 * Declares the link between game actions and the chat: actions come in through handleGameAction,
 * and client messages leave through the send signals, so the class needs no network object of its
 * own. The other action slots are the single steps that the dispatch reaches by type number. The
 * collaborators are shared with the rest of the session and are set by the constructor, except for
 * the ignore list, which setWhiteBlacklist supplies afterwards.
 */
#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>

#include <memory>

namespace shared {
// A forward declaration is enough for the collaborators and actions, as std::shared_ptr may be
// declared with an incomplete type. Code that creates or uses these objects must include their
// full headers.
class IClockService;
}
namespace zarno::config {
class TClientOptions;
}
namespace zarno::input {
class IGameAction;
class TGameActionAddGUITutorialMarker;
class TGameActionAddTextMessage;
class TGameActionChatChannel;
class TGameActionExcludePlayerFromChatChannel;
class TGameActionIgnoreName;
class TGameActionInvitePlayerToChatChannel;
class TGameActionSendChatMessage;
class TGameActionSendChatMessageToNpc;
class TGameActionSendChatMessageWithChannelID;
class TGameActionSendChatMessageWithRecipient;
class TGameActionSendChatMessageWithSpeechVolume;
class TGameActionSetStatusLine;
class TGameActionUnignoreName;
} // namespace zarno::input

namespace zarno::chat {

class TChatChannelStorage;
class TTextStorage;
class TWhiteBlacklist;

// Carries out the chat's game actions: channels are opened, closed, cleared, muted and subscribed, players invited,
// excluded and ignored, talk of every kind leaves as client messages, and client-made lines go to the map or the
// server log. One per game session; GUI thread only. An action that cannot be carried out (an unknown speech
// volume) is logged by its number and dropped: nothing thrown leaves a slot.
class TChatGameActionHandler : public QObject
{
    Q_OBJECT

public:
    // The leading :: makes the lookup of shared start at the global namespace, so a namespace of
    // that name inside zarno could not be picked up by mistake.
    TChatGameActionHandler(std::shared_ptr<TChatChannelStorage> pChannelStorage,
        std::shared_ptr<TTextStorage> pTextStorage, std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<::shared::IClockService> pClock);
    ~TChatGameActionHandler() override;

    // The client's ignore list; while it is empty, ignoring and unignoring do nothing.
    void setWhiteBlacklist(std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist);
    // Returns the member itself, not a copy: the reference follows a later setWhiteBlacklist and
    // is valid only as long as the handler lives. Copy the pointer to keep the list.
    const std::shared_ptr<TWhiteBlacklist>& whiteBlacklist() const { return m_pWhiteBlacklist; }

Q_SIGNALS:
    // The send signals carry a complete message by value. A receiver on a queued connection needs
    // the message type to be known to Qt's metatype system.
    void sendGetChanneList(zarno::protobuf::protocol::GameclientMessageGetChannels GetChannelListMessage);
    void sendJoinChannel(zarno::protobuf::protocol::GameclientMessageJoinChannel JoinChannelMessage);
    void sendOpenChannel(zarno::protobuf::protocol::GameclientMessageOpenChannel OpenChannelMessage);
    void sendPrivateChannel(zarno::protobuf::protocol::GameclientMessagePrivateChannel PrivateChannelMessage);
    void sendCloseNPCChannel(zarno::protobuf::protocol::GameclientMessageCloseNPCChannel CloseNPCChannelMessage);
    void sendLeaveChannel(zarno::protobuf::protocol::GameclientMessageLeaveChannel LeaveChannelMessage);
    void sendInviteToChannel(zarno::protobuf::protocol::GameclientMessageInviteToChannel InviteToChannelMessage);
    void sendExcludeFromChannel(
        zarno::protobuf::protocol::GameclientMessageExcludeFromChannel ExcludeFromChannelMessage);
    void sendGuildMessage(zarno::protobuf::protocol::GameclientMessageGuildMessage GuildMessageMessage);
    // Five slots emit this signal, and the mode in the message tells them apart. A receiver is set
    // only for private talk, a channel id only for channel talk.
    void sendTalkMessage(zarno::protobuf::protocol::GameclientMessageTalk GuildMessageMessage);
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    // Ignores null and action types that have no handler. The action is only read, so the same
    // object can be delivered to other receivers too.
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void handleGetChanneListGameAction();
    void handleOpenChatChannelGameAction(std::shared_ptr<zarno::input::TGameActionChatChannel> pGameAction);
    void handleCloseChatChannelGameAction(std::shared_ptr<zarno::input::TGameActionChatChannel> pGameAction);
    void handleClearChatChannelGameAction(std::shared_ptr<zarno::input::TGameActionChatChannel> pGameAction);
    // These four flag slots expect the channel to be in the storage already; for an unknown
    // channel they do nothing.
    void handleSubscripeToServerLogGameAction(std::shared_ptr<zarno::input::TGameActionChatChannel> pGameAction);
    void handleUnsubscripeServerLogGameAction(std::shared_ptr<zarno::input::TGameActionChatChannel> pGameAction);
    void handleMuteChannelGameAction(std::shared_ptr<zarno::input::TGameActionChatChannel> pGameAction);
    void handleUnmuteChannelGameAction(std::shared_ptr<zarno::input::TGameActionChatChannel> pGameAction);
    void handleInvitePlayerToChannelGameAction(
        std::shared_ptr<zarno::input::TGameActionInvitePlayerToChatChannel> pGameAction);
    void handleExcludePlayerFromChannelGameAction(
        std::shared_ptr<zarno::input::TGameActionExcludePlayerFromChatChannel> pGameAction);
    void handleSetStatusLineGameAction(std::shared_ptr<zarno::input::TGameActionSetStatusLine> pGameAction);
    // Works on stored map texts whether or not new ones are currently shown.
    void handleClearOldestMessageFromMapwindowGameAction();
    void handleAddSystemChatMessageGameAction(std::shared_ptr<zarno::input::TGameActionAddTextMessage> pGameAction);
    void handleAddBeneathMiddleWorldmapMessageGameAction(
        std::shared_ptr<zarno::input::TGameActionAddTextMessage> pGameAction);
    void handleIgnoreNameGameAction(std::shared_ptr<zarno::input::TGameActionIgnoreName> pGameAction);
    void handleUnignoreNameGameAction(std::shared_ptr<zarno::input::TGameActionUnignoreName> pGameAction);
    void handleGetGuildMessage();
    void handleSendTalkChatMessageWithSpeechVolumeGameAction(
        std::shared_ptr<zarno::input::TGameActionSendChatMessageWithSpeechVolume> pGameAction);
    void handleSendTalkChatMessageAsGamemeasterBroadcastGameAction(
        std::shared_ptr<zarno::input::TGameActionSendChatMessage> pGameAction);
    void handleSendTalkChatMessageWithChannelIDGameAction(
        std::shared_ptr<zarno::input::TGameActionSendChatMessageWithChannelID> pGameAction);
    // Changes local state as well as sending: the echo is written first, then sendTalkMessage is
    // emitted.
    void handleSendTalkChatMessageWidthRecipientGameAction(
        std::shared_ptr<zarno::input::TGameActionSendChatMessageWithRecipient> pGameAction);
    void handleSendTalkChatMessageToNpcGameAction(
        std::shared_ptr<zarno::input::TGameActionSendChatMessageToNpc> pGameAction);
    // Acts only on a marker for an NPC chat keyword; other markers are left alone.
    void handleAddGUITutorialMarkerGameAction(
        std::shared_ptr<zarno::input::TGameActionAddGUITutorialMarker> pGameAction);
    void handleRemoveAllTutorialMarkersGameAction();
    void handleToggleChannelJoinLeaveMessagesGameAction(bool ShowJoinLeaveMessages);

private:
    // Has no catch of its own and reads the type at once, so call it through handleGameAction,
    // which rules out null and handles exceptions.
    void dispatchGameAction(const std::shared_ptr<zarno::input::IGameAction>& pGameAction);
    // Flag takes one of the enumerators defined in the source file; Value switches it on or off.
    void setChannelFlag(const std::shared_ptr<zarno::input::TGameActionChatChannel>& pGameAction, int Flag,
        bool Value);
    bool showsMessagesOnMap() const;

    // Receives the echoes, the server log lines and the tutorial markers. While null, the messages
    // that need no echo or lookup are still sent.
    std::shared_ptr<TChatChannelStorage> m_pChannelStorage;
    // Holds the status text and the messages shown on the map.
    std::shared_ptr<TTextStorage> m_pTextStorage;
    // Null until setWhiteBlacklist is called.
    std::shared_ptr<TWhiteBlacklist> m_pWhiteBlacklist;
    // Read for the map message option and written for the join and leave messages option.
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    // Stamps the echoes of private and NPC talk; server log lines take the system time directly.
    std::shared_ptr<::shared::IClockService> m_pClock;
};

} // namespace zarno::chat
