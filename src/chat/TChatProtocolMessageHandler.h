#pragma once

#include "gameactions/chat/TChatChannelIdentifierBase.h"
#include "protobuf/ProtocolForward.h"
#include "protocol/types/EChatmessageMode.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace shared {
class IClockService;
}
namespace zarno::config {
class TClientOptions;
}
namespace zarno::creatures {
class TCreature;
}
namespace zarno::effects {
class TEffectStorage;
}
namespace zarno::input {
class IGameAction;
}
namespace zarno::shared {
class TZarnoUrlTools;
}

namespace zarno::chat {

class ILootValueColorCoding;
class TChatChannelStorage;
class TTextStorage;
class TWhiteBlacklist;

using TChatChannelIdentifierList = std::vector<std::shared_ptr<TChatChannelIdentifierBase>>;

// Turns the game server's chat messages into chat lines, on-map texts, numbers over the map and channel changes,
// dropping the lines of ignored players. One per game session; GUI thread only. A message that cannot be handled
// (an unknown mode or event) is logged by its number and dropped: nothing thrown leaves a slot.
class TChatProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TChatProtocolMessageHandler(std::shared_ptr<ILootValueColorCoding> pItemPriceStorage,
        std::shared_ptr<zarno::effects::TEffectStorage> pEffectStorage, std::shared_ptr<TTextStorage> pTextStorage,
        std::shared_ptr<TChatChannelStorage> pChannelStorage, std::shared_ptr<::shared::IClockService> pClock,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<zarno::shared::TZarnoUrlTools> pUrlTools,
        std::weak_ptr<zarno::creatures::TCreature> pPlayerCreature);
    ~TChatProtocolMessageHandler() override;

    // The client's ignore list; while it is empty nothing is dropped.
    void setWhiteBlacklist(std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist);
    const std::shared_ptr<TWhiteBlacklist>& whiteBlacklist() const { return m_pWhiteBlacklist; }

    // The loot text to the information text (as rich text, escaped) and to the loot channel or server log.
    void handleLootMessageForChannelAndStatusMessage(const QString& Text);

    // The other player's name in a channel invitation or exclusion notice; empty when the text is neither.
    static QString channelManagementName(const QString& Text);

Q_SIGNALS:
    void currentlyAvailableChannels(zarno::chat::TChatChannelIdentifierList ChannelList);
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    void handleTalkMessage(zarno::protobuf::protocol::GameserverMessageTalk TalkMessage);
    virtual void handleMessageMessage(zarno::protobuf::protocol::GameserverMessageMessage MessageMessage);
    void handleOpenChannelMessage(zarno::protobuf::protocol::GameserverMessageOpenChannel OpenChannelMessage);
    void handleOpenOwnChannelMessage(zarno::protobuf::protocol::GameserverMessageOpenOwnChannel OpenOwnChannelMessage);
    void handleCloseChannelMessage(zarno::protobuf::protocol::GameserverMessageCloseChannel CloseChannelMessage);
    void handleChannelsMessage(zarno::protobuf::protocol::GameserverMessageChannels ChannelsMessage);
    void handlePrivateChannelMessage(zarno::protobuf::protocol::GameserverMessagePrivateChannel PrivateChannelMessage);
    void handleChannelEventMessage(zarno::protobuf::protocol::GameserverMessageChannelEvent ChannelEventMessage);
    void onChatProtocolMessageHandlerOptionsChanged();
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<zarno::creatures::TCreature> pPlayer);

private:
    struct TOptionCache
    {
        bool consoleShowJoinLeaveMessages = false;
        bool consoleShowEventMessages = false;
        bool consoleShowInfoMessages = false;
        bool consoleShowStatusMessagesOwn = false;
        bool consoleShowStatusMessagesOfOthers = false;
        bool openNewPrivateMessagesInNewTab = false;
        bool gameWindowShowTextualEffects = false;
        bool gameWindowShowMessages = false;
        bool gameWindowShowPrivateMessages = false;
        bool gameWindowShowBoostedCreatureMessages = false;
        bool gameWindowShowOfflineTrainingMessages = false;
        bool gameWindowShowStoreMessages = false;
        bool gameWindowShowPotionMessages = false;
        bool gameWindowShowHotkeyUsageMessages = false;
        bool gameWindowShowLootMessages = false;
        bool gameWindowShowOwnSpells = false;
        bool gameWindowShowOthersSpells = false;
        int colorizeLootStyle = 0;
    };

    void talk(const zarno::protobuf::protocol::GameserverMessageTalk& Message);
    void privateMessage(const zarno::protobuf::protocol::GameserverMessageTalk& Message, const QString& Text,
        bool PlayersOwn);
    void message(const zarno::protobuf::protocol::GameserverMessageMessage& Message);
    void numericalEffects(const zarno::protobuf::protocol::GameserverMessageMessage& Message, EChatmessageMode Mode);
    void channelManagement(const zarno::protobuf::protocol::GameserverMessageMessage& Message, const QString& Text);
    void serverLogLine(EChatmessageMode Mode, const QString& Text);
    void channels(const zarno::protobuf::protocol::GameserverMessageChannels& Message);
    void channelEvent(const zarno::protobuf::protocol::GameserverMessageChannelEvent& Message);
    bool isDroppedSpeaker(EChatmessageMode Mode, const QString& Speaker) const;
    bool isPlayersOwn(const QString& Speaker) const;
    QDateTime now() const;

    std::shared_ptr<ILootValueColorCoding> m_pItemPriceStorage;
    std::shared_ptr<zarno::effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<TTextStorage> m_pTextStorage;
    std::shared_ptr<TChatChannelStorage> m_pChannelStorage;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<TWhiteBlacklist> m_pWhiteBlacklist;
    std::shared_ptr<zarno::shared::TZarnoUrlTools> m_pUrlTools;
    // Lower case; empty until the player's creature is known.
    QString m_PlayerName;
    TOptionCache m_Options;
};

} // namespace zarno::chat

Q_DECLARE_METATYPE(zarno::chat::TChatChannelIdentifierList)
