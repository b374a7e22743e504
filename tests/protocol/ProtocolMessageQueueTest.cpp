#include "protocol/TProtocolMessageQueue.h"
#include "protocol/TProtocolMessageQueueConfiguration.h"

#include "protobuf/gameclient_chat_combat_metatypes.h"
#include "protobuf/gameclient_envelope_metatypes.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameclient_market_store_metatypes.h"
#include "protobuf/gameclient_objects_trade_metatypes.h"
#include "protobuf/gameclient_progression_metatypes.h"
#include "protobuf/gameclient_session_metatypes.h"
#include "protobuf/gameserver_container_trade_social_metatypes.h"
#include "protobuf/gameserver_cyclopedia_rewards_metatypes.h"
#include "protobuf/gameserver_envelope_metatypes.h"
#include "protobuf/gameserver_features_metatypes.h"
#include "protobuf/gameserver_map_metatypes.h"
#include "protobuf/gameserver_market_store_metatypes.h"
#include "protobuf/gameserver_player_chat_metatypes.h"
#include "protobuf/gameserver_progression_metatypes.h"
#include "protobuf/gameserver_session_metatypes.h"

#include "support/EventLoop.h"
#include "support/TLogCapture.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QMetaMethod>
#include <QMetaType>
#include <QTimer>

#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace zarno::protobuf::protocol;
using zarno::protocol::TProtocolMessageQueue;
using zarno::protocol::TProtocolMessageQueueConfiguration;

namespace {

using TServerEnvelope = std::shared_ptr<GameserverMessage>;
using TClientEnvelope = std::shared_ptr<GameclientMessage>;

// The C++ name of a record, under which it is registered as a meta type.
template <typename TRecord> std::string cppName()
{
    std::string Name = TRecord::default_instance().GetTypeName();
    for (std::string::size_type At = Name.find('.'); At != std::string::npos; At = Name.find('.', At + 2)) {
        Name.replace(At, 1, "::");
    }
    return Name;
}

// Field numbers of a serialized record, in order; extensions show up under their numbers.
std::vector<int> fieldNumbers(const std::string& Bytes)
{
    using google::protobuf::internal::WireFormatLite;
    google::protobuf::io::CodedInputStream Input(
        reinterpret_cast<const std::uint8_t*>(Bytes.data()), static_cast<int>(Bytes.size()));
    std::vector<int> Numbers;
    while (const std::uint32_t Tag = Input.ReadTag()) {
        Numbers.push_back(WireFormatLite::GetTagFieldNumber(Tag));
        if (!WireFormatLite::SkipField(&Input, Tag)) {
            break;
        }
    }
    return Numbers;
}

template <typename TRecord> TServerEnvelope serverEnvelope(int Type)
{
    auto pEnvelope = std::make_shared<GameserverMessage>();
    pEnvelope->set_type(static_cast<GAMESERVER_MESSAGE_TYPE>(Type));
    pEnvelope->MutableExtension(TRecord::payload);
    return pEnvelope;
}

TServerEnvelope emptyServerEnvelope(int Type)
{
    auto pEnvelope = std::make_shared<GameserverMessage>();
    pEnvelope->set_type(static_cast<GAMESERVER_MESSAGE_TYPE>(Type));
    return pEnvelope;
}

// Names every signal the queue emits, in order, whatever its arguments.
class TSignalLog : public QObject
{
    Q_OBJECT

public:
    explicit TSignalLog(TProtocolMessageQueue& Queue)
    {
        const QMetaObject& Meta = TProtocolMessageQueue::staticMetaObject;
        const QMetaMethod Record = staticMetaObject.method(staticMetaObject.indexOfSlot("record()"));
        for (int Index = Meta.methodOffset(); Index < Meta.methodCount(); ++Index) {
            if (Meta.method(Index).methodType() == QMetaMethod::Signal) {
                connect(&Queue, Meta.method(Index), this, Record);
            }
        }
    }

    std::vector<std::string> Names;

public Q_SLOTS:
    void record() { Names.push_back(sender()->metaObject()->method(senderSignalIndex()).name().toStdString()); }
};

// Stands for a game area's handler that sends a record through its own signal.
class TTalkSender : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void sendTalkMessage(const zarno::protobuf::protocol::GameclientMessageTalk& TalkMessage);
};

std::shared_ptr<TProtocolMessageQueueConfiguration> lags(int ServerMilliseconds, int ClientMilliseconds)
{
    auto pConfiguration = std::make_shared<TProtocolMessageQueueConfiguration>();
    pConfiguration->simulatedGameserverLag = std::chrono::milliseconds(ServerMilliseconds);
    pConfiguration->simulatedGameclientLag = std::chrono::milliseconds(ClientMilliseconds);
    return pConfiguration;
}

// Tags a server envelope so that receivers can tell messages apart: the receive time in its metadata.
TServerEnvelope ping(int Tag)
{
    TServerEnvelope pEnvelope = serverEnvelope<GameserverMessagePing>(GAMESERVER_MESSAGE_TYPE_PING);
    pEnvelope->mutable_meta_data()->set_receive_time(Tag);
    return pEnvelope;
}

std::string tagOf(const TServerEnvelope& pEnvelope)
{
    return std::to_string(pEnvelope->meta_data().receive_time());
}

} // namespace

TEST(ProtocolMessageQueueTest, ServerMessageReachesReceivedMessageThenItsTypedSignalWithTheRecordInTheEnvelope)
{
    TProtocolMessageQueue Queue;
    std::vector<std::string> Events;
    TServerEnvelope pEnvelope = serverEnvelope<GameserverMessageTalk>(GAMESERVER_MESSAGE_TYPE_TALK);
    pEnvelope->MutableExtension(GameserverMessageTalk::payload)->set_text("hello");
    const GameserverMessageTalk* pReceived = nullptr;
    QObject::connect(&Queue, &TProtocolMessageQueue::receivedMessage,
        [&](const TServerEnvelope& pMessage) { Events.push_back(pMessage == pEnvelope ? "envelope" : "other"); });
    QObject::connect(&Queue, &TProtocolMessageQueue::receivedTalkMessage, [&](const GameserverMessageTalk& Talk) {
        Events.push_back("talk " + Talk.text());
        pReceived = &Talk;
    });

    Queue.enqueueGameserverMessage(pEnvelope);

    // Without a lag everything has run when the enqueue returns.
    EXPECT_EQ(Events, (std::vector<std::string> { "envelope", "talk hello" }));
    EXPECT_EQ(pReceived, &pEnvelope->GetExtension(GameserverMessageTalk::payload)) << "the record is not copied";
}

struct TServerRow
{
    int Type;
    std::string Signal;
    std::string Record;
    std::function<TServerEnvelope()> makeEnvelope;
};

template <typename TRecord> TServerRow serverRow(GAMESERVER_MESSAGE_TYPE Type, const char* Signal)
{
    return { Type, Signal, cppName<TRecord>(), [Type] { return serverEnvelope<TRecord>(Type); } };
}

// Every server message type with the signal that carries its payload.
std::vector<TServerRow> serverRows()
{
    return {
        serverRow<GameserverMessageCreatureData>(GAMESERVER_MESSAGE_TYPE_CREATUREDATA, "receivedCreatureDataMessage"),
        serverRow<GameserverMessageSessionDumpStart>(
            GAMESERVER_MESSAGE_TYPE_SESSIONDUMPSTART, "receivedSessionDumpStartMessage"),
        serverRow<GameserverMessagePendingStateEntered>(
            GAMESERVER_MESSAGE_TYPE_PENDINGSTATEENTERED, "receivedPendingStateEnteredMessage"),
        serverRow<GameserverMessageReadyForSecondaryConnection>(
            GAMESERVER_MESSAGE_TYPE_READYFORSECONDARYCONNECTION, "receivedReadyForSecondaryConnectionMessage"),
        serverRow<GameserverMessageWorldEntered>(GAMESERVER_MESSAGE_TYPE_WORLDENTERED, "receivedWorldEnteredMessage"),
        serverRow<GameserverMessageLoginError>(GAMESERVER_MESSAGE_TYPE_LOGINERROR, "receivedLoginErrorMessage"),
        serverRow<GameserverMessageLoginAdvice>(GAMESERVER_MESSAGE_TYPE_LOGINADVICE, "receivedLoginAdviceMessage"),
        serverRow<GameserverMessageLoginWait>(GAMESERVER_MESSAGE_TYPE_LOGINWAIT, "receivedLoginWaitMessage"),
        serverRow<GameserverMessageLoginSuccess>(GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS, "receivedLoginSuccessMessage"),
        serverRow<GameserverMessageSessionEndInformation>(
            GAMESERVER_MESSAGE_TYPE_SESSIONENDINFORMATION, "receivedSessionEndInformationMessage"),
        serverRow<GameserverMessageStoreButtonIndicators>(
            GAMESERVER_MESSAGE_TYPE_STOREBUTTONINDICATORS, "receivedStoreButtonIndicatorsMessage"),
        serverRow<GameserverMessageBugReportsAllowed>(
            GAMESERVER_MESSAGE_TYPE_BUGREPORTSALLOWED, "receivedBugReportsAllowedMessage"),
        serverRow<GameserverMessagePing>(GAMESERVER_MESSAGE_TYPE_PING, "receivedPingMessage"),
        serverRow<GameserverMessagePingBack>(GAMESERVER_MESSAGE_TYPE_PINGBACK, "receivedPingBackMessage"),
        serverRow<GameserverMessageLoginChallenge>(
            GAMESERVER_MESSAGE_TYPE_LOGINCHALLENGE, "receivedLoginChallengeMessage"),
        serverRow<GameserverMessageDead>(GAMESERVER_MESSAGE_TYPE_DEAD, "receivedDeadMessage"),
        serverRow<GameserverMessageStash>(GAMESERVER_MESSAGE_TYPE_STASH, "receivedStashMessage"),
        serverRow<GameserverMessageSpecialContainersAvailable>(
            GAMESERVER_MESSAGE_TYPE_SPECIALCONTAINERSAVAILABLE, "receivedSpecialContainersAvailableMessage"),
        serverRow<GameserverMessagePartyHuntAnalyser>(
            GAMESERVER_MESSAGE_TYPE_PARTYHUNTANALYSER, "receivedPartyHuntAnalyserMessage"),
        serverRow<GameserverMessageTeamFinderTeamLeader>(
            GAMESERVER_MESSAGE_TYPE_TEAMFINDERTEAMLEADER, "receivedTeamFinderTeamLeaderMessage"),
        serverRow<GameserverMessageTeamFinderTeamMember>(
            GAMESERVER_MESSAGE_TYPE_TEAMFINDERTEAMMEMBER, "receivedTeamFinderTeamMemberMessage"),
        serverRow<GameserverMessageImbuementDurations>(
            GAMESERVER_MESSAGE_TYPE_IMBUEMENTDURATIONS, "receivedImbuementDurationsMessage"),
        serverRow<GameserverMessagePassiveAbilityData>(
            GAMESERVER_MESSAGE_TYPE_PASSIVEABILITYDATA, "receivedPassiveAbilityDataMessage"),
        serverRow<GameserverMessageSkillWheel>(GAMESERVER_MESSAGE_TYPE_SKILLWHEEL, "receivedSkillWheelMessage"),
        serverRow<GameserverMessageSpellDataModification>(
            GAMESERVER_MESSAGE_TYPE_SPELLDATAMODIFICATION, "receivedSpellDataModificationMessage"),
        serverRow<GameserverMessageBosstiaryStaticData>(
            GAMESERVER_MESSAGE_TYPE_BOSSTIARYSTATICDATA, "receivedBosstiaryStaticDataMessage"),
        serverRow<GameserverMessageBossSlots>(GAMESERVER_MESSAGE_TYPE_BOSSSLOTS, "receivedBossSlotsMessage"),
        serverRow<GameserverMessageFullMap>(GAMESERVER_MESSAGE_TYPE_FULLMAP, "receivedFullMapMessage"),
        serverRow<GameserverMessageTopRow>(GAMESERVER_MESSAGE_TYPE_TOPROW, "receivedTopRowMessage"),
        serverRow<GameserverMessageRightColumn>(GAMESERVER_MESSAGE_TYPE_RIGHTROW, "receivedRightColumnMessage"),
        serverRow<GameserverMessageBottomRow>(GAMESERVER_MESSAGE_TYPE_BOTTOMROW, "receivedBottomRowMessage"),
        serverRow<GameserverMessageLeftColumn>(GAMESERVER_MESSAGE_TYPE_LEFTROW, "receivedLeftColumnMessage"),
        serverRow<GameserverMessageFieldData>(GAMESERVER_MESSAGE_TYPE_FIELDDATA, "receivedFieldDataMessage"),
        serverRow<GameserverMessageCreateOnMap>(GAMESERVER_MESSAGE_TYPE_CREATEONMAP, "receivedCreateOnMapMessage"),
        serverRow<GameserverMessageChangeOnMap>(GAMESERVER_MESSAGE_TYPE_CHANGEONMAP, "receivedChangeOnMapMessage"),
        serverRow<GameserverMessageDeleteOnMap>(GAMESERVER_MESSAGE_TYPE_DELETEONMAP, "receivedDeleteOnMapMessage"),
        serverRow<GameserverMessageMoveCreature>(GAMESERVER_MESSAGE_TYPE_MOVECREATURE, "receivedMoveCreatureMessage"),
        serverRow<GameserverMessageContainer>(GAMESERVER_MESSAGE_TYPE_CONTAINER, "receivedContainerMessage"),
        serverRow<GameserverMessageCloseContainer>(
            GAMESERVER_MESSAGE_TYPE_CLOSECONTAINER, "receivedCloseContainerMessage"),
        serverRow<GameserverMessageCreateInContainer>(
            GAMESERVER_MESSAGE_TYPE_CREATEINCONTAINER, "receivedCreateInContainerMessage"),
        serverRow<GameserverMessageChangeInContainer>(
            GAMESERVER_MESSAGE_TYPE_CHANGEINCONTAINER, "receivedChangeInContainerMessage"),
        serverRow<GameserverMessageDeleteInContainer>(
            GAMESERVER_MESSAGE_TYPE_DELETEINCONTAINER, "receivedDeleteInContainerMessage"),
        serverRow<GameserverMessageBosstiary>(GAMESERVER_MESSAGE_TYPE_BOSSTIARY, "receivedBosstiaryMessage"),
        serverRow<GameserverMessageFriendSystemData>(
            GAMESERVER_MESSAGE_TYPE_FRIENDSYSTEMDATA, "receivedFriendSystemDataMessage"),
        serverRow<GameserverMessageScreenshotEvent>(
            GAMESERVER_MESSAGE_TYPE_SCREENSHOTEVENT, "receivedScreenshotEventMessage"),
        serverRow<GameserverMessageInspectionList>(
            GAMESERVER_MESSAGE_TYPE_INSPECTIONLIST, "receivedInspectionListMessage"),
        serverRow<GameserverMessageInspectionState>(
            GAMESERVER_MESSAGE_TYPE_INSPECTIONSTATE, "receivedInspectionStateMessage"),
        serverRow<GameserverMessageSetInventory>(GAMESERVER_MESSAGE_TYPE_SETINVENTORY, "receivedSetInventoryMessage"),
        serverRow<GameserverMessageDeleteInventory>(
            GAMESERVER_MESSAGE_TYPE_DELETEINVENTORY, "receivedDeleteInventoryMessage"),
        serverRow<GameserverMessageNPCOffer>(GAMESERVER_MESSAGE_TYPE_NPCOFFER, "receivedNPCOfferMessage"),
        serverRow<GameserverMessagePlayerGoods>(GAMESERVER_MESSAGE_TYPE_PLAYERGOODS, "receivedPlayerGoodsMessage"),
        serverRow<GameserverMessageCloseNPCTrade>(
            GAMESERVER_MESSAGE_TYPE_CLOSENPCTRADE, "receivedCloseNPCTradeMessage"),
        serverRow<GameserverMessageOwnOffer>(GAMESERVER_MESSAGE_TYPE_OWNOFFER, "receivedOwnOfferMessage"),
        serverRow<GameserverMessageCounterOffer>(GAMESERVER_MESSAGE_TYPE_COUNTEROFFER, "receivedCounterOfferMessage"),
        serverRow<GameserverMessageCloseTrade>(GAMESERVER_MESSAGE_TYPE_CLOSETRADE, "receivedCloseTradeMessage"),
        serverRow<GameserverMessageCharacterTradeConfiguration>(
            GAMESERVER_MESSAGE_TYPE_CHARACTER_TRADE_CONFIGURATION, "receivedCharacterTradeConfigurationMessage"),
        serverRow<GameserverMessageTextForReport>(
            GAMESERVER_MESSAGE_TYPE_TEXTFORREPORT, "receivedTextForReportMessage"),
        serverRow<GameserverMessageAmbientLight>(GAMESERVER_MESSAGE_TYPE_AMBIENTE, "receivedAmbientLightMessage"),
        serverRow<GameserverMessageGraphicalEffects>(
            GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS, "receivedGraphicalEffectsMessage"),
        serverRow<GameserverMessageRemoveGraphicalEffect>(
            GAMESERVER_MESSAGE_TYPE_REMOVEGRAPHICALEFFECT, "receivedRemoveGraphicalEffectMessage"),
        serverRow<GameserverMessageSoundTrigger>(GAMESERVER_MESSAGE_TYPE_SOUNDTRIGGER, "receivedSoundTriggerMessage"),
        serverRow<GameserverMessageExaltationBaseData>(
            GAMESERVER_MESSAGE_TYPE_EXALTATIONBASEDATA, "receivedExaltationBaseDataMessage"),
        serverRow<GameserverMessageExaltationDialogRefresh>(
            GAMESERVER_MESSAGE_TYPE_EXALTATIONDIALOGREFRESH, "receivedExaltationDialogRefreshMessage"),
        serverRow<GameserverMessageExaltationHistory>(
            GAMESERVER_MESSAGE_TYPE_EXALTATIONHISTORY, "receivedExaltationHistoryMessage"),
        serverRow<GameserverMessageCloseExaltationDialog>(
            GAMESERVER_MESSAGE_TYPE_CLOSEEXALTATIONDIALOG, "receivedCloseExaltationDialogMessage"),
        serverRow<GameserverMessageExaltationResult>(
            GAMESERVER_MESSAGE_TYPE_EXALTATIONRESULT, "receivedExaltationResultMessage"),
        serverRow<GameserverMessageCreatureUpdate>(
            GAMESERVER_MESSAGE_TYPE_CREATUREUPDATE, "receivedCreatureUpdateMessage"),
        serverRow<GameserverMessageCreatureHealth>(
            GAMESERVER_MESSAGE_TYPE_CREATUREHEALTH, "receivedCreatureHealthMessage"),
        serverRow<GameserverMessageCreatureLight>(
            GAMESERVER_MESSAGE_TYPE_CREATURELIGHT, "receivedCreatureLightMessage"),
        serverRow<GameserverMessageCreatureOutfit>(
            GAMESERVER_MESSAGE_TYPE_CREATUREOUTFIT, "receivedCreatureOutfitMessage"),
        serverRow<GameserverMessageCreatureSpeed>(
            GAMESERVER_MESSAGE_TYPE_CREATURESPEED, "receivedCreatureSpeedMessage"),
        serverRow<GameserverMessageCreatureSkull>(
            GAMESERVER_MESSAGE_TYPE_CREATURESKULL, "receivedCreatureSkullMessage"),
        serverRow<GameserverMessageCreatureParty>(
            GAMESERVER_MESSAGE_TYPE_CREATUREPARTY, "receivedCreaturePartyMessage"),
        serverRow<GameserverMessageCreatureUnpass>(
            GAMESERVER_MESSAGE_TYPE_CREATUREUNPASS, "receivedCreatureUnpassMessage"),
        serverRow<GameserverMessageCreatureMarks>(
            GAMESERVER_MESSAGE_TYPE_CREATUREMARKS, "receivedCreatureMarksMessage"),
        serverRow<GameserverMessageDepotSearchResult>(
            GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHRESULT, "receivedDepotSearchResultMessage"),
        serverRow<GameserverMessageCreatureType>(GAMESERVER_MESSAGE_TYPE_CREATURETYPE, "receivedCreatureTypeMessage"),
        serverRow<GameserverMessageEditText>(GAMESERVER_MESSAGE_TYPE_EDITTEXT, "receivedEditTextMessage"),
        serverRow<GameserverMessageEditList>(GAMESERVER_MESSAGE_TYPE_EDITLIST, "receivedEditListMessage"),
        serverRow<GameserverMessageShowGameNews>(GAMESERVER_MESSAGE_TYPE_SHOWGAMENEWS, "receivedShowGameNewsMessage"),
        serverRow<GameserverMessageDepotSearchDetailList>(
            GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHDETAILLIST, "receivedDepotSearchDetailListMessage"),
        serverRow<GameserverMessageCloseDepotSearch>(
            GAMESERVER_MESSAGE_TYPE_CLOSEDEPOTSEARCH, "receivedCloseDepotSearchMessage"),
        serverRow<GameserverMessageBlessingsDialog>(
            GAMESERVER_MESSAGE_TYPE_BLESSINGSDIALOG, "receivedBlessingsDialogMessage"),
        serverRow<GameserverMessageBlessings>(GAMESERVER_MESSAGE_TYPE_BLESSINGS, "receivedBlessingsMessage"),
        serverRow<GameserverMessageSwitchPreset>(GAMESERVER_MESSAGE_TYPE_SWITCHPRESET, "receivedSwitchPresetMessage"),
        serverRow<GameserverMessagePremiumTrigger>(
            GAMESERVER_MESSAGE_TYPE_PREMIUMTRIGGER, "receivedPremiumTriggerMessage"),
        serverRow<GameserverMessagePlayerDataBasic>(
            GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC, "receivedPlayerDataBasicMessage"),
        serverRow<GameserverMessagePlayerDataCurrent>(
            GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT, "receivedPlayerDataCurrentMessage"),
        serverRow<GameserverMessagePlayerSkills>(GAMESERVER_MESSAGE_TYPE_PLAYERSKILLS, "receivedPlayerSkillsMessage"),
        serverRow<GameserverMessagePlayerState>(GAMESERVER_MESSAGE_TYPE_PLAYERSTATE, "receivedPlayerStateMessage"),
        serverRow<GameserverMessageClearTarget>(GAMESERVER_MESSAGE_TYPE_CLEARTARGET, "receivedClearTargetMessage"),
        serverRow<GameserverMessageSpellDelay>(GAMESERVER_MESSAGE_TYPE_SPELLDELAY, "receivedSpellDelayMessage"),
        serverRow<GameserverMessageSpellGroupDelay>(
            GAMESERVER_MESSAGE_TYPE_SPELLGROUPDELAY, "receivedSpellGroupDelayMessage"),
        serverRow<GameserverMessageMultiUseDelay>(
            GAMESERVER_MESSAGE_TYPE_MULTIUSEDELAY, "receivedMultiUseDelayMessage"),
        serverRow<GameserverMessageSetTactics>(GAMESERVER_MESSAGE_TYPE_SETTACTICS, "receivedSetTacticsMessage"),
        serverRow<GameserverMessageSetStoreButtonDeeplink>(
            GAMESERVER_MESSAGE_TYPE_SETSTOREBUTTONDEEPLINK, "receivedSetStoreButtonDeeplinkMessage"),
        serverRow<GameserverMessageRestingAreaState>(
            GAMESERVER_MESSAGE_TYPE_RESTINGAREASTATE, "receivedRestingAreaStateMessage"),
        serverRow<GameserverMessageTalk>(GAMESERVER_MESSAGE_TYPE_TALK, "receivedTalkMessage"),
        serverRow<GameserverMessageChannels>(GAMESERVER_MESSAGE_TYPE_CHANNELS, "receivedChannelsMessage"),
        serverRow<GameserverMessageOpenChannel>(GAMESERVER_MESSAGE_TYPE_OPENCHANNEL, "receivedOpenChannelMessage"),
        serverRow<GameserverMessagePrivateChannel>(
            GAMESERVER_MESSAGE_TYPE_PRIVATECHANNEL, "receivedPrivateChannelMessage"),
        serverRow<GameserverMessageEditGuildMessage>(
            GAMESERVER_MESSAGE_TYPE_EDITGUILDMESSAGE, "receivedEditGuildMessageMessage"),
        serverRow<GameserverMessageXpChanged>(GAMESERVER_MESSAGE_TYPE_XPCHANGED, "receivedXpChangedMessage"),
        serverRow<GameserverMessageOutfitMemorial>(
            GAMESERVER_MESSAGE_TYPE_OUTFITMEMORIAL, "receivedOutfitMemorialMessage"),
        serverRow<GameserverMessageHighscores>(GAMESERVER_MESSAGE_TYPE_HIGHSCORES, "receivedHighscoresMessage"),
        serverRow<GameserverMessageOpenOwnChannel>(
            GAMESERVER_MESSAGE_TYPE_OPENOWNCHANNEL, "receivedOpenOwnChannelMessage"),
        serverRow<GameserverMessageCloseChannel>(GAMESERVER_MESSAGE_TYPE_CLOSECHANNEL, "receivedCloseChannelMessage"),
        serverRow<GameserverMessageMessage>(GAMESERVER_MESSAGE_TYPE_MESSAGE, "receivedMessageMessage"),
        serverRow<GameserverMessageSnapBack>(GAMESERVER_MESSAGE_TYPE_SNAPBACK, "receivedSnapBackMessage"),
        serverRow<GameserverMessageWait>(GAMESERVER_MESSAGE_TYPE_WAIT, "receivedWaitMessage"),
        serverRow<GameserverMessageUnjustifiedPoints>(
            GAMESERVER_MESSAGE_TYPE_UNJUSTIFIEDPOINTS, "receivedUnjustifiedPointsMessage"),
        serverRow<GameserverMessagePvpSituations>(
            GAMESERVER_MESSAGE_TYPE_PvpSITUATIONS, "receivedPvpSituationsMessage"),
        serverRow<GameserverMessageBestiaryTracker>(
            GAMESERVER_MESSAGE_TYPE_BESTIARYTRACKER, "receivedBestiaryTrackerMessage"),
        serverRow<GameserverMessagePreyHuntingTaskBaseData>(
            GAMESERVER_MESSAGE_TYPE_PREY_HUNTING_TASKS_BASE_DATA, "receivedPreyHuntingTaskBaseDataMessage"),
        serverRow<GameserverMessagePreyHuntingTaskData>(
            GAMESERVER_MESSAGE_TYPE_PREY_HUNTING_TASK_DATA, "receivedPreyHuntingTaskDataMessage"),
        serverRow<GameserverMessageStop>(GAMESERVER_MESSAGE_TYPE_STOP, "receivedStopMessage"),
        serverRow<GameserverMessageBossTracking>(GAMESERVER_MESSAGE_TYPE_BOSSTRACKING, "receivedBossTrackingMessage"),
        serverRow<GameserverMessageTopFloor>(GAMESERVER_MESSAGE_TYPE_TOPFLOOR, "receivedTopFloorMessage"),
        serverRow<GameserverMessageBottomFloor>(GAMESERVER_MESSAGE_TYPE_BOTTOMFLOOR, "receivedBottomFloorMessage"),
        serverRow<GameserverMessageUpdateManagedContainers>(
            GAMESERVER_MESSAGE_TYPE_UPDATE_MANAGED_CONTAINERS, "receivedUpdateManagedContainersMessage"),
        serverRow<GameserverMessageConfigureCreaturePodium>(
            GAMESERVER_MESSAGE_TYPE_CONFIGURECREATUREPODIUM, "receivedConfigureCreaturePodiumMessage"),
        serverRow<GameserverMessageCyclopediaHouseActionResult>(
            GAMESERVER_MESSAGE_TYPE_CYCLOPEDIAHOUSEACTIONRESULT, "receivedCyclopediaHouseActionResultMessage"),
        serverRow<GameserverMessageGemAtelierGemRevealed>(
            GAMESERVER_MESSAGE_TYPE_GEMATELIERGEMREVEALED, "receivedGemAtelierGemRevealedMessage"),
        serverRow<GameserverMessageCyclopediaStaticHouseData>(
            GAMESERVER_MESSAGE_TYPE_CYCLOPEDIASTATICHOUSEDATA, "receivedCyclopediaStaticHouseDataMessage"),
        serverRow<GameserverMessageCyclopediaCurrentHouseData>(
            GAMESERVER_MESSAGE_TYPE_CYCLOPEDIACURRENTHOUSEDATA, "receivedCyclopediaCurrentHouseDataMessage"),
        serverRow<GameserverMessageOutfit>(GAMESERVER_MESSAGE_TYPE_OUTFIT, "receivedOutfitMessage"),
        serverRow<GameserverMessageExivaSuppressed>(
            GAMESERVER_MESSAGE_TYPE_EXIVASUPPRESSED, "receivedExivaSuppressedMessage"),
        serverRow<GameserverMessageUpdateExivaOptions>(
            GAMESERVER_MESSAGE_TYPE_UPDATEEXIVAOPTIONS, "receivedUpdateExivaOptionsMessage"),
        serverRow<GameserverMessageTransactionDetails>(
            GAMESERVER_MESSAGE_TYPE_TRANSACTIONDETAILS, "receivedTransactionDetailsMessage"),
        serverRow<GameserverMessageImpactTracking>(
            GAMESERVER_MESSAGE_TYPE_IMPACTTRACKING, "receivedImpactTrackingMessage"),
        serverRow<GameserverMessageMarketStatistics>(
            GAMESERVER_MESSAGE_TYPE_MARKETSTATISTICS, "receivedMarketStatisticsMessage"),
        serverRow<GameserverMessageItemWasted>(GAMESERVER_MESSAGE_TYPE_ITEMWASTED, "receivedItemWastedMessage"),
        serverRow<GameserverMessageItemLooted>(GAMESERVER_MESSAGE_TYPE_ITEMLOOTED, "receivedItemLootedMessage"),
        serverRow<GameserverMessageTrackQuestflags>(
            GAMESERVER_MESSAGE_TYPE_TRACK_QUESTFLAGS, "receivedTrackedQuestflagsMessage"),
        serverRow<GameserverMessageKillTracking>(GAMESERVER_MESSAGE_TYPE_KILLTRACKING, "receivedKillTrackingMessage"),
        serverRow<GameserverMessageBuddyData>(GAMESERVER_MESSAGE_TYPE_BUDDYDATA, "receivedBuddyDataMessage"),
        serverRow<GameserverMessageBuddyStatusChange>(
            GAMESERVER_MESSAGE_TYPE_BUDDYSTATUSCHANGE, "receivedBuddyStatusChangeMessage"),
        serverRow<GameserverMessageBuddyGroupData>(
            GAMESERVER_MESSAGE_TYPE_BUDDYGROUPDATA, "receivedBuddyGroupDataMessage"),
        serverRow<GameserverMessageMonsterCyclopedia>(
            GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA, "receivedMonsterCyclopediaMessage"),
        serverRow<GameserverMessageMonsterCyclopediaMonsters>(
            GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_MONSTERS, "receivedMonsterCyclopediaMonstersMessage"),
        serverRow<GameserverMessageMonsterCyclopediaRace>(
            GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_RACE, "receivedMonsterCyclopediaRaceMessage"),
        serverRow<GameserverMessageMonsterCyclopediaBonusEffects>(
            GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_BONUSEFFECTS, "receivedMonsterCyclopediaBonusEffectsMessage"),
        serverRow<GameserverMessageMonsterCyclopediaNewDetails>(
            GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_NEWDETAILS, "receivedMonsterCyclopediaNewDetailsMessage"),
        serverRow<GameserverMessageCyclopediaCharacterInfo>(
            GAMESERVER_MESSAGE_TYPE_CYCLOPEDIACHARACTERINFO, "receivedCyclopediaCharacterInfoMessage"),
        serverRow<GameserverMessageHirelingNameChange>(
            GAMESERVER_MESSAGE_TYPE_HIRELING_NAMECHANGE, "receivedHirelingNameChangeMessage"),
        serverRow<GameserverMessageTutorialHint>(GAMESERVER_MESSAGE_TYPE_TUTORIALHINT, "receivedTutorialHintMessage"),
        serverRow<GameserverMessageCyclopediaMapData>(
            GAMESERVER_MESSAGE_TYPE_CYCLOPEDIAMAPDATA, "receivedCyclopediaMapDataMessage"),
        serverRow<GameserverMessageDailyRewardCollectionState>(
            GAMESERVER_MESSAGE_TYPE_AUTOMAPFLAG_DAILYREWARDCOLLECTIONSTATE,
            "receivedDailyRewardCollectionStateMessage"),
        serverRow<GameserverMessageCreditBalance>(
            GAMESERVER_MESSAGE_TYPE_CREDITBALANCE, "receivedCreditBalanceMessage"),
        serverRow<GameserverMessageStoreError>(GAMESERVER_MESSAGE_TYPE_STOREERROR, "receivedStoreErrorMessage"),
        serverRow<GameserverMessageRequestPurchaseData>(
            GAMESERVER_MESSAGE_TYPE_REQUESTPURCHASEDATA, "receivedRequestPurchaseDataMessage"),
        serverRow<GameserverMessageOpenRewardWall>(
            GAMESERVER_MESSAGE_TYPE_OPENREWARDWALL, "receivedOpenRewardWallMessage"),
        serverRow<GameserverMessageCloseRewardWall>(
            GAMESERVER_MESSAGE_TYPE_CLOSEREWARDWALL, "receivedCloseRewardWallMessage"),
        serverRow<GameserverMessageDailyRewardBasic>(
            GAMESERVER_MESSAGE_TYPE_DAILYREWARDBASIC, "receivedDailyRewardBasicMessage"),
        serverRow<GameserverMessageDailyRewardHistory>(
            GAMESERVER_MESSAGE_TYPE_DAILYREWARDHISTORY, "receivedDailyRewardHistoryMessage"),
        serverRow<GameserverMessageBosstiaryHighlight>(
            GAMESERVER_MESSAGE_TYPE_BOSSTIARYHIGHLIGHT, "receivedBosstiaryHighlightMessage"),
        serverRow<GameserverMessagePreyTimeLeft>(GAMESERVER_MESSAGE_TYPE_PREYTIMELEFT, "receivedPreyTimeLeftMessage"),
        serverRow<GameserverMessagePreyData>(GAMESERVER_MESSAGE_TYPE_PREYDATA, "receivedPreyDataMessage"),
        serverRow<GameserverMessagePreyPrices>(GAMESERVER_MESSAGE_TYPE_PREYPRICES, "receivedPreyPricesMessage"),
        serverRow<GameserverMessageOfferDescription>(
            GAMESERVER_MESSAGE_TYPE_OFFERDESCRIPTION, "receivedOfferDescriptionMessage"),
        serverRow<GameserverMessageImbuingDialogRefresh>(
            GAMESERVER_MESSAGE_TYPE_IMBUINGDIALOGREFRESH, "receivedImbuingDialogRefreshMessage"),
        serverRow<GameserverMessageCloseImbuingDialog>(
            GAMESERVER_MESSAGE_TYPE_CLOSEIMBUINGDIALOG, "receivedCloseImbuingDialogMessage"),
        serverRow<GameserverMessageShowMessageDialog>(
            GAMESERVER_MESSAGE_TYPE_SHOWRESULTDIALOG, "receivedShowMessageDialogMessage"),
        serverRow<GameserverMessageResourceBalance>(
            GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, "receivedResourceBalanceMessage"),
        serverRow<GameserverMessageZarnoTime>(GAMESERVER_MESSAGE_TYPE_ZARNOTIME, "receivedZarnoTimeMessage"),
        serverRow<GameserverMessageQuestLog>(GAMESERVER_MESSAGE_TYPE_QUESTLOG, "receivedQuestLogMessage"),
        serverRow<GameserverMessageQuestLine>(GAMESERVER_MESSAGE_TYPE_QUESTLINE, "receivedQuestLineMessage"),
        serverRow<GameserverMessageUpdatingShopBalance>(
            GAMESERVER_MESSAGE_TYPE_UPDATINGSHOPBALANCE, "receivedUpdatingShopBalanceMessage"),
        serverRow<GameserverMessageChannelEvent>(GAMESERVER_MESSAGE_TYPE_CHANNELEVENT, "receivedChannelEventMessage"),
        serverRow<GameserverMessageObjectInfo>(GAMESERVER_MESSAGE_TYPE_OBJECTINFO, "receivedObjectInfoMessage"),
        serverRow<GameserverMessagePlayerInventory>(
            GAMESERVER_MESSAGE_TYPE_PLAYERINVENTORY, "receivedPlayerInventoryMessage"),
        serverRow<GameserverMessageMarketEnter>(GAMESERVER_MESSAGE_TYPE_MARKETENTER, "receivedMarketEnterMessage"),
        serverRow<GameserverMessageMarketLeave>(GAMESERVER_MESSAGE_TYPE_MARKETLEAVE, "receivedMarketLeaveMessage"),
        serverRow<GameserverMessageMarketDetail>(GAMESERVER_MESSAGE_TYPE_MARKETDETAIL, "receivedMarketDetailMessage"),
        serverRow<GameserverMessageMarketBrowse>(GAMESERVER_MESSAGE_TYPE_MARKETBROWSE, "receivedMarketBrowseMessage"),
        serverRow<GameserverMessageShowModalDialog>(
            GAMESERVER_MESSAGE_TYPE_SHOWMODALDIALOG, "receivedShowModalDialogMessage"),
        serverRow<GameserverMessageStoreCategories>(
            GAMESERVER_MESSAGE_TYPE_STORECATEGORIES, "receivedStoreCategoriesMessage"),
        serverRow<GameserverMessageStoreOffers>(GAMESERVER_MESSAGE_TYPE_STOREOFFERS, "receivedStoreOffersMessage"),
        serverRow<GameserverMessageTransactionHistory>(
            GAMESERVER_MESSAGE_TYPE_TRANSACTIONHISTORY, "receivedTransactionHistoryMessage"),
        serverRow<GameserverMessageStoreSuccess>(GAMESERVER_MESSAGE_TYPE_STORESUCCESS, "receivedStoreSuccessMessage"),
    };
}

TEST(ProtocolMessageQueueTest, EveryServerTypeReachesExactlyItsTypedSignal)
{
    TProtocolMessageQueue Queue;
    TSignalLog Log(Queue);
    const QMetaObject& Meta = TProtocolMessageQueue::staticMetaObject;
    int TypedSignals = 0;
    for (int Index = Meta.methodOffset(); Index < Meta.methodCount(); ++Index) {
        const QMetaMethod Method = Meta.method(Index);
        TypedSignals += Method.methodType() == QMetaMethod::Signal && Method.name() != "receivedMessage"
            && Method.name().startsWith("received");
    }
    const std::vector<TServerRow> Rows = serverRows();
    EXPECT_EQ(TypedSignals, static_cast<int>(Rows.size())) << "one typed signal per server message type";

    for (const TServerRow& Row : Rows) {
        SCOPED_TRACE(Row.Signal);
        Log.Names.clear();
        Queue.enqueueGameserverMessage(Row.makeEnvelope());
        EXPECT_EQ(Log.Names, (std::vector<std::string> { "receivedMessage", Row.Signal }));

        // Receivers in other threads get the record by value: the signal names the registered record type.
        const int SignalIndex = Meta.indexOfSignal(
            QMetaObject::normalizedSignature((Row.Signal + "(const " + Row.Record + "&)").c_str()));
        ASSERT_GE(SignalIndex, 0) << Row.Record;
        EXPECT_NE(QMetaType::type(Row.Record.c_str()), QMetaType::UnknownType);
    }
}

TEST(ProtocolMessageQueueTest, EnvelopesWithoutATablePayloadReachOnlyReceivedMessage)
{
    TProtocolMessageQueue Queue;
    TSignalLog Log(Queue);
    TServerEnvelope pUnknown = serverEnvelope<GameserverMessageUnknown>(GAMESERVER_MESSAGE_TYPE_UNKNOWN);
    pUnknown->MutableExtension(GameserverMessageUnknown::payload)->set_message_type(0x33);
    const std::vector<std::pair<const char*, TServerEnvelope>> Cases = {
        { "unknown type with its payload", pUnknown },
        { "key frame begin", emptyServerEnvelope(GAMESERVER_MESSAGE_TYPE_KEYFRAMEBEGIN) },
        { "key frame end", emptyServerEnvelope(GAMESERVER_MESSAGE_TYPE_KEYFRAMEEND) },
        { "talk type without its payload", emptyServerEnvelope(GAMESERVER_MESSAGE_TYPE_TALK) },
    };
    for (const auto& [Name, pEnvelope] : Cases) {
        SCOPED_TRACE(Name);
        Log.Names.clear();
        Queue.enqueueGameserverMessage(pEnvelope);
        EXPECT_EQ(Log.Names, std::vector<std::string> { "receivedMessage" });
    }
}

// Only envelopes read back from a recording can look like this: the payload decides, not the type field,
// and of several payloads the one that comes first in the dispatch order wins.
TEST(ProtocolMessageQueueTest, OddEnvelopesAreDispatchedByTheirPayload)
{
    TProtocolMessageQueue Queue;
    TSignalLog Log(Queue);
    TServerEnvelope pBoth
        = serverEnvelope<GameserverMessageBugReportsAllowed>(GAMESERVER_MESSAGE_TYPE_BUGREPORTSALLOWED);
    pBoth->MutableExtension(GameserverMessagePing::payload);
    TServerEnvelope pBothNoType = serverEnvelope<GameserverMessageBugReportsAllowed>(GAMESERVER_MESSAGE_TYPE_UNKNOWN);
    pBothNoType->MutableExtension(GameserverMessagePing::payload);
    TServerEnvelope pUnknownAndTalk = serverEnvelope<GameserverMessageUnknown>(GAMESERVER_MESSAGE_TYPE_UNKNOWN);
    pUnknownAndTalk->MutableExtension(GameserverMessageTalk::payload);
    TServerEnvelope pCleared = serverEnvelope<GameserverMessageTalk>(GAMESERVER_MESSAGE_TYPE_TALK);
    pCleared->MutableExtension(GameserverMessagePing::payload);
    pCleared->ClearExtension(GameserverMessagePing::payload);

    const std::vector<std::tuple<const char*, TServerEnvelope, const char*>> Cases = {
        { "type names another payload", serverEnvelope<GameserverMessagePing>(GAMESERVER_MESSAGE_TYPE_TALK),
            "receivedPingMessage" },
        { "ping and bug reports, typed as bug reports", pBoth, "receivedPingMessage" },
        { "ping and bug reports, no type", pBothNoType, "receivedPingMessage" },
        { "unknown payload beside a talk", pUnknownAndTalk, "receivedTalkMessage" },
        { "a second payload that was cleared again", pCleared, "receivedTalkMessage" },
        { "left column", serverEnvelope<GameserverMessageLeftColumn>(GAMESERVER_MESSAGE_TYPE_LEFTROW),
            "receivedLeftColumnMessage" },
    };
    for (const auto& [Name, pEnvelope, Signal] : Cases) {
        SCOPED_TRACE(Name);
        Log.Names.clear();
        Queue.enqueueGameserverMessage(pEnvelope);
        EXPECT_EQ(Log.Names, (std::vector<std::string> { "receivedMessage", Signal }));
    }
}

TEST(ProtocolMessageQueueTest, MessageEnqueuedByAReceiverIsServedAfterTheCurrentOneInTheSameDrain)
{
    TProtocolMessageQueue Queue;
    std::vector<std::string> Events;
    QObject::connect(&Queue, &TProtocolMessageQueue::receivedMessage, [&](const TServerEnvelope& pEnvelope) {
        Events.push_back("received " + tagOf(pEnvelope));
        if (tagOf(pEnvelope) == "1") {
            Queue.enqueueGameserverMessage(ping(2));
            Events.push_back("enqueued 2");
        }
    });
    QObject::connect(&Queue, &TProtocolMessageQueue::receivedPingMessage,
        [&](const GameserverMessagePing&) { Events.push_back("ping"); });

    Queue.enqueueGameserverMessage(ping(1));
    Events.push_back("returned");

    EXPECT_EQ(
        Events, (std::vector<std::string> { "received 1", "enqueued 2", "ping", "received 2", "ping", "returned" }));
    // The zero-interval timer started by the nested enqueue finds nothing left.
    testsupport::processEventsFor(20);
    EXPECT_EQ(Events.size(), 6u);
}

TEST(ProtocolMessageQueueTest, ClientMessageSentByAServerReceiverIsReleasedInsideThatReceiver)
{
    TProtocolMessageQueue Queue;
    std::vector<std::string> Events;
    QObject::connect(&Queue, &TProtocolMessageQueue::receivedPingMessage, [&](const GameserverMessagePing&) {
        Events.push_back("ping");
        Queue.sendPingBack(GameclientMessagePingBack());
        Events.push_back("answered");
    });
    QObject::connect(
        &Queue, &TProtocolMessageQueue::sendMessage, [&](const TClientEnvelope&) { Events.push_back("sendMessage"); });
    QObject::connect(&Queue, &TProtocolMessageQueue::clientMessageReadyToProcess,
        [&](const TClientEnvelope&) { Events.push_back("ready"); });

    Queue.enqueueGameserverMessage(ping(1));

    EXPECT_EQ(Events, (std::vector<std::string> { "ping", "sendMessage", "ready", "answered" }));
}

TEST(ProtocolMessageQueueTest, ThrowingReceiverReachesTheEnqueuerAndLeavesTheQueueUsable)
{
    TProtocolMessageQueue Queue;
    std::vector<std::string> Events;
    QObject::connect(&Queue, &TProtocolMessageQueue::receivedMessage, [&](const TServerEnvelope& pEnvelope) {
        Events.push_back("received " + tagOf(pEnvelope));
        if (tagOf(pEnvelope) == "1") {
            Queue.enqueueGameserverMessage(ping(2)); // still queued when the drain ends
            throw std::runtime_error("receiver failed");
        }
    });
    QObject::connect(&Queue, &TProtocolMessageQueue::receivedPingMessage,
        [&](const GameserverMessagePing&) { Events.push_back("ping"); });

    EXPECT_THROW(Queue.enqueueGameserverMessage(ping(1)), std::runtime_error);
    EXPECT_EQ(Events, std::vector<std::string> { "received 1" }) << "no typed signal after receivedMessage threw";

    // The next enqueue drains what was left, then the new message; the failed one does not come again.
    Events.clear();
    Queue.enqueueGameserverMessage(ping(3));
    EXPECT_EQ(Events, (std::vector<std::string> { "received 2", "ping", "received 3", "ping" }));
}

TEST(ProtocolMessageQueueTest, ThrowingClientReceiverReachesTheSenderAndLeavesTheQueueUsable)
{
    TProtocolMessageQueue Queue;
    int Released = 0;
    bool Fail = true;
    QObject::connect(&Queue, &TProtocolMessageQueue::clientMessageReadyToProcess, [&](const TClientEnvelope&) {
        ++Released;
        if (std::exchange(Fail, false)) {
            throw std::runtime_error("connection gone");
        }
    });

    EXPECT_THROW(Queue.sendPing(GameclientMessagePing()), std::runtime_error);
    Queue.sendPing(GameclientMessagePing());
    EXPECT_EQ(Released, 2);
}

// An area that sends through its own signal, directly or queued, or a queued invocation: the caller is Qt
// or an emit, so a refused message must end in the queue with a warning and the loop must go on.
TEST(ProtocolMessageQueueTest, RefusedClientMessageFromASignalOrQueuedCallIsLoggedAndStaysInTheQueue)
{
    struct TCase
    {
        const char* pName;
        std::function<void(TProtocolMessageQueue&, TTalkSender&)> Send;
        QString Warning;
    };
    const TCase Cases[] = {
        { "direct signal",
            [](TProtocolMessageQueue& Queue, TTalkSender& Sender) {
                QObject::connect(
                    &Sender, &TTalkSender::sendTalkMessage, &Queue, &TProtocolMessageQueue::sendTalkMessage);
                Q_EMIT Sender.sendTalkMessage(GameclientMessageTalk());
            },
            "zarno.protocol: Client message of type 150 was refused: connection gone" },
        { "queued signal",
            [](TProtocolMessageQueue& Queue, TTalkSender& Sender) {
                QObject::connect(&Sender, &TTalkSender::sendTalkMessage, &Queue,
                    &TProtocolMessageQueue::sendTalkMessage, Qt::QueuedConnection);
                Q_EMIT Sender.sendTalkMessage(GameclientMessageTalk());
            },
            "zarno.protocol: Client message of type 150 was refused: connection gone" },
        { "queued invocation",
            [](TProtocolMessageQueue& Queue, TTalkSender&) {
                ASSERT_TRUE(QMetaObject::invokeMethod(&Queue, "sendTalkMessage", Qt::QueuedConnection,
                    Q_ARG(zarno::protobuf::protocol::GameclientMessageTalk, GameclientMessageTalk())));
            },
            "zarno.protocol: A queued call to the message queue failed: connection gone" },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        TProtocolMessageQueue Queue;
        TTalkSender Sender;
        int Refused = 0;
        QObject::connect(&Queue, &TProtocolMessageQueue::clientMessageReadyToProcess, [&](const TClientEnvelope&) {
            ++Refused;
            throw std::runtime_error("connection gone");
        });
        testsupport::TLogCapture Log;
        EXPECT_NO_THROW(Case.Send(Queue, Sender));
        // The event loop delivers the queued cases and runs on afterwards.
        bool LoopRanOn = false;
        QTimer::singleShot(0, [&] { LoopRanOn = true; });
        EXPECT_TRUE(testsupport::waitUntil([&] { return LoopRanOn && Refused == 1; }));
        EXPECT_TRUE(Log.contains(Case.Warning)) << Log.messages().join('|').toStdString();
    }
}

// The lag timer is driven by hand: its end comes when the test says so, not after a window of wall-clock time.
TEST(ProtocolMessageQueueTest, ServerLagHoldsMessagesAndReleasesThemTogetherInOrder)
{
    TProtocolMessageQueue Queue(lags(200, 0));
    auto* pLag = Queue.findChild<QTimer*>(QStringLiteral("gameserverLagTimer"));
    ASSERT_NE(pLag, nullptr);
    EXPECT_EQ(pLag->interval(), 200);
    EXPECT_TRUE(pLag->isSingleShot());
    std::vector<std::string> Events;
    QObject::connect(&Queue, &TProtocolMessageQueue::receivedMessage,
        [&](const TServerEnvelope& pEnvelope) { Events.push_back(tagOf(pEnvelope)); });
    const auto endOfLag = [pLag] {
        pLag->stop();
        ASSERT_TRUE(QMetaObject::invokeMethod(pLag, "timeout"));
    };

    Queue.enqueueGameserverMessage(ping(1));
    ASSERT_TRUE(pLag->isActive());
    const int HoldTimer = pLag->timerId();
    Queue.enqueueGameserverMessage(ping(2));
    EXPECT_TRUE(Events.empty()) << "held, not emitted inside the enqueue";
    // A message enqueued while the hold runs does not restart it.
    Queue.enqueueGameserverMessage(ping(3));
    EXPECT_EQ(pLag->timerId(), HoldTimer) << "a restarted timer gets a new identifier";
    EXPECT_TRUE(Events.empty());

    ASSERT_NO_FATAL_FAILURE(endOfLag());
    EXPECT_EQ(Events, (std::vector<std::string> { "1", "2", "3" }));

    // The next message starts a new hold.
    Queue.enqueueGameserverMessage(ping(4));
    EXPECT_EQ(Events.size(), 3u);
    EXPECT_TRUE(pLag->isActive());
    ASSERT_NO_FATAL_FAILURE(endOfLag());
    EXPECT_EQ(Events.size(), 4u);
}

TEST(ProtocolMessageQueueTest, ClientLagHoldsTheReleaseButNotSendMessage)
{
    TProtocolMessageQueue Queue(lags(0, 100));
    std::vector<std::string> Events;
    QObject::connect(&Queue, &TProtocolMessageQueue::sendMessage,
        [&](const TClientEnvelope& pEnvelope) { Events.push_back("send " + std::to_string(pEnvelope->type())); });
    QObject::connect(&Queue, &TProtocolMessageQueue::clientMessageReadyToProcess,
        [&](const TClientEnvelope& pEnvelope) { Events.push_back("ready " + std::to_string(pEnvelope->type())); });

    Queue.sendPing(GameclientMessagePing());
    Queue.sendPingBack(GameclientMessagePingBack());
    EXPECT_EQ(Events, (std::vector<std::string> { "send 29", "send 30" }));

    ASSERT_TRUE(testsupport::waitUntil([&] { return Events.size() == 4; }));
    EXPECT_EQ(Events, (std::vector<std::string> { "send 29", "send 30", "ready 29", "ready 30" }));
}

TEST(ProtocolMessageQueueTest, ThrowingReceiverOfAHeldMessageDoesNotLeaveTheTimeout)
{
    TProtocolMessageQueue Queue(lags(10, 0));
    int Received = 0;
    QObject::connect(&Queue, &TProtocolMessageQueue::receivedMessage, [&](const TServerEnvelope&) {
        if (++Received == 1) {
            throw std::runtime_error("receiver failed");
        }
    });

    Queue.enqueueGameserverMessage(ping(1));
    Queue.enqueueGameserverMessage(ping(2));
    ASSERT_TRUE(testsupport::waitUntil([&] { return Received == 1; }));
    // The second message waits for the next drain.
    Queue.enqueueGameserverMessage(ping(3));
    ASSERT_TRUE(testsupport::waitUntil([&] { return Received == 3; }));
}

TEST(ProtocolMessageQueueTest, DestroyingAQueueDropsHeldMessagesSilently)
{
    int Sent = 0;
    int Emitted = 0;
    {
        TProtocolMessageQueue Queue(lags(50, 50));
        QObject::connect(&Queue, &TProtocolMessageQueue::sendMessage, [&](const TClientEnvelope&) { ++Sent; });
        QObject::connect(
            &Queue, &TProtocolMessageQueue::clientMessageReadyToProcess, [&](const TClientEnvelope&) { ++Emitted; });
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedMessage, [&](const TServerEnvelope&) { ++Emitted; });
        Queue.enqueueGameserverMessage(ping(1));
        Queue.sendStop(GameclientMessageStop());
    }
    testsupport::processEventsFor(100);
    EXPECT_EQ(Sent, 1);
    EXPECT_EQ(Emitted, 0);
}

struct TClientRow
{
    EGameclientMessageType Type;
    std::string Slot;
    std::string Record;
    // Calls the slot by name with a record that carries Content; false if there is no such slot.
    std::function<bool(TProtocolMessageQueue&, const std::string& Content)> invokeSlot;
    std::function<std::string(const GameclientMessage&)> serializedPayload;
};

template <typename TRecord> TClientRow clientRow(EGameclientMessageType Type, const char* Slot)
{
    const std::string Record = cppName<TRecord>();
    return { Type, Slot, Record,
        [Slot, Record](TProtocolMessageQueue& Queue, const std::string& Content) {
            TRecord Argument;
            Argument.ParsePartialFromString(Content);
            return QMetaObject::invokeMethod(
                &Queue, Slot, Qt::DirectConnection, QGenericArgument(Record.c_str(), &Argument));
        },
        [](const GameclientMessage& Envelope) {
            return Envelope.GetExtension(TRecord::payload).SerializePartialAsString();
        } };
}

// Every client message type with its send slot.
std::vector<TClientRow> clientRows()
{
    return {
        clientRow<GameclientMessageLogin>(GAMECLIENT_MESSAGE_TYPE_LOGIN, "sendLogin"),
        clientRow<GameclientMessageSecondaryLogin>(GAMECLIENT_MESSAGE_TYPE_SECONDARYLOGIN, "sendSecondaryLogin"),
        clientRow<GameclientMessageEnterWorld>(GAMECLIENT_MESSAGE_TYPE_ENTERWORLD, "sendEnterWorld"),
        clientRow<GameclientMessageQuitGame>(GAMECLIENT_MESSAGE_TYPE_QUITGAME, "sendQuitGame"),
        clientRow<GameclientMessageConnectionPingBack>(
            GAMECLIENT_MESSAGE_TYPE_CONNECTION_PINGBACK, "sendConnectionPingBack"),
        clientRow<GameclientMessagePing>(GAMECLIENT_MESSAGE_TYPE_PING, "sendPing"),
        clientRow<GameclientMessagePingBack>(GAMECLIENT_MESSAGE_TYPE_PINGBACK, "sendPingBack"),
        clientRow<GameclientMessageStashAction>(GAMECLIENT_MESSAGE_TYPE_STASHACTION, "sendStashAction"),
        clientRow<GameclientMessageDepotSearchRetrieve>(
            GAMECLIENT_MESSAGE_TYPE_DEPOTSEARCHRETRIEVE, "sendDepotSearchRetrieve"),
        clientRow<GameclientMessageTrackBestiaryRace>(
            GAMECLIENT_MESSAGE_TYPE_TRACKBESTIARYRACE, "sendTrackBestiaryRace"),
        clientRow<GameclientMessagePartyHuntAnalyser>(
            GAMECLIENT_MESSAGE_TYPE_PARTYHUNTANALYSER, "sendPartyHuntAnalyser"),
        clientRow<GameclientMessageTeamFinderAssembleTeam>(
            GAMECLIENT_MESSAGE_TYPE_TEAMFINDERASSEMBLETEAM, "sendTeamFinderAssembleTeam"),
        clientRow<GameclientMessageTeamFinderJoinTeam>(
            GAMECLIENT_MESSAGE_TYPE_TEAMFINDERJOINTEAM, "sendTeamFinderJoinTeam"),
        clientRow<GameclientMessageTrackImbuements>(
            GAMECLIENT_MESSAGE_TYPE_TRACKIMBUEMENTS, "sendTrackImbuementsMessage"),
        clientRow<GameclientMessageRequestSkillWheel>(
            GAMECLIENT_MESSAGE_TYPE_REQUESTSKILLWHEEL, "sendRequestSkillWheel"),
        clientRow<GameclientMessageApplySkillWheel>(GAMECLIENT_MESSAGE_TYPE_APPLYSKILLWHEEL, "sendApplySkillWheel"),
        clientRow<GameclientMessageGoPath>(GAMECLIENT_MESSAGE_TYPE_GOPATH, "sendGoPath"),
        clientRow<GameclientMessageGoNorth>(GAMECLIENT_MESSAGE_TYPE_GONORTH, "sendGoNorth"),
        clientRow<GameclientMessageGoEast>(GAMECLIENT_MESSAGE_TYPE_GOEAST, "sendGoEast"),
        clientRow<GameclientMessageGoSouth>(GAMECLIENT_MESSAGE_TYPE_GOSOUTH, "sendGoSouth"),
        clientRow<GameclientMessageGoWest>(GAMECLIENT_MESSAGE_TYPE_GOWEST, "sendGoWest"),
        clientRow<GameclientMessageStop>(GAMECLIENT_MESSAGE_TYPE_STOP, "sendStop"),
        clientRow<GameclientMessageGoNorthEast>(GAMECLIENT_MESSAGE_TYPE_GONORTHEAST, "sendGoNorthEast"),
        clientRow<GameclientMessageGoSouthEast>(GAMECLIENT_MESSAGE_TYPE_GOSOUTHEAST, "sendGoSouthEast"),
        clientRow<GameclientMessageGoSouthWest>(GAMECLIENT_MESSAGE_TYPE_GOSOUTHWEST, "sendGoSouthWest"),
        clientRow<GameclientMessageGoNorthWest>(GAMECLIENT_MESSAGE_TYPE_GONORTHWEST, "sendGoNorthWest"),
        clientRow<GameclientMessageRotateNorth>(GAMECLIENT_MESSAGE_TYPE_ROTATENORTH, "sendRotateNorth"),
        clientRow<GameclientMessageRotateEast>(GAMECLIENT_MESSAGE_TYPE_ROTATEEAST, "sendRotateEast"),
        clientRow<GameclientMessageRotateSouth>(GAMECLIENT_MESSAGE_TYPE_ROTATESOUTH, "sendRotateSouth"),
        clientRow<GameclientMessageRotateWest>(GAMECLIENT_MESSAGE_TYPE_ROTATEWEST, "sendRotateWest"),
        clientRow<GameclientMessageTeleport>(GAMECLIENT_MESSAGE_TYPE_TELEPORT, "sendTeleport"),
        clientRow<GameclientMessageCharacterTradeConfigurationAction>(
            GAMECLIENT_MESSAGE_TYPE_CHARACTERTRADECONFIGURATIONACTION, "sendCharacterTradeConfiguration"),
        clientRow<GameclientMessageEquipObject>(GAMECLIENT_MESSAGE_TYPE_EQUIPOBJECT, "sendEquipObject"),
        clientRow<GameclientMessageMoveObject>(GAMECLIENT_MESSAGE_TYPE_MOVEOBJECT, "sendMoveObject"),
        clientRow<GameclientMessageLookNPCTrade>(GAMECLIENT_MESSAGE_TYPE_LOOKNPCTRADE, "sendLookNPCTrade"),
        clientRow<GameclientMessageBuyObject>(GAMECLIENT_MESSAGE_TYPE_BUYOBJECT, "sendBuyObject"),
        clientRow<GameclientMessageSellObject>(GAMECLIENT_MESSAGE_TYPE_SELLOBJECT, "sendSellObject"),
        clientRow<GameclientMessageCloseNPCTrade>(GAMECLIENT_MESSAGE_TYPE_CLOSENPCTRADE, "sendCloseNPCTrade"),
        clientRow<GameclientMessageTradeObject>(GAMECLIENT_MESSAGE_TYPE_TRADEOBJECT, "sendTradeObject"),
        clientRow<GameclientMessageLookTrade>(GAMECLIENT_MESSAGE_TYPE_LOOKTRADE, "sendLookTrade"),
        clientRow<GameclientMessageAcceptTrade>(GAMECLIENT_MESSAGE_TYPE_ACCEPTTRADE, "sendAcceptTrade"),
        clientRow<GameclientMessageRejectTrade>(GAMECLIENT_MESSAGE_TYPE_REJECTTRADE, "sendRejectTrade"),
        clientRow<GameclientMessageFriendSystemAction>(
            GAMECLIENT_MESSAGE_TYPE_FRIENDSYSTEMACTION, "sendFriendSystemAction"),
        clientRow<GameclientMessageUseObject>(GAMECLIENT_MESSAGE_TYPE_USEOBJECT, "sendUseObject"),
        clientRow<GameclientMessageUseTwoObjects>(GAMECLIENT_MESSAGE_TYPE_USETWOOBJECTS, "sendUseTwoObjects"),
        clientRow<GameclientMessageUseOnCreature>(GAMECLIENT_MESSAGE_TYPE_USEONCREATURE, "sendUseOnCreature"),
        clientRow<GameclientMessageTurnObject>(GAMECLIENT_MESSAGE_TYPE_TURNOBJECT, "sendTurnObject"),
        clientRow<GameclientMessageConfigureShowOffSocket>(
            GAMECLIENT_MESSAGE_TYPE_CONFIGURE_SHOW_OFF_SOCKET, "sendConfigureShowOffSocket"),
        clientRow<GameclientMessageCloseContainer>(GAMECLIENT_MESSAGE_TYPE_CLOSECONTAINER, "sendCloseContainer"),
        clientRow<GameclientMessageUpContainer>(GAMECLIENT_MESSAGE_TYPE_UPCONTAINER, "sendUpContainer"),
        clientRow<GameclientMessageEditText>(GAMECLIENT_MESSAGE_TYPE_EDITTEXT, "sendEditText"),
        clientRow<GameclientMessageEditList>(GAMECLIENT_MESSAGE_TYPE_EDITLIST, "sendEditList"),
        clientRow<GameclientMessageToggleWrapState>(GAMECLIENT_MESSAGE_TYPE_TOGGLEWRAPSTATE, "sendToggleWrapState"),
        clientRow<GameclientMessageLook>(GAMECLIENT_MESSAGE_TYPE_LOOK, "sendLook"),
        clientRow<GameclientMessageLookAtCreature>(GAMECLIENT_MESSAGE_TYPE_LOOKATCREATURE, "sendLookAtCreature"),
        clientRow<GameclientMessageJoinAggression>(GAMECLIENT_MESSAGE_TYPE_JOINAGGRESSION, "sendJoinAggression"),
        clientRow<GameclientMessageQuickLoot>(GAMECLIENT_MESSAGE_TYPE_QUICKLOOT, "sendQuickLoot"),
        clientRow<GameclientMessageManagedContainer>(GAMECLIENT_MESSAGE_TYPE_MANAGED_CONTAINER, "sendManagedContainer"),
        clientRow<GameclientMessageQuickLootBlackWhitelist>(
            GAMECLIENT_MESSAGE_TYPE_QUICKLOOTBLACKWHITELIST, "sendQuickLootBlackWhitelist"),
        clientRow<GameclientMessageOpenDepotSearch>(GAMECLIENT_MESSAGE_TYPE_OPENDEPOTSEARCH, "sendOpenDepotSearch"),
        clientRow<GameclientMessageCloseDepotSearch>(GAMECLIENT_MESSAGE_TYPE_CLOSEDEPOTSEARCH, "sendCloseDepotSearch"),
        clientRow<GameclientMessageDepotSearchType>(GAMECLIENT_MESSAGE_TYPE_DEPOTSEARCHTYPET, "sendDepotSearchType"),
        clientRow<GameclientMessageOpenParentContainer>(
            GAMECLIENT_MESSAGE_TYPE_OPENPARENTCONTAINER, "sendOpenParentContainer"),
        clientRow<GameclientMessageTalk>(GAMECLIENT_MESSAGE_TYPE_TALK, "sendTalkMessage"),
        clientRow<GameclientMessageGetChannels>(GAMECLIENT_MESSAGE_TYPE_GETCHANNELS, "sendGetChanneList"),
        clientRow<GameclientMessageJoinChannel>(GAMECLIENT_MESSAGE_TYPE_JOINCHANNEL, "sendJoinChannel"),
        clientRow<GameclientMessageLeaveChannel>(GAMECLIENT_MESSAGE_TYPE_LEAVECHANNEL, "sendLeaveChannel"),
        clientRow<GameclientMessagePrivateChannel>(GAMECLIENT_MESSAGE_TYPE_PRIVATECHANNEL, "sendPrivateChannel"),
        clientRow<GameclientMessageGuildMessage>(GAMECLIENT_MESSAGE_TYPE_GUILDMESSAGE, "sendGuildMessage"),
        clientRow<GameclientMessageEditGuildMessage>(GAMECLIENT_MESSAGE_TYPE_EDITGUILDMESSAGE, "sendEditGuildMessage"),
        clientRow<GameclientMessageGetTextForReport>(GAMECLIENT_MESSAGE_TYPE_GETTEXTFORREPORT, "sendGetTextForReport"),
        clientRow<GameclientMessageCloseNPCChannel>(GAMECLIENT_MESSAGE_TYPE_CLOSENPCCHANNEL, "sendCloseNPCChannel"),
        clientRow<GameclientMessageSetCreaturePodiumConfiguration>(
            GAMECLIENT_MESSAGE_TYPE_SETCREATUREPODIUMCONFIGURATION, "sendSetCreaturePodiumConfiguration"),
        clientRow<GameclientMessageSetTactics>(GAMECLIENT_MESSAGE_TYPE_SETTACTICS, "sendSetTactics"),
        clientRow<GameclientMessageAttack>(GAMECLIENT_MESSAGE_TYPE_ATTACK, "sendAttack"),
        clientRow<GameclientMessageFollow>(GAMECLIENT_MESSAGE_TYPE_FOLLOW, "sendFollow"),
        clientRow<GameclientMessageInviteToParty>(GAMECLIENT_MESSAGE_TYPE_INVITETOPARTY, "sendInviteToParty"),
        clientRow<GameclientMessageJoinParty>(GAMECLIENT_MESSAGE_TYPE_JOINPARTY, "sendJoinParty"),
        clientRow<GameclientMessageRevokeInvitation>(GAMECLIENT_MESSAGE_TYPE_REVOKEINVITATION, "sendRevokeInvitation"),
        clientRow<GameclientMessagePassLeadership>(GAMECLIENT_MESSAGE_TYPE_PASSLEADERSHIP, "sendPassLeadership"),
        clientRow<GameclientMessageLeaveParty>(GAMECLIENT_MESSAGE_TYPE_LEAVEPARTY, "sendLeaveParty"),
        clientRow<GameclientMessageShareExperience>(GAMECLIENT_MESSAGE_TYPE_SHAREEXPERIENCE, "sendShareExperience"),
        clientRow<GameclientMessageOpenChannel>(GAMECLIENT_MESSAGE_TYPE_OPENCHANNEL, "sendOpenChannel"),
        clientRow<GameclientMessageInviteToChannel>(GAMECLIENT_MESSAGE_TYPE_INVITETOCHANNEL, "sendInviteToChannel"),
        clientRow<GameclientMessageExcludeFromChannel>(
            GAMECLIENT_MESSAGE_TYPE_EXCLUDEFROMCHANNEL, "sendExcludeFromChannel"),
        clientRow<GameclientMessageCyclopediaHouseAction>(
            GAMECLIENT_MESSAGE_TYPE_CYCLOPEDIAHOUSEACTION, "sendCyclopediaHouseAction"),
        clientRow<GameclientMessageOpenBosstiary>(GAMECLIENT_MESSAGE_TYPE_OPENBOSSTIARY, "sendOpenBosstiary"),
        clientRow<GameclientMessageOpenBossSlots>(GAMECLIENT_MESSAGE_TYPE_OPENBOSSSLOTS, "sendOpenBossSlots"),
        clientRow<GameclientMessageEditBossSlot>(GAMECLIENT_MESSAGE_TYPE_EDITBOSSSLOT, "sendEditBossSlot"),
        clientRow<GameclientMessageHighscores>(GAMECLIENT_MESSAGE_TYPE_HIGHSCORES, "sendHighscoresMessage"),
        clientRow<GameclientMessagePreyHuntingTaskAction>(
            GAMECLIENT_MESSAGE_TYPE_PREYHUNTINGTASKACTION, "sendPreyHuntingTaskAction"),
        clientRow<GameclientMessageCancel>(GAMECLIENT_MESSAGE_TYPE_CANCEL, "sendCancel"),
        clientRow<GameclientMessageExaltationAction>(GAMECLIENT_MESSAGE_TYPE_EXALTATIONACTION, "sendExaltationAction"),
        clientRow<GameclientMessageOpenExaltationHistory>(
            GAMECLIENT_MESSAGE_TYPE_OPENEXALTATIONHISTORY, "sendOpenExaltationHistory"),
        clientRow<GameclientMessageGetTransactionDetails>(
            GAMECLIENT_MESSAGE_TYPE_GETTRANSACTIONDETAILS, "sendOpenTransactionDetails"),
        clientRow<GameclientMessageUpdateExivaOptions>(GAMECLIENT_MESSAGE_TYPE_SETEXIVAOPTIONS, "sendSetExivaOptions"),
        clientRow<GameclientMessageBrowseField>(GAMECLIENT_MESSAGE_TYPE_BROWSEFIELD, "sendBrowseField"),
        clientRow<GameclientMessageSeekInContainer>(GAMECLIENT_MESSAGE_TYPE_SEEKINCONTAINER, "sendSeekInContainer"),
        clientRow<GameclientMessageInspectObject>(GAMECLIENT_MESSAGE_TYPE_INSPECTOBJECT, "sendInspectObject"),
        clientRow<GameclientMessageInspectPlayer>(GAMECLIENT_MESSAGE_TYPE_INSPECTPLAYER, "sendInspectPlayer"),
        clientRow<GameclientMessageBlessingsDialog>(GAMECLIENT_MESSAGE_TYPE_BLESSINGSDIALOG, "sendBlessingsDialog"),
        clientRow<GameclientMessageTrackQuestflags>(GAMECLIENT_MESSAGE_TYPE_TRACKQUESTFLAGS, "sendTrackQuestflags"),
        clientRow<GameclientMessageMarketStatistics>(GAMECLIENT_MESSAGE_TYPE_MARKETSTATISTICS, "sendMarketStatistics"),
        clientRow<GameclientMessageGetOutfit>(GAMECLIENT_MESSAGE_TYPE_GETOUTFIT, "sendGetOutfit"),
        clientRow<GameclientMessageSetOutfit>(GAMECLIENT_MESSAGE_TYPE_SETOUTFIT, "sendSetOutfit"),
        clientRow<GameclientMessageMount>(GAMECLIENT_MESSAGE_TYPE_MOUNT, "sendMount"),
        clientRow<GameclientMessageApplyImbuement>(GAMECLIENT_MESSAGE_TYPE_APPLYIMBUEMENT, "sendApplyImbuement"),
        clientRow<GameclientMessageApplyClearingCharm>(
            GAMECLIENT_MESSAGE_TYPE_APPLYCLEARINGCHARM, "sendApplyClearingCharm"),
        clientRow<GameclientMessageCloseImbuingDialog>(
            GAMECLIENT_MESSAGE_TYPE_CLOSEIMBUINGDIALOG, "sendCloseImbuingDialog"),
        clientRow<GameclientMessageOpenRewardWall>(GAMECLIENT_MESSAGE_TYPE_OPENREWARDWALL, "sendOpenRewardWall"),
        clientRow<GameclientMessageDailyRewardHistory>(
            GAMECLIENT_MESSAGE_TYPE_DAILYREWARDHISTORY, "sendDailyRewardHistory"),
        clientRow<GameclientMessageCollectDailyReward>(
            GAMECLIENT_MESSAGE_TYPE_COLLECTDAILYREWARD, "sendCollectDailyReward"),
        clientRow<GameclientMessageCyclopediaMapAction>(
            GAMECLIENT_MESSAGE_TYPE_CYLOPEDIAMAPACTION, "sendCyclopediaMapAction"),
        clientRow<GameclientMessageAddBuddy>(GAMECLIENT_MESSAGE_TYPE_ADDBUDDY, "sendAddBuddy"),
        clientRow<GameclientMessageRemoveBuddy>(GAMECLIENT_MESSAGE_TYPE_REMOVEBUDDY, "sendRemoveBuddy"),
        clientRow<GameclientMessageEditBuddy>(GAMECLIENT_MESSAGE_TYPE_EDITBUDDY, "sendEditBuddy"),
        clientRow<GameclientMessageBuddyGroup>(GAMECLIENT_MESSAGE_TYPE_BUDDYGROUP, "sendBuddyGroup"),
        clientRow<GameclientMessageMarkGameNewsAsRead>(
            GAMECLIENT_MESSAGE_TYPE_MARKGAMENEWSASREAD, "sendMarkGameNewsAsRead"),
        clientRow<GameclientMessageOpenMonsterCyclopedia>(
            GAMECLIENT_MESSAGE_TYPE_OPENMONSTERCYCLOPEDIA, "sendOpenMonsterCyclopedia"),
        clientRow<GameclientMessageOpenMonsterCyclopediaMonsters>(
            GAMECLIENT_MESSAGE_TYPE_OPENMONSTERCYCLOPEDIAMONSTERS, "sendOpenMonsterCyclopediaMonsters"),
        clientRow<GameclientMessageOpenMonsterCyclopediaRace>(
            GAMECLIENT_MESSAGE_TYPE_OPENMONSTERCYCLOPEDIARACE, "sendOpenMonsterCyclopediaRace"),
        clientRow<GameclientMessageMonsterBonusEffectAction>(
            GAMECLIENT_MESSAGE_TYPE_MONSTERBONUSEFFECTACTION, "sendMonsterBonusEffectAction"),
        clientRow<GameclientMessageOpenCyclopediaCharacterInfo>(
            GAMECLIENT_MESSAGE_TYPE_OPENCYCLOPEDIACHARACTERINFO, "sendOpenCyclopediaCharacterInfo"),
        clientRow<GameclientMessageBugReport>(GAMECLIENT_MESSAGE_TYPE_BUGREPORT, "sendBugReport"),
        clientRow<GameclientMessageGemAtelier>(GAMECLIENT_MESSAGE_TYPE_GEMATELIER, "sendGemAtelier"),
        clientRow<GameclientMessageGetOfferDescription>(
            GAMECLIENT_MESSAGE_TYPE_GETOFFERDESCRIPTION, "sendGetOfferDescription"),
        clientRow<GameclientMessageStoreEvent>(GAMECLIENT_MESSAGE_TYPE_STOREEVENT, "sendStoreEvent"),
        clientRow<GameclientMessagePreyAction>(GAMECLIENT_MESSAGE_TYPE_PREYACTION, "sendPreyAction"),
        clientRow<GameclientMessageSetHirelingName>(GAMECLIENT_MESSAGE_TYPE_SETHIRELINGNAME, "sendSetHirelingName"),
        clientRow<GameclientMessageRequestResourceBalance>(
            GAMECLIENT_MESSAGE_TYPE_REQUESTRESOURCEBALANCE, "sendRequestResourceBalance"),
        clientRow<GameclientMessageGreet>(GAMECLIENT_MESSAGE_TYPE_GREET, "sendGreet"),
        clientRow<GameclientMessageTransferCurrency>(GAMECLIENT_MESSAGE_TYPE_TRANSFERCURRENCY, "sendTransferCurrency"),
        clientRow<GameclientMessageGetQuestLog>(GAMECLIENT_MESSAGE_TYPE_GETQUESTLOG, "sendGetQuestLog"),
        clientRow<GameclientMessageGetQuestLine>(GAMECLIENT_MESSAGE_TYPE_GETQUESTLINE, "sendGetQuestLine"),
        clientRow<GameclientMessageRuleViolationReport>(
            GAMECLIENT_MESSAGE_TYPE_RULEVIOLATIONREPORT, "sendRuleViolationReport"),
        clientRow<GameclientMessageGetObjectInfo>(GAMECLIENT_MESSAGE_TYPE_GETOBJECTINFO, "sendGetObjectInfo"),
        clientRow<GameclientMessageMarketLeave>(GAMECLIENT_MESSAGE_TYPE_MARKETLEAVE, "sendMarketLeave"),
        clientRow<GameclientMessageMarketBrowse>(GAMECLIENT_MESSAGE_TYPE_MARKETBROWSE, "sendMarketBrowse"),
        clientRow<GameclientMessageMarketCreate>(GAMECLIENT_MESSAGE_TYPE_MARKETCREATE, "sendMarketCreate"),
        clientRow<GameclientMessageMarketCancel>(GAMECLIENT_MESSAGE_TYPE_MARKETCANCEL, "sendMarketCancel"),
        clientRow<GameclientMessageMarketAccept>(GAMECLIENT_MESSAGE_TYPE_MARKETACCEPT, "sendMarketAccept"),
        clientRow<GameclientMessageAnswerModalDialog>(
            GAMECLIENT_MESSAGE_TYPE_ANSWERMODALDIALOG, "sendAnswerModalDialog"),
        clientRow<GameclientMessageRequestStoreCategories>(
            GAMECLIENT_MESSAGE_TYPE_REQUESTSTORECATEGORIES, "sendRequestStoreCategories"),
        clientRow<GameclientMessageRequestStoreOffers>(
            GAMECLIENT_MESSAGE_TYPE_REQUESTSTOREOFFERS, "sendRequestStoreOffers"),
        clientRow<GameclientMessageBuyStoreOffer>(GAMECLIENT_MESSAGE_TYPE_BUYSTOREOFFER, "sendBuyStoreOffer"),
        clientRow<GameclientMessageOpenTransactionHistory>(
            GAMECLIENT_MESSAGE_TYPE_OPENTRANSACTIONHISTORY, "sendOpenTransactionHistory"),
        clientRow<GameclientMessageGetTransactionHistory>(
            GAMECLIENT_MESSAGE_TYPE_GETTRANSACTIONHISTORY, "sendGetTransactionHistory"),
        clientRow<GameclientMessageGatherAll>(GAMECLIENT_MESSAGE_TYPE_GATHER_ALL, "sendGatherAll"),
    };
}

TEST(ProtocolMessageQueueTest, EverySendSlotMakesOneEnvelopeOfItsTypeWithOnlyItsPayload)
{
    TProtocolMessageQueue Queue;
    std::vector<TClientEnvelope> Sent;
    std::vector<TClientEnvelope> Released;
    QObject::connect(&Queue, &TProtocolMessageQueue::sendMessage,
        [&](const TClientEnvelope& pEnvelope) { Sent.push_back(pEnvelope); });
    QObject::connect(&Queue, &TProtocolMessageQueue::clientMessageReadyToProcess,
        [&](const TClientEnvelope& pEnvelope) { Released.push_back(pEnvelope); });
    // Field 999 is unknown to every record: the copy has to carry it along.
    const std::string Content("\xb8\x3e\x2a", 3);

    const QMetaObject& Meta = TProtocolMessageQueue::staticMetaObject;
    int SendSlots = 0;
    for (int Index = Meta.methodOffset(); Index < Meta.methodCount(); ++Index) {
        const QMetaMethod Method = Meta.method(Index);
        SendSlots += Method.methodType() == QMetaMethod::Slot && Method.access() == QMetaMethod::Public;
    }
    const std::vector<TClientRow> Rows = clientRows();
    EXPECT_EQ(SendSlots, static_cast<int>(Rows.size())) << "the public slots are the send slots";

    for (const TClientRow& Row : Rows) {
        SCOPED_TRACE(Row.Slot);
        Sent.clear();
        Released.clear();
        ASSERT_TRUE(Row.invokeSlot(Queue, Content));
        ASSERT_EQ(Sent.size(), 1u);
        ASSERT_EQ(Released, Sent);
        const GameclientMessage& Envelope = *Sent.front();
        EXPECT_TRUE(Envelope.has_type());
        EXPECT_EQ(Envelope.type(), Row.Type);
        EXPECT_EQ(fieldNumbers(Envelope.SerializePartialAsString()), (std::vector<int> { 1, Row.Type }))
            << "the type and one payload, no metadata";
        EXPECT_EQ(Row.serializedPayload(Envelope), Content);
        EXPECT_NE(QMetaType::type(Row.Record.c_str()), QMetaType::UnknownType);
    }
}

TEST(ProtocolMessageQueueTest, EmptyRecordStillMakesAnEnvelopeWithItsPayloadPresent)
{
    TProtocolMessageQueue Queue;
    TClientEnvelope pSent;
    QObject::connect(
        &Queue, &TProtocolMessageQueue::sendMessage, [&](const TClientEnvelope& pEnvelope) { pSent = pEnvelope; });

    Queue.sendGoNorth(GameclientMessageGoNorth());

    ASSERT_TRUE(pSent);
    EXPECT_EQ(pSent->type(), GAMECLIENT_MESSAGE_TYPE_GONORTH);
    EXPECT_TRUE(pSent->HasExtension(GameclientMessageGoNorth::payload));
    EXPECT_FALSE(pSent->has_meta_data());
}

TEST(ProtocolMessageQueueTest, SentRecordIsACopyThatLaterChangesDoNotReach)
{
    TProtocolMessageQueue Queue;
    TTalkSender Sender;
    QObject::connect(&Sender, &TTalkSender::sendTalkMessage, &Queue, &TProtocolMessageQueue::sendTalkMessage);
    std::vector<TClientEnvelope> Sent;
    QObject::connect(&Queue, &TProtocolMessageQueue::sendMessage,
        [&](const TClientEnvelope& pEnvelope) { Sent.push_back(pEnvelope); });

    GameclientMessageTalk Talk;
    Talk.set_channel_id(7);
    Talk.set_text("first");
    Q_EMIT Sender.sendTalkMessage(Talk);
    Talk.set_text("second");
    Q_EMIT Sender.sendTalkMessage(Talk);
    Talk.set_text("changed afterwards");

    ASSERT_EQ(Sent.size(), 2u);
    EXPECT_NE(Sent[0], Sent[1]);
    EXPECT_EQ(Sent[0]->GetExtension(GameclientMessageTalk::payload).text(), "first");
    EXPECT_EQ(Sent[1]->GetExtension(GameclientMessageTalk::payload).text(), "second");
    EXPECT_EQ(Sent[1]->GetExtension(GameclientMessageTalk::payload).channel_id(), 7u);
    EXPECT_EQ(Talk.text(), "changed afterwards");
}

#include "ProtocolMessageQueueTest.moc"
