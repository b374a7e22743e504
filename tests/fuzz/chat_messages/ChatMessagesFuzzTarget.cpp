// The server's chat messages as the queue hands them on, through the chat's server-message handler the session
// connects to it, with the ignore list set and every on-map and console option on. The input is a sequence of
// records: a 2-byte little-endian length, then that many bytes of a serialised GameserverMessage; only records that
// carry one of the eight chat messages are queued. Nothing may leave the handler's slots: an exception that reaches
// the queue's caller is a finding.

#include "FuzzInput.h"
#include "support/TManualClock.h"

#include "chat/channels/TChatChannelStorage.h"
#include "chat/TChatProtocolMessageHandler.h"
#include "chat/channels/TClientChatEntryFactory.h"
#include "chat/overlaytexts/TTextStorage.h"
#include "chat/TWhiteBlacklist.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "effects/TEffectStorage.h"
#include "protocol/TProtocolMessageQueue.h"
#include "shared/net/TZarnoUrlTools.h"

#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_features_metatypes.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_map_metatypes.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/gameserver_market_store_metatypes.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protobuf/gameserver_player_chat_metatypes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

namespace wire = zarno::protobuf::protocol;
using zarno::chat::TChatProtocolMessageHandler;
using zarno::config::EClientOption;
using zarno::protocol::TProtocolMessageQueue;

// The options and the ignore list, made once: the server's messages only read them (the player's own actions
// change them), and building the options with their defaults took a quarter of each input's time.
struct TChatSettings
{
    TChatSettings()
    {
        for (const auto Option : { EClientOption::openNewPrivateMessagesInNewTab,
                 EClientOption::consoleShowJoinLeaveMessages, EClientOption::consoleShowEventMessages,
                 EClientOption::consoleShowInfoMessages, EClientOption::consoleShowStatusMessagesOfOthers,
                 EClientOption::consoleShowStatusMessagesOwn, EClientOption::gameWindowShowBoostedCreatureMessages,
                 EClientOption::gameWindowShowHotkeyUsageMessages, EClientOption::gameWindowShowLootMessages,
                 EClientOption::gameWindowShowMessages, EClientOption::gameWindowShowOfflineTrainingMessages,
                 EClientOption::gameWindowShowOthersSpells, EClientOption::gameWindowShowOwnSpells,
                 EClientOption::gameWindowShowPotionMessages, EClientOption::gameWindowShowPrivateMessages,
                 EClientOption::gameWindowShowStoreMessages, EClientOption::gameWindowShowTextualEffects }) {
            pOptions->setBoolOption(Option, true);
        }
        pOptions->setIntOption(EClientOption::colorizeLootStyle, 1);
        pWhiteBlacklist->addBlacklistEntry(QStringLiteral("Bram"), false);
    }

    std::shared_ptr<zarno::config::TClientOptions> pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<zarno::chat::TWhiteBlacklist> pWhiteBlacklist
        = std::make_shared<zarno::chat::TWhiteBlacklist>(pOptions);
};

// The chat's state, new for every input so that a finding does not depend on the inputs before it.
struct TChatModel
{
    explicit TChatModel(const TChatSettings& Settings)
        : pOptions(Settings.pOptions)
        , pWhiteBlacklist(Settings.pWhiteBlacklist)
    {
        pPlayer->setName(QStringLiteral("Orrin"));
        pHandler = std::make_shared<TChatProtocolMessageHandler>(
            std::make_shared<zarno::cyclopedia::TItemPriceStorage>(nullptr, nullptr), pEffects, pTexts, pChannels,
            pClock, pOptions, std::make_shared<zarno::shared::TZarnoUrlTools>(), pPlayer);
        pHandler->setWhiteBlacklist(pWhiteBlacklist);
        pChannels->onPlayerCreatureAddedToCreatureStorage(pPlayer);
        pTexts->onPlayerCreatureAddedToGameSession(pPlayer);
        const auto* pChat = pHandler.get();
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedTalkMessage, pChat,
            &TChatProtocolMessageHandler::handleTalkMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedMessageMessage, pChat,
            &TChatProtocolMessageHandler::handleMessageMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedOpenChannelMessage, pChat,
            &TChatProtocolMessageHandler::handleOpenChannelMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedOpenOwnChannelMessage, pChat,
            &TChatProtocolMessageHandler::handleOpenOwnChannelMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedCloseChannelMessage, pChat,
            &TChatProtocolMessageHandler::handleCloseChannelMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedChannelsMessage, pChat,
            &TChatProtocolMessageHandler::handleChannelsMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedPrivateChannelMessage, pChat,
            &TChatProtocolMessageHandler::handlePrivateChannelMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedChannelEventMessage, pChat,
            &TChatProtocolMessageHandler::handleChannelEventMessage);
    }

    std::shared_ptr<testsupport::TManualClock> pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<zarno::config::TClientOptions> pOptions;
    std::shared_ptr<zarno::chat::TWhiteBlacklist> pWhiteBlacklist;
    std::shared_ptr<zarno::creatures::TCreature> pPlayer = zarno::creatures::TCreature::create(0x10000001);
    std::shared_ptr<zarno::chat::TTextStorage> pTexts = std::make_shared<zarno::chat::TTextStorage>(pClock, 10, 9);
    std::shared_ptr<zarno::chat::TChatChannelStorage> pChannels = std::make_shared<zarno::chat::TChatChannelStorage>(
        50, std::make_shared<zarno::chat::TClientChatEntryFactory>(pClock));
    std::shared_ptr<zarno::effects::TEffectStorage> pEffects = std::make_shared<zarno::effects::TEffectStorage>(400);
    std::shared_ptr<TChatProtocolMessageHandler> pHandler;
    TProtocolMessageQueue Queue { nullptr };
};

bool isChatMessage(const wire::GameserverMessage& Message)
{
    return Message.HasExtension(wire::GameserverMessageTalk::payload)
        || Message.HasExtension(wire::GameserverMessageMessage::payload)
        || Message.HasExtension(wire::GameserverMessageOpenChannel::payload)
        || Message.HasExtension(wire::GameserverMessageOpenOwnChannel::payload)
        || Message.HasExtension(wire::GameserverMessageCloseChannel::payload)
        || Message.HasExtension(wire::GameserverMessageChannels::payload)
        || Message.HasExtension(wire::GameserverMessagePrivateChannel::payload)
        || Message.HasExtension(wire::GameserverMessageChannelEvent::payload);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t Size)
{
    fuzz::setUpCoreApplicationOnce("chat_messages_fuzz", fuzz::SilentLogRules);
    static const TChatSettings Settings;
    TChatModel Model(Settings);
    fuzz::forEachLengthPrefixedRecord(pData, Size, [&Model](const uint8_t* pRecord, size_t Length) {
        auto pMessage = std::make_shared<wire::GameserverMessage>();
        // As the translator reads a serialised message: whatever part of it parses.
        pMessage->ParsePartialFromArray(pRecord, int(Length));
        if (!isChatMessage(*pMessage))
            return;
        Model.pClock->advanceMilliseconds(250);
        Model.pTexts->update(Model.pClock->currentMilliseconds());
        try {
            Model.Queue.enqueueGameserverMessage(std::move(pMessage));
        } catch (...) {
            std::abort();
        }
    });
    return 0;
}
