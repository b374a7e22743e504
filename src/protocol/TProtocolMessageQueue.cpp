/*
 * Carries protobuf messages of both directions through two first-in, first-out queues and hands
 * them out as Qt signals, at once or after a simulated lag. A server envelope is announced as a
 * whole by receivedMessage and then by the typed signal of its payload, which a table built at
 * compile time finds. A client record enters through its send slot, is wrapped in an envelope of
 * the matching type, announced by sendMessage right away and released by
 * clientMessageReadyToProcess after its lag. Each direction has its own queue, timer and busy
 * flag; the flag keeps a receiver that enqueues again from overtaking the message being delivered.
 */
#include "protocol/TProtocolMessageQueue.h"

#include "protocol/ProtocolLogging.h"
#include "protocol/TProtocolMessageQueueConfiguration.h"

#include "protobuf/ProtocolMetaTypes.h"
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

#include "shared/TBusyFlag.h"
#include "shared/TBusyFlagGuard.h"

#include <google/protobuf/extension_set.h>

#include <QEvent>

#include <algorithm>
#include <array>
#include <exception>
#include <limits>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>

using namespace zarno::protobuf::protocol;

// Every client message: its send slot, record and type.
#define ZARNO_CLIENT_MESSAGES(X)                                                                                       \
    X(sendLogin, GameclientMessageLogin, GAMECLIENT_MESSAGE_TYPE_LOGIN)                                                \
    X(sendSecondaryLogin, GameclientMessageSecondaryLogin, GAMECLIENT_MESSAGE_TYPE_SECONDARYLOGIN)                     \
    X(sendEnterWorld, GameclientMessageEnterWorld, GAMECLIENT_MESSAGE_TYPE_ENTERWORLD)                                 \
    X(sendQuitGame, GameclientMessageQuitGame, GAMECLIENT_MESSAGE_TYPE_QUITGAME)                                       \
    X(sendConnectionPingBack, GameclientMessageConnectionPingBack, GAMECLIENT_MESSAGE_TYPE_CONNECTION_PINGBACK)        \
    X(sendPing, GameclientMessagePing, GAMECLIENT_MESSAGE_TYPE_PING)                                                   \
    X(sendPingBack, GameclientMessagePingBack, GAMECLIENT_MESSAGE_TYPE_PINGBACK)                                       \
    X(sendStashAction, GameclientMessageStashAction, GAMECLIENT_MESSAGE_TYPE_STASHACTION)                              \
    X(sendDepotSearchRetrieve, GameclientMessageDepotSearchRetrieve, GAMECLIENT_MESSAGE_TYPE_DEPOTSEARCHRETRIEVE)      \
    X(sendTrackBestiaryRace, GameclientMessageTrackBestiaryRace, GAMECLIENT_MESSAGE_TYPE_TRACKBESTIARYRACE)            \
    X(sendPartyHuntAnalyser, GameclientMessagePartyHuntAnalyser, GAMECLIENT_MESSAGE_TYPE_PARTYHUNTANALYSER)            \
    X(sendTeamFinderAssembleTeam, GameclientMessageTeamFinderAssembleTeam,                                             \
        GAMECLIENT_MESSAGE_TYPE_TEAMFINDERASSEMBLETEAM)                                                                \
    X(sendTeamFinderJoinTeam, GameclientMessageTeamFinderJoinTeam, GAMECLIENT_MESSAGE_TYPE_TEAMFINDERJOINTEAM)         \
    X(sendTrackImbuementsMessage, GameclientMessageTrackImbuements, GAMECLIENT_MESSAGE_TYPE_TRACKIMBUEMENTS)           \
    X(sendRequestSkillWheel, GameclientMessageRequestSkillWheel, GAMECLIENT_MESSAGE_TYPE_REQUESTSKILLWHEEL)            \
    X(sendApplySkillWheel, GameclientMessageApplySkillWheel, GAMECLIENT_MESSAGE_TYPE_APPLYSKILLWHEEL)                  \
    X(sendGoPath, GameclientMessageGoPath, GAMECLIENT_MESSAGE_TYPE_GOPATH)                                             \
    X(sendGoNorth, GameclientMessageGoNorth, GAMECLIENT_MESSAGE_TYPE_GONORTH)                                          \
    X(sendGoEast, GameclientMessageGoEast, GAMECLIENT_MESSAGE_TYPE_GOEAST)                                             \
    X(sendGoSouth, GameclientMessageGoSouth, GAMECLIENT_MESSAGE_TYPE_GOSOUTH)                                          \
    X(sendGoWest, GameclientMessageGoWest, GAMECLIENT_MESSAGE_TYPE_GOWEST)                                             \
    X(sendStop, GameclientMessageStop, GAMECLIENT_MESSAGE_TYPE_STOP)                                                   \
    X(sendGoNorthEast, GameclientMessageGoNorthEast, GAMECLIENT_MESSAGE_TYPE_GONORTHEAST)                              \
    X(sendGoSouthEast, GameclientMessageGoSouthEast, GAMECLIENT_MESSAGE_TYPE_GOSOUTHEAST)                              \
    X(sendGoSouthWest, GameclientMessageGoSouthWest, GAMECLIENT_MESSAGE_TYPE_GOSOUTHWEST)                              \
    X(sendGoNorthWest, GameclientMessageGoNorthWest, GAMECLIENT_MESSAGE_TYPE_GONORTHWEST)                              \
    X(sendRotateNorth, GameclientMessageRotateNorth, GAMECLIENT_MESSAGE_TYPE_ROTATENORTH)                              \
    X(sendRotateEast, GameclientMessageRotateEast, GAMECLIENT_MESSAGE_TYPE_ROTATEEAST)                                 \
    X(sendRotateSouth, GameclientMessageRotateSouth, GAMECLIENT_MESSAGE_TYPE_ROTATESOUTH)                              \
    X(sendRotateWest, GameclientMessageRotateWest, GAMECLIENT_MESSAGE_TYPE_ROTATEWEST)                                 \
    X(sendTeleport, GameclientMessageTeleport, GAMECLIENT_MESSAGE_TYPE_TELEPORT)                                       \
    X(sendCharacterTradeConfiguration, GameclientMessageCharacterTradeConfigurationAction,                             \
        GAMECLIENT_MESSAGE_TYPE_CHARACTERTRADECONFIGURATIONACTION)                                                     \
    X(sendEquipObject, GameclientMessageEquipObject, GAMECLIENT_MESSAGE_TYPE_EQUIPOBJECT)                              \
    X(sendMoveObject, GameclientMessageMoveObject, GAMECLIENT_MESSAGE_TYPE_MOVEOBJECT)                                 \
    X(sendLookNPCTrade, GameclientMessageLookNPCTrade, GAMECLIENT_MESSAGE_TYPE_LOOKNPCTRADE)                           \
    X(sendBuyObject, GameclientMessageBuyObject, GAMECLIENT_MESSAGE_TYPE_BUYOBJECT)                                    \
    X(sendSellObject, GameclientMessageSellObject, GAMECLIENT_MESSAGE_TYPE_SELLOBJECT)                                 \
    X(sendCloseNPCTrade, GameclientMessageCloseNPCTrade, GAMECLIENT_MESSAGE_TYPE_CLOSENPCTRADE)                        \
    X(sendTradeObject, GameclientMessageTradeObject, GAMECLIENT_MESSAGE_TYPE_TRADEOBJECT)                              \
    X(sendLookTrade, GameclientMessageLookTrade, GAMECLIENT_MESSAGE_TYPE_LOOKTRADE)                                    \
    X(sendAcceptTrade, GameclientMessageAcceptTrade, GAMECLIENT_MESSAGE_TYPE_ACCEPTTRADE)                              \
    X(sendRejectTrade, GameclientMessageRejectTrade, GAMECLIENT_MESSAGE_TYPE_REJECTTRADE)                              \
    X(sendFriendSystemAction, GameclientMessageFriendSystemAction, GAMECLIENT_MESSAGE_TYPE_FRIENDSYSTEMACTION)         \
    X(sendUseObject, GameclientMessageUseObject, GAMECLIENT_MESSAGE_TYPE_USEOBJECT)                                    \
    X(sendUseTwoObjects, GameclientMessageUseTwoObjects, GAMECLIENT_MESSAGE_TYPE_USETWOOBJECTS)                        \
    X(sendUseOnCreature, GameclientMessageUseOnCreature, GAMECLIENT_MESSAGE_TYPE_USEONCREATURE)                        \
    X(sendTurnObject, GameclientMessageTurnObject, GAMECLIENT_MESSAGE_TYPE_TURNOBJECT)                                 \
    X(sendConfigureShowOffSocket, GameclientMessageConfigureShowOffSocket,                                             \
        GAMECLIENT_MESSAGE_TYPE_CONFIGURE_SHOW_OFF_SOCKET)                                                             \
    X(sendCloseContainer, GameclientMessageCloseContainer, GAMECLIENT_MESSAGE_TYPE_CLOSECONTAINER)                     \
    X(sendUpContainer, GameclientMessageUpContainer, GAMECLIENT_MESSAGE_TYPE_UPCONTAINER)                              \
    X(sendEditText, GameclientMessageEditText, GAMECLIENT_MESSAGE_TYPE_EDITTEXT)                                       \
    X(sendEditList, GameclientMessageEditList, GAMECLIENT_MESSAGE_TYPE_EDITLIST)                                       \
    X(sendToggleWrapState, GameclientMessageToggleWrapState, GAMECLIENT_MESSAGE_TYPE_TOGGLEWRAPSTATE)                  \
    X(sendLook, GameclientMessageLook, GAMECLIENT_MESSAGE_TYPE_LOOK)                                                   \
    X(sendLookAtCreature, GameclientMessageLookAtCreature, GAMECLIENT_MESSAGE_TYPE_LOOKATCREATURE)                     \
    X(sendJoinAggression, GameclientMessageJoinAggression, GAMECLIENT_MESSAGE_TYPE_JOINAGGRESSION)                     \
    X(sendQuickLoot, GameclientMessageQuickLoot, GAMECLIENT_MESSAGE_TYPE_QUICKLOOT)                                    \
    X(sendManagedContainer, GameclientMessageManagedContainer, GAMECLIENT_MESSAGE_TYPE_MANAGED_CONTAINER)              \
    X(sendQuickLootBlackWhitelist, GameclientMessageQuickLootBlackWhitelist,                                           \
        GAMECLIENT_MESSAGE_TYPE_QUICKLOOTBLACKWHITELIST)                                                               \
    X(sendOpenDepotSearch, GameclientMessageOpenDepotSearch, GAMECLIENT_MESSAGE_TYPE_OPENDEPOTSEARCH)                  \
    X(sendCloseDepotSearch, GameclientMessageCloseDepotSearch, GAMECLIENT_MESSAGE_TYPE_CLOSEDEPOTSEARCH)               \
    X(sendDepotSearchType, GameclientMessageDepotSearchType, GAMECLIENT_MESSAGE_TYPE_DEPOTSEARCHTYPET)                 \
    X(sendOpenParentContainer, GameclientMessageOpenParentContainer, GAMECLIENT_MESSAGE_TYPE_OPENPARENTCONTAINER)      \
    X(sendTalkMessage, GameclientMessageTalk, GAMECLIENT_MESSAGE_TYPE_TALK)                                            \
    X(sendGetChanneList, GameclientMessageGetChannels, GAMECLIENT_MESSAGE_TYPE_GETCHANNELS)                            \
    X(sendJoinChannel, GameclientMessageJoinChannel, GAMECLIENT_MESSAGE_TYPE_JOINCHANNEL)                              \
    X(sendLeaveChannel, GameclientMessageLeaveChannel, GAMECLIENT_MESSAGE_TYPE_LEAVECHANNEL)                           \
    X(sendPrivateChannel, GameclientMessagePrivateChannel, GAMECLIENT_MESSAGE_TYPE_PRIVATECHANNEL)                     \
    X(sendGuildMessage, GameclientMessageGuildMessage, GAMECLIENT_MESSAGE_TYPE_GUILDMESSAGE)                           \
    X(sendEditGuildMessage, GameclientMessageEditGuildMessage, GAMECLIENT_MESSAGE_TYPE_EDITGUILDMESSAGE)               \
    X(sendGetTextForReport, GameclientMessageGetTextForReport, GAMECLIENT_MESSAGE_TYPE_GETTEXTFORREPORT)               \
    X(sendCloseNPCChannel, GameclientMessageCloseNPCChannel, GAMECLIENT_MESSAGE_TYPE_CLOSENPCCHANNEL)                  \
    X(sendSetCreaturePodiumConfiguration, GameclientMessageSetCreaturePodiumConfiguration,                             \
        GAMECLIENT_MESSAGE_TYPE_SETCREATUREPODIUMCONFIGURATION)                                                        \
    X(sendSetTactics, GameclientMessageSetTactics, GAMECLIENT_MESSAGE_TYPE_SETTACTICS)                                 \
    X(sendAttack, GameclientMessageAttack, GAMECLIENT_MESSAGE_TYPE_ATTACK)                                             \
    X(sendFollow, GameclientMessageFollow, GAMECLIENT_MESSAGE_TYPE_FOLLOW)                                             \
    X(sendInviteToParty, GameclientMessageInviteToParty, GAMECLIENT_MESSAGE_TYPE_INVITETOPARTY)                        \
    X(sendJoinParty, GameclientMessageJoinParty, GAMECLIENT_MESSAGE_TYPE_JOINPARTY)                                    \
    X(sendRevokeInvitation, GameclientMessageRevokeInvitation, GAMECLIENT_MESSAGE_TYPE_REVOKEINVITATION)               \
    X(sendPassLeadership, GameclientMessagePassLeadership, GAMECLIENT_MESSAGE_TYPE_PASSLEADERSHIP)                     \
    X(sendLeaveParty, GameclientMessageLeaveParty, GAMECLIENT_MESSAGE_TYPE_LEAVEPARTY)                                 \
    X(sendShareExperience, GameclientMessageShareExperience, GAMECLIENT_MESSAGE_TYPE_SHAREEXPERIENCE)                  \
    X(sendOpenChannel, GameclientMessageOpenChannel, GAMECLIENT_MESSAGE_TYPE_OPENCHANNEL)                              \
    X(sendInviteToChannel, GameclientMessageInviteToChannel, GAMECLIENT_MESSAGE_TYPE_INVITETOCHANNEL)                  \
    X(sendExcludeFromChannel, GameclientMessageExcludeFromChannel, GAMECLIENT_MESSAGE_TYPE_EXCLUDEFROMCHANNEL)         \
    X(sendCyclopediaHouseAction, GameclientMessageCyclopediaHouseAction,                                               \
        GAMECLIENT_MESSAGE_TYPE_CYCLOPEDIAHOUSEACTION)                                                                 \
    X(sendOpenBosstiary, GameclientMessageOpenBosstiary, GAMECLIENT_MESSAGE_TYPE_OPENBOSSTIARY)                        \
    X(sendOpenBossSlots, GameclientMessageOpenBossSlots, GAMECLIENT_MESSAGE_TYPE_OPENBOSSSLOTS)                        \
    X(sendEditBossSlot, GameclientMessageEditBossSlot, GAMECLIENT_MESSAGE_TYPE_EDITBOSSSLOT)                           \
    X(sendHighscoresMessage, GameclientMessageHighscores, GAMECLIENT_MESSAGE_TYPE_HIGHSCORES)                          \
    X(sendPreyHuntingTaskAction, GameclientMessagePreyHuntingTaskAction,                                               \
        GAMECLIENT_MESSAGE_TYPE_PREYHUNTINGTASKACTION)                                                                 \
    X(sendCancel, GameclientMessageCancel, GAMECLIENT_MESSAGE_TYPE_CANCEL)                                             \
    X(sendExaltationAction, GameclientMessageExaltationAction, GAMECLIENT_MESSAGE_TYPE_EXALTATIONACTION)               \
    X(sendOpenExaltationHistory, GameclientMessageOpenExaltationHistory,                                               \
        GAMECLIENT_MESSAGE_TYPE_OPENEXALTATIONHISTORY)                                                                 \
    X(sendOpenTransactionDetails, GameclientMessageGetTransactionDetails,                                              \
        GAMECLIENT_MESSAGE_TYPE_GETTRANSACTIONDETAILS)                                                                 \
    X(sendSetExivaOptions, GameclientMessageUpdateExivaOptions, GAMECLIENT_MESSAGE_TYPE_SETEXIVAOPTIONS)               \
    X(sendBrowseField, GameclientMessageBrowseField, GAMECLIENT_MESSAGE_TYPE_BROWSEFIELD)                              \
    X(sendSeekInContainer, GameclientMessageSeekInContainer, GAMECLIENT_MESSAGE_TYPE_SEEKINCONTAINER)                  \
    X(sendInspectObject, GameclientMessageInspectObject, GAMECLIENT_MESSAGE_TYPE_INSPECTOBJECT)                        \
    X(sendInspectPlayer, GameclientMessageInspectPlayer, GAMECLIENT_MESSAGE_TYPE_INSPECTPLAYER)                        \
    X(sendBlessingsDialog, GameclientMessageBlessingsDialog, GAMECLIENT_MESSAGE_TYPE_BLESSINGSDIALOG)                  \
    X(sendTrackQuestflags, GameclientMessageTrackQuestflags, GAMECLIENT_MESSAGE_TYPE_TRACKQUESTFLAGS)                  \
    X(sendMarketStatistics, GameclientMessageMarketStatistics, GAMECLIENT_MESSAGE_TYPE_MARKETSTATISTICS)               \
    X(sendGetOutfit, GameclientMessageGetOutfit, GAMECLIENT_MESSAGE_TYPE_GETOUTFIT)                                    \
    X(sendSetOutfit, GameclientMessageSetOutfit, GAMECLIENT_MESSAGE_TYPE_SETOUTFIT)                                    \
    X(sendMount, GameclientMessageMount, GAMECLIENT_MESSAGE_TYPE_MOUNT)                                                \
    X(sendApplyImbuement, GameclientMessageApplyImbuement, GAMECLIENT_MESSAGE_TYPE_APPLYIMBUEMENT)                     \
    X(sendApplyClearingCharm, GameclientMessageApplyClearingCharm, GAMECLIENT_MESSAGE_TYPE_APPLYCLEARINGCHARM)         \
    X(sendCloseImbuingDialog, GameclientMessageCloseImbuingDialog, GAMECLIENT_MESSAGE_TYPE_CLOSEIMBUINGDIALOG)         \
    X(sendOpenRewardWall, GameclientMessageOpenRewardWall, GAMECLIENT_MESSAGE_TYPE_OPENREWARDWALL)                     \
    X(sendDailyRewardHistory, GameclientMessageDailyRewardHistory, GAMECLIENT_MESSAGE_TYPE_DAILYREWARDHISTORY)         \
    X(sendCollectDailyReward, GameclientMessageCollectDailyReward, GAMECLIENT_MESSAGE_TYPE_COLLECTDAILYREWARD)         \
    X(sendCyclopediaMapAction, GameclientMessageCyclopediaMapAction, GAMECLIENT_MESSAGE_TYPE_CYLOPEDIAMAPACTION)       \
    X(sendAddBuddy, GameclientMessageAddBuddy, GAMECLIENT_MESSAGE_TYPE_ADDBUDDY)                                       \
    X(sendRemoveBuddy, GameclientMessageRemoveBuddy, GAMECLIENT_MESSAGE_TYPE_REMOVEBUDDY)                              \
    X(sendEditBuddy, GameclientMessageEditBuddy, GAMECLIENT_MESSAGE_TYPE_EDITBUDDY)                                    \
    X(sendBuddyGroup, GameclientMessageBuddyGroup, GAMECLIENT_MESSAGE_TYPE_BUDDYGROUP)                                 \
    X(sendMarkGameNewsAsRead, GameclientMessageMarkGameNewsAsRead, GAMECLIENT_MESSAGE_TYPE_MARKGAMENEWSASREAD)         \
    X(sendOpenMonsterCyclopedia, GameclientMessageOpenMonsterCyclopedia,                                               \
        GAMECLIENT_MESSAGE_TYPE_OPENMONSTERCYCLOPEDIA)                                                                 \
    X(sendOpenMonsterCyclopediaMonsters, GameclientMessageOpenMonsterCyclopediaMonsters,                               \
        GAMECLIENT_MESSAGE_TYPE_OPENMONSTERCYCLOPEDIAMONSTERS)                                                         \
    X(sendOpenMonsterCyclopediaRace, GameclientMessageOpenMonsterCyclopediaRace,                                       \
        GAMECLIENT_MESSAGE_TYPE_OPENMONSTERCYCLOPEDIARACE)                                                             \
    X(sendMonsterBonusEffectAction, GameclientMessageMonsterBonusEffectAction,                                         \
        GAMECLIENT_MESSAGE_TYPE_MONSTERBONUSEFFECTACTION)                                                              \
    X(sendOpenCyclopediaCharacterInfo, GameclientMessageOpenCyclopediaCharacterInfo,                                   \
        GAMECLIENT_MESSAGE_TYPE_OPENCYCLOPEDIACHARACTERINFO)                                                           \
    X(sendBugReport, GameclientMessageBugReport, GAMECLIENT_MESSAGE_TYPE_BUGREPORT)                                    \
    X(sendGemAtelier, GameclientMessageGemAtelier, GAMECLIENT_MESSAGE_TYPE_GEMATELIER)                                 \
    X(sendGetOfferDescription, GameclientMessageGetOfferDescription, GAMECLIENT_MESSAGE_TYPE_GETOFFERDESCRIPTION)      \
    X(sendStoreEvent, GameclientMessageStoreEvent, GAMECLIENT_MESSAGE_TYPE_STOREEVENT)                                 \
    X(sendPreyAction, GameclientMessagePreyAction, GAMECLIENT_MESSAGE_TYPE_PREYACTION)                                 \
    X(sendSetHirelingName, GameclientMessageSetHirelingName, GAMECLIENT_MESSAGE_TYPE_SETHIRELINGNAME)                  \
    X(sendRequestResourceBalance, GameclientMessageRequestResourceBalance,                                             \
        GAMECLIENT_MESSAGE_TYPE_REQUESTRESOURCEBALANCE)                                                                \
    X(sendGreet, GameclientMessageGreet, GAMECLIENT_MESSAGE_TYPE_GREET)                                                \
    X(sendTransferCurrency, GameclientMessageTransferCurrency, GAMECLIENT_MESSAGE_TYPE_TRANSFERCURRENCY)               \
    X(sendGetQuestLog, GameclientMessageGetQuestLog, GAMECLIENT_MESSAGE_TYPE_GETQUESTLOG)                              \
    X(sendGetQuestLine, GameclientMessageGetQuestLine, GAMECLIENT_MESSAGE_TYPE_GETQUESTLINE)                           \
    X(sendRuleViolationReport, GameclientMessageRuleViolationReport, GAMECLIENT_MESSAGE_TYPE_RULEVIOLATIONREPORT)      \
    X(sendGetObjectInfo, GameclientMessageGetObjectInfo, GAMECLIENT_MESSAGE_TYPE_GETOBJECTINFO)                        \
    X(sendMarketLeave, GameclientMessageMarketLeave, GAMECLIENT_MESSAGE_TYPE_MARKETLEAVE)                              \
    X(sendMarketBrowse, GameclientMessageMarketBrowse, GAMECLIENT_MESSAGE_TYPE_MARKETBROWSE)                           \
    X(sendMarketCreate, GameclientMessageMarketCreate, GAMECLIENT_MESSAGE_TYPE_MARKETCREATE)                           \
    X(sendMarketCancel, GameclientMessageMarketCancel, GAMECLIENT_MESSAGE_TYPE_MARKETCANCEL)                           \
    X(sendMarketAccept, GameclientMessageMarketAccept, GAMECLIENT_MESSAGE_TYPE_MARKETACCEPT)                           \
    X(sendAnswerModalDialog, GameclientMessageAnswerModalDialog, GAMECLIENT_MESSAGE_TYPE_ANSWERMODALDIALOG)            \
    X(sendRequestStoreCategories, GameclientMessageRequestStoreCategories,                                             \
        GAMECLIENT_MESSAGE_TYPE_REQUESTSTORECATEGORIES)                                                                \
    X(sendRequestStoreOffers, GameclientMessageRequestStoreOffers, GAMECLIENT_MESSAGE_TYPE_REQUESTSTOREOFFERS)         \
    X(sendBuyStoreOffer, GameclientMessageBuyStoreOffer, GAMECLIENT_MESSAGE_TYPE_BUYSTOREOFFER)                        \
    X(sendOpenTransactionHistory, GameclientMessageOpenTransactionHistory,                                             \
        GAMECLIENT_MESSAGE_TYPE_OPENTRANSACTIONHISTORY)                                                                \
    X(sendGetTransactionHistory, GameclientMessageGetTransactionHistory,                                               \
        GAMECLIENT_MESSAGE_TYPE_GETTRANSACTIONHISTORY)                                                                 \
    X(sendGatherAll, GameclientMessageGatherAll, GAMECLIENT_MESSAGE_TYPE_GATHER_ALL)

namespace zarno::protocol {

namespace {

// Protobuf keeps the number of extensions an envelope carries to itself. An extension identifier with
// these type traits is handed the envelope's extension set by the public GetExtension accessor and counts
// it; nothing is registered and no extension number is read. The traits follow the internal interface of
// the protobuf release the client builds with (3.21); a change there shows up as a compile error here.
struct TExtensionCountTraits
{
    using ConstType = int;
    // GetExtension takes its return type from this nested type, so the count comes back as a plain
    // int.
    struct Singular
    {
        using ConstType = int;
    };

    // Takes the place of the lookup that a normal extension would do. The first and last
    // parameters, number and default value, are unnamed because the count needs neither.
    static int Get(int, const google::protobuf::internal::ExtensionSet& Extensions, int)
    {
        return Extensions.NumExtensions();
    }
    // Accepts any arguments and does nothing, so constructing the identifier leaves protobuf's
    // extension registry alone.
    template <typename TExtendee, typename... TArguments> static void Register(TArguments&&...) { }
};

// Both constructor arguments are 0 since Get ignores number and default. The first template
// argument ties the identifier to GameserverMessage, so using it on a client envelope would not
// compile.
const google::protobuf::internal::ExtensionIdentifier<GameserverMessage, TExtensionCountTraits,
    google::protobuf::internal::WireFormatLite::TYPE_MESSAGE, false>
    CountPayloads(0, 0);

// Declared without a body, so naming a record for anything but a matching signal pointer stops the
// build.
template <typename TSignal> struct TSignalRecord;

// Takes the record out of a signal's pointer type: for void (TProtocolMessageQueue::*)(const
// GameserverMessageAmbientLight&) Type is GameserverMessageAmbientLight. A signal with another
// return type, two parameters or a by-value record does not match.
template <typename TRecord> struct TSignalRecord<void (TProtocolMessageQueue::*)(const TRecord&)>
{
    using Type = TRecord;
};

// Emits the typed signal of one payload if the envelope carries it.
using TEmitIfPresent = bool (*)(TProtocolMessageQueue& Queue, const GameserverMessage& Envelope);

// The signal is a template argument, so each signal gets a function of its own, yet all have the
// type TEmitIfPresent and fit into one table. The result tells emitTypedSignal whether to stop
// searching.
template <auto Signal> bool emitIfPresent(TProtocolMessageQueue& Queue, const GameserverMessage& Envelope)
{
    using TRecord = typename TSignalRecord<decltype(Signal)>::Type;
    // Needed because GetExtension on an absent message extension returns its default instance:
    // without this test a receiver would be given an empty record that the envelope does not
    // carry.
    if (!Envelope.HasExtension(TRecord::payload)) {
        return false;
    }
    // The record is passed by reference out of the envelope. A directly connected receiver may use
    // it during the call and must copy what it keeps; a queued connection copies it, which is why
    // the record types are registered.
    Q_EMIT(Queue.*Signal)(Envelope.GetExtension(TRecord::payload));
    return true;
}

// Registers a record under its C++ name. Most records are declared meta types already; the name keeps
// queued connections working for any that are not.
template <typename TRecord> void registerRecord()
{
    // The protobuf name has dots where C++ has double colons, so it is rewritten:
    // zarno.protobuf.protocol.GameclientMessagePing becomes
    // zarno::protobuf::protocol::GameclientMessagePing. This spares writing out a name for each
    // record by hand.
    std::string Name = TRecord::default_instance().GetTypeName();
    // The search goes on two characters further because the inserted :: is one longer than the
    // dot: with the first dot at 5, the colons fill 5 and 6 and the next search starts at 7. A
    // name without dots skips the loop.
    for (std::string::size_type At = Name.find('.'); At != std::string::npos; At = Name.find('.', At + 2)) {
        Name.replace(At, 1, "::");
    }
    // Runs for every listed record, including ones declared as meta types elsewhere; Qt allows a
    // type to be registered again.
    qRegisterMetaType<TRecord>(Name.c_str());
}

// One row per server payload. The two function pointers hide the record type, so rows for
// different records have one type and can be walked in a loop, by emitTypedSignal to deliver and
// by registerRecordMetaTypes to register.
struct TDispatchEntry
{
    // Serves as index into EmittersByType and therefore has to lie in 0 to 255.
    int Type;
    TEmitIfPresent EmitIfPresent;
    void (*RegisterRecord)();
};

// Builds a row from a message type and a signal. The record is derived from the signal and not
// written in the table, so the two functions of a row cannot end up with different records. Being
// constexpr, it lets the whole table be a compile-time constant.
template <GAMESERVER_MESSAGE_TYPE Type, auto Signal> constexpr TDispatchEntry entry()
{
    using TRecord = typename TSignalRecord<decltype(Signal)>::Type;
    // Pairing a type with the signal of another message fails here at compile time. The direct
    // lookup in emitTypedSignal rests on this: a type found there is also the number of the
    // extension to look at.
    static_assert(TRecord::kPayloadFieldNumber == Type, "a payload travels on the extension numbered by its type");
    // Taking the two addresses instantiates both templates for this record, so its complete type
    // has to be known in this translation unit.
    return { Type, &emitIfPresent<Signal>, &registerRecord<TRecord> };
}

// Every server payload with its typed signal. When an envelope read back from a recording carries several
// payloads, the first of them in this order is the one emitted.
constexpr TDispatchEntry DispatchTable[] = {
    entry<GAMESERVER_MESSAGE_TYPE_PING, &TProtocolMessageQueue::receivedPingMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_PINGBACK, &TProtocolMessageQueue::receivedPingBackMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_PENDINGSTATEENTERED, &TProtocolMessageQueue::receivedPendingStateEnteredMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_WORLDENTERED, &TProtocolMessageQueue::receivedWorldEnteredMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_FULLMAP, &TProtocolMessageQueue::receivedFullMapMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_LEFTROW, &TProtocolMessageQueue::receivedLeftColumnMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_RIGHTROW, &TProtocolMessageQueue::receivedRightColumnMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_TOPROW, &TProtocolMessageQueue::receivedTopRowMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_BOTTOMROW, &TProtocolMessageQueue::receivedBottomRowMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_FIELDDATA, &TProtocolMessageQueue::receivedFieldDataMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_AMBIENTE, &TProtocolMessageQueue::receivedAmbientLightMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS, &TProtocolMessageQueue::receivedGraphicalEffectsMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_REMOVEGRAPHICALEFFECT,
        &TProtocolMessageQueue::receivedRemoveGraphicalEffectMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_TOPFLOOR, &TProtocolMessageQueue::receivedTopFloorMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_BOTTOMFLOOR, &TProtocolMessageQueue::receivedBottomFloorMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CHANGEONMAP, &TProtocolMessageQueue::receivedChangeOnMapMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_DELETEONMAP, &TProtocolMessageQueue::receivedDeleteOnMapMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CREATEONMAP, &TProtocolMessageQueue::receivedCreateOnMapMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_TALK, &TProtocolMessageQueue::receivedTalkMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_MOVECREATURE, &TProtocolMessageQueue::receivedMoveCreatureMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_MESSAGE, &TProtocolMessageQueue::receivedMessageMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS, &TProtocolMessageQueue::receivedLoginSuccessMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CREATUREUPDATE, &TProtocolMessageQueue::receivedCreatureUpdateMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CREATUREHEALTH, &TProtocolMessageQueue::receivedCreatureHealthMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CREATUREOUTFIT, &TProtocolMessageQueue::receivedCreatureOutfitMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CREATURESPEED, &TProtocolMessageQueue::receivedCreatureSpeedMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CREATURESKULL, &TProtocolMessageQueue::receivedCreatureSkullMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CREATUREPARTY, &TProtocolMessageQueue::receivedCreaturePartyMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CREATUREUNPASS, &TProtocolMessageQueue::receivedCreatureUnpassMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CREATUREMARKS, &TProtocolMessageQueue::receivedCreatureMarksMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT, &TProtocolMessageQueue::receivedPlayerDataCurrentMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CREATUREDATA, &TProtocolMessageQueue::receivedCreatureDataMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_SESSIONDUMPSTART, &TProtocolMessageQueue::receivedSessionDumpStartMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_LOGINCHALLENGE, &TProtocolMessageQueue::receivedLoginChallengeMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_LOGINERROR, &TProtocolMessageQueue::receivedLoginErrorMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_SETINVENTORY, &TProtocolMessageQueue::receivedSetInventoryMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_INSPECTIONLIST, &TProtocolMessageQueue::receivedInspectionListMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_INSPECTIONSTATE, &TProtocolMessageQueue::receivedInspectionStateMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC, &TProtocolMessageQueue::receivedPlayerDataBasicMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CREATURELIGHT, &TProtocolMessageQueue::receivedCreatureLightMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_BLESSINGSDIALOG, &TProtocolMessageQueue::receivedBlessingsDialogMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_BLESSINGS, &TProtocolMessageQueue::receivedBlessingsMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_PREMIUMTRIGGER, &TProtocolMessageQueue::receivedPremiumTriggerMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_PLAYERSTATE, &TProtocolMessageQueue::receivedPlayerStateMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_PLAYERSKILLS, &TProtocolMessageQueue::receivedPlayerSkillsMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_PvpSITUATIONS, &TProtocolMessageQueue::receivedPvpSituationsMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_BESTIARYTRACKER, &TProtocolMessageQueue::receivedBestiaryTrackerMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_OPENCHANNEL, &TProtocolMessageQueue::receivedOpenChannelMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_SNAPBACK, &TProtocolMessageQueue::receivedSnapBackMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_STOP, &TProtocolMessageQueue::receivedStopMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_LOGINADVICE, &TProtocolMessageQueue::receivedLoginAdviceMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_LOGINWAIT, &TProtocolMessageQueue::receivedLoginWaitMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_STOREBUTTONINDICATORS,
        &TProtocolMessageQueue::receivedStoreButtonIndicatorsMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_DEAD, &TProtocolMessageQueue::receivedDeadMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CONTAINER, &TProtocolMessageQueue::receivedContainerMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CLOSECONTAINER, &TProtocolMessageQueue::receivedCloseContainerMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CREATEINCONTAINER, &TProtocolMessageQueue::receivedCreateInContainerMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CHANGEINCONTAINER, &TProtocolMessageQueue::receivedChangeInContainerMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_DELETEINCONTAINER, &TProtocolMessageQueue::receivedDeleteInContainerMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_DELETEINVENTORY, &TProtocolMessageQueue::receivedDeleteInventoryMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_NPCOFFER, &TProtocolMessageQueue::receivedNPCOfferMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_PLAYERGOODS, &TProtocolMessageQueue::receivedPlayerGoodsMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CLOSENPCTRADE, &TProtocolMessageQueue::receivedCloseNPCTradeMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_OWNOFFER, &TProtocolMessageQueue::receivedOwnOfferMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_COUNTEROFFER, &TProtocolMessageQueue::receivedCounterOfferMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CLOSETRADE, &TProtocolMessageQueue::receivedCloseTradeMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CREATURETYPE, &TProtocolMessageQueue::receivedCreatureTypeMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_EDITTEXT, &TProtocolMessageQueue::receivedEditTextMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_EDITLIST, &TProtocolMessageQueue::receivedEditListMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_SHOWGAMENEWS, &TProtocolMessageQueue::receivedShowGameNewsMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_SWITCHPRESET, &TProtocolMessageQueue::receivedSwitchPresetMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CLEARTARGET, &TProtocolMessageQueue::receivedClearTargetMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_SPELLDELAY, &TProtocolMessageQueue::receivedSpellDelayMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_SPELLGROUPDELAY, &TProtocolMessageQueue::receivedSpellGroupDelayMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_MULTIUSEDELAY, &TProtocolMessageQueue::receivedMultiUseDelayMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_SETTACTICS, &TProtocolMessageQueue::receivedSetTacticsMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_SETSTOREBUTTONDEEPLINK,
        &TProtocolMessageQueue::receivedSetStoreButtonDeeplinkMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CHANNELS, &TProtocolMessageQueue::receivedChannelsMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_PRIVATECHANNEL, &TProtocolMessageQueue::receivedPrivateChannelMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_EDITGUILDMESSAGE, &TProtocolMessageQueue::receivedEditGuildMessageMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_XPCHANGED, &TProtocolMessageQueue::receivedXpChangedMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_OPENOWNCHANNEL, &TProtocolMessageQueue::receivedOpenOwnChannelMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CLOSECHANNEL, &TProtocolMessageQueue::receivedCloseChannelMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_WAIT, &TProtocolMessageQueue::receivedWaitMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_UNJUSTIFIEDPOINTS, &TProtocolMessageQueue::receivedUnjustifiedPointsMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_OUTFIT, &TProtocolMessageQueue::receivedOutfitMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_ITEMWASTED, &TProtocolMessageQueue::receivedItemWastedMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_ITEMLOOTED, &TProtocolMessageQueue::receivedItemLootedMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_KILLTRACKING, &TProtocolMessageQueue::receivedKillTrackingMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_TRANSACTIONDETAILS, &TProtocolMessageQueue::receivedTransactionDetailsMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_IMPACTTRACKING, &TProtocolMessageQueue::receivedImpactTrackingMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_MARKETSTATISTICS, &TProtocolMessageQueue::receivedMarketStatisticsMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_BUDDYDATA, &TProtocolMessageQueue::receivedBuddyDataMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_BUDDYSTATUSCHANGE, &TProtocolMessageQueue::receivedBuddyStatusChangeMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_BUDDYGROUPDATA, &TProtocolMessageQueue::receivedBuddyGroupDataMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA, &TProtocolMessageQueue::receivedMonsterCyclopediaMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_MONSTERS,
        &TProtocolMessageQueue::receivedMonsterCyclopediaMonstersMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_RACE,
        &TProtocolMessageQueue::receivedMonsterCyclopediaRaceMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_BONUSEFFECTS,
        &TProtocolMessageQueue::receivedMonsterCyclopediaBonusEffectsMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_NEWDETAILS,
        &TProtocolMessageQueue::receivedMonsterCyclopediaNewDetailsMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_HIRELING_NAMECHANGE, &TProtocolMessageQueue::receivedHirelingNameChangeMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_TUTORIALHINT, &TProtocolMessageQueue::receivedTutorialHintMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CYCLOPEDIAMAPDATA, &TProtocolMessageQueue::receivedCyclopediaMapDataMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_ZARNOTIME, &TProtocolMessageQueue::receivedZarnoTimeMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_QUESTLOG, &TProtocolMessageQueue::receivedQuestLogMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_QUESTLINE, &TProtocolMessageQueue::receivedQuestLineMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CHANNELEVENT, &TProtocolMessageQueue::receivedChannelEventMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_OBJECTINFO, &TProtocolMessageQueue::receivedObjectInfoMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_PLAYERINVENTORY, &TProtocolMessageQueue::receivedPlayerInventoryMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_MARKETENTER, &TProtocolMessageQueue::receivedMarketEnterMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_MARKETLEAVE, &TProtocolMessageQueue::receivedMarketLeaveMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_MARKETDETAIL, &TProtocolMessageQueue::receivedMarketDetailMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_MARKETBROWSE, &TProtocolMessageQueue::receivedMarketBrowseMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_SHOWMODALDIALOG, &TProtocolMessageQueue::receivedShowModalDialogMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_STORECATEGORIES, &TProtocolMessageQueue::receivedStoreCategoriesMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_STOREOFFERS, &TProtocolMessageQueue::receivedStoreOffersMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CREDITBALANCE, &TProtocolMessageQueue::receivedCreditBalanceMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_UPDATINGSHOPBALANCE, &TProtocolMessageQueue::receivedUpdatingShopBalanceMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_REQUESTPURCHASEDATA, &TProtocolMessageQueue::receivedRequestPurchaseDataMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_TRANSACTIONHISTORY, &TProtocolMessageQueue::receivedTransactionHistoryMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_STORESUCCESS, &TProtocolMessageQueue::receivedStoreSuccessMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_STOREERROR, &TProtocolMessageQueue::receivedStoreErrorMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_PREYTIMELEFT, &TProtocolMessageQueue::receivedPreyTimeLeftMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_PREYDATA, &TProtocolMessageQueue::receivedPreyDataMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_PREYPRICES, &TProtocolMessageQueue::receivedPreyPricesMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_OFFERDESCRIPTION, &TProtocolMessageQueue::receivedOfferDescriptionMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_IMBUINGDIALOGREFRESH, &TProtocolMessageQueue::receivedImbuingDialogRefreshMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_SHOWRESULTDIALOG, &TProtocolMessageQueue::receivedShowMessageDialogMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, &TProtocolMessageQueue::receivedResourceBalanceMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CLOSEIMBUINGDIALOG, &TProtocolMessageQueue::receivedCloseImbuingDialogMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_RESTINGAREASTATE, &TProtocolMessageQueue::receivedRestingAreaStateMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_OPENREWARDWALL, &TProtocolMessageQueue::receivedOpenRewardWallMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CLOSEREWARDWALL, &TProtocolMessageQueue::receivedCloseRewardWallMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_DAILYREWARDBASIC, &TProtocolMessageQueue::receivedDailyRewardBasicMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_DAILYREWARDHISTORY, &TProtocolMessageQueue::receivedDailyRewardHistoryMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_BOSSTIARYHIGHLIGHT, &TProtocolMessageQueue::receivedBosstiaryHighlightMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_AUTOMAPFLAG_DAILYREWARDCOLLECTIONSTATE,
        &TProtocolMessageQueue::receivedDailyRewardCollectionStateMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_TRACK_QUESTFLAGS, &TProtocolMessageQueue::receivedTrackedQuestflagsMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_UPDATE_MANAGED_CONTAINERS,
        &TProtocolMessageQueue::receivedUpdateManagedContainersMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_EXIVASUPPRESSED, &TProtocolMessageQueue::receivedExivaSuppressedMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_UPDATEEXIVAOPTIONS, &TProtocolMessageQueue::receivedUpdateExivaOptionsMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CYCLOPEDIACHARACTERINFO,
        &TProtocolMessageQueue::receivedCyclopediaCharacterInfoMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_READYFORSECONDARYCONNECTION,
        &TProtocolMessageQueue::receivedReadyForSecondaryConnectionMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_STASH, &TProtocolMessageQueue::receivedStashMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_SPECIALCONTAINERSAVAILABLE,
        &TProtocolMessageQueue::receivedSpecialContainersAvailableMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_SCREENSHOTEVENT, &TProtocolMessageQueue::receivedScreenshotEventMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_FRIENDSYSTEMDATA, &TProtocolMessageQueue::receivedFriendSystemDataMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHRESULT, &TProtocolMessageQueue::receivedDepotSearchResultMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHDETAILLIST,
        &TProtocolMessageQueue::receivedDepotSearchDetailListMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CLOSEDEPOTSEARCH, &TProtocolMessageQueue::receivedCloseDepotSearchMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_GEMATELIERGEMREVEALED,
        &TProtocolMessageQueue::receivedGemAtelierGemRevealedMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CYCLOPEDIASTATICHOUSEDATA,
        &TProtocolMessageQueue::receivedCyclopediaStaticHouseDataMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CYCLOPEDIACURRENTHOUSEDATA,
        &TProtocolMessageQueue::receivedCyclopediaCurrentHouseDataMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CYCLOPEDIAHOUSEACTIONRESULT,
        &TProtocolMessageQueue::receivedCyclopediaHouseActionResultMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_PARTYHUNTANALYSER, &TProtocolMessageQueue::receivedPartyHuntAnalyserMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_PREY_HUNTING_TASKS_BASE_DATA,
        &TProtocolMessageQueue::receivedPreyHuntingTaskBaseDataMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_PREY_HUNTING_TASK_DATA, &TProtocolMessageQueue::receivedPreyHuntingTaskDataMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_OUTFITMEMORIAL, &TProtocolMessageQueue::receivedOutfitMemorialMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_HIGHSCORES, &TProtocolMessageQueue::receivedHighscoresMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_TEAMFINDERTEAMLEADER, &TProtocolMessageQueue::receivedTeamFinderTeamLeaderMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_TEAMFINDERTEAMMEMBER, &TProtocolMessageQueue::receivedTeamFinderTeamMemberMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CHARACTER_TRADE_CONFIGURATION,
        &TProtocolMessageQueue::receivedCharacterTradeConfigurationMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_SESSIONENDINFORMATION,
        &TProtocolMessageQueue::receivedSessionEndInformationMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_TEXTFORREPORT, &TProtocolMessageQueue::receivedTextForReportMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_EXALTATIONBASEDATA, &TProtocolMessageQueue::receivedExaltationBaseDataMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CLOSEEXALTATIONDIALOG,
        &TProtocolMessageQueue::receivedCloseExaltationDialogMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_EXALTATIONDIALOGREFRESH,
        &TProtocolMessageQueue::receivedExaltationDialogRefreshMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_BOSSTRACKING, &TProtocolMessageQueue::receivedBossTrackingMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_EXALTATIONHISTORY, &TProtocolMessageQueue::receivedExaltationHistoryMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_EXALTATIONRESULT, &TProtocolMessageQueue::receivedExaltationResultMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_CONFIGURECREATUREPODIUM,
        &TProtocolMessageQueue::receivedConfigureCreaturePodiumMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_BOSSTIARYSTATICDATA, &TProtocolMessageQueue::receivedBosstiaryStaticDataMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_BOSSSLOTS, &TProtocolMessageQueue::receivedBossSlotsMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_BOSSTIARY, &TProtocolMessageQueue::receivedBosstiaryMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_SOUNDTRIGGER, &TProtocolMessageQueue::receivedSoundTriggerMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_SPELLDATAMODIFICATION,
        &TProtocolMessageQueue::receivedSpellDataModificationMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_SKILLWHEEL, &TProtocolMessageQueue::receivedSkillWheelMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_PASSIVEABILITYDATA, &TProtocolMessageQueue::receivedPassiveAbilityDataMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_IMBUEMENTDURATIONS, &TProtocolMessageQueue::receivedImbuementDurationsMessage>(),
    entry<GAMESERVER_MESSAGE_TYPE_BUGREPORTSALLOWED, &TProtocolMessageQueue::receivedBugReportsAllowedMessage>(),
};

// Turns the ordered rows into an array indexed by message type, so that the usual envelope needs
// one lookup rather than a walk through the table.
constexpr std::array<TEmitIfPresent, 256> emittersByType()
{
    // The empty braces set all 256 slots to null, and a type without a row stays null;
    // emitTypedSignal tests for that before it calls.
    std::array<TEmitIfPresent, 256> Emitters {};
    for (const TDispatchEntry& Entry : DispatchTable) {
        // An index past the array is not allowed in a constant expression, so a message type above
        // 255 would stop the build instead of writing out of bounds.
        Emitters[Entry.Type] = Entry.EmitIfPresent;
    }
    return Emitters;
}

// Being constexpr, the array forces the function to run during compilation, which is what turns a
// bad index there into a build error.
constexpr std::array<TEmitIfPresent, 256> EmittersByType = emittersByType();

// A timer's timeout runs a drain from the event loop, which no exception may cross.
void drainFromTimer(const char* Direction, TProtocolMessageQueue& Queue, void (TProtocolMessageQueue::*Drain)())
{
    // An exception ends the drain at the message whose receiver threw. That message is already off
    // the queue and is not delivered again; the ones behind it stay queued for the next drain.
    try {
        (Queue.*Drain)();
    } catch (const std::exception& Exception) {
        qCCritical(lcProtocol) << "Receiver of a held" << Direction << "message failed:" << Exception.what();
    } catch (...) {
        // Something thrown that is no std::exception has no text to log, but it must be stopped
        // here too.
        qCCritical(lcProtocol) << "Receiver of a held" << Direction << "message failed";
    }
}

// QTimer counts its interval in an int of milliseconds, and a std::chrono duration can hold more,
// so the lag is limited at both ends: -5 becomes 0, which means no lag, 250 stays 250, and
// 3,000,000,000 becomes 2,147,483,647.
int timerInterval(std::chrono::milliseconds Lag)
{
    // The clamp works in the duration's own count type and the cast comes last, so no value is cut
    // off on the way to int.
    return static_cast<int>(
        std::clamp<std::chrono::milliseconds::rep>(Lag.count(), 0, std::numeric_limits<int>::max()));
}

// Registers the records of both directions: server records through the rows of DispatchTable,
// client records through the macro list. A message added to either is registered without a change
// here.
void registerRecordMetaTypes()
{
    registerProtocolMetaTypes();
    for (const TDispatchEntry& Entry : DispatchTable) {
        Entry.RegisterRecord();
    }
// The macro list passes slot, record and type to each use; only the record matters here. The
// semicolon is part of the expansion, so the line that applies the list has none.
#define ZARNO_REGISTER_RECORD(Slot, Record, Type) registerRecord<Record>();
    ZARNO_CLIENT_MESSAGES(ZARNO_REGISTER_RECORD)
#undef ZARNO_REGISTER_RECORD
    registerRecord<GameclientMessageDisbandParty>(); // never sent, registered like its siblings
}

// Every queue's constructor comes through here, but the registration holds for the whole process.
// call_once lets the first caller do the work and makes callers on other threads wait until it is
// done, so no constructor returns with records still unregistered.
void registerMetaTypesOnce()
{
    static std::once_flag Registered;
    std::call_once(Registered, &registerRecordMetaTypes);
}

} // namespace

// Sets up both timers without starting them; that happens when a message has to be held. The busy
// flags carry the names of the drains they belong to.
TProtocolMessageQueue::TProtocolMessageQueue(std::shared_ptr<TProtocolMessageQueueConfiguration> pConfiguration)
    : QObject(nullptr)
    , m_pGameserverMessageBusyFlag(
          std::make_unique<::shared::TBusyFlag>("TProtocolMessageQueue::fireEmitSignalForNewProtocolMessage()"))
    , m_pGameclientMessageBusyFlag(
          std::make_unique<::shared::TBusyFlag>("TProtocolMessageQueue::fireEmitSignalForNewClientProtocolMessage()"))
{
    // A copy, taken once: a null pointer means default settings, and later changes to the shared
    // configuration do not reach a queue that already exists.
    const TProtocolMessageQueueConfiguration Configuration
        = pConfiguration ? *pConfiguration : TProtocolMessageQueueConfiguration();
    // Children, so that they follow the queue to another thread; named, so that a test can drive them.
    m_GameserverMessageTimer.setParent(this);
    m_GameserverMessageTimer.setObjectName(QStringLiteral("gameserverLagTimer"));
    // A member can be a child as well: the members are destroyed before the QObject base, and a
    // timer being destroyed leaves its parent's list, so the base does not delete it a second
    // time.
    m_GameclientMessageTimer.setParent(this);
    m_GameclientMessageTimer.setObjectName(QStringLiteral("gameclientLagTimer"));
    // Precise, so that a simulated lag is never cut short by the coarse timers' slack.
    m_GameserverMessageTimer.setSingleShot(true);
    m_GameserverMessageTimer.setTimerType(Qt::PreciseTimer);
    // The interval also serves as the switch between the two ways of delivery: the enqueue methods
    // read it back, and 0 means deliver in the call itself. Setting it does not start the timer.
    m_GameserverMessageTimer.setInterval(timerInterval(Configuration.simulatedGameserverLag));
    // The queue is the context object, so the lambda runs in the queue's thread and the connection
    // ends with it. Going through drainFromTimer keeps a receiver's exception out of Qt's event
    // loop.
    connect(&m_GameserverMessageTimer, &QTimer::timeout, this,
        [this] { drainFromTimer("server", *this, &TProtocolMessageQueue::fireEmitSignalForNewProtocolMessage); });
    // Single-shot here too: one timeout empties the whole queue, and a later enqueue starts the
    // timer again when needed. A repeating timer would keep firing on an empty queue.
    m_GameclientMessageTimer.setSingleShot(true);
    m_GameclientMessageTimer.setTimerType(Qt::PreciseTimer);
    // Set apart from the server lag, so either direction can be delayed alone.
    m_GameclientMessageTimer.setInterval(timerInterval(Configuration.simulatedGameclientLag));
    connect(&m_GameclientMessageTimer, &QTimer::timeout, this,
        [this] { drainFromTimer("client", *this, &TProtocolMessageQueue::fireEmitSignalForNewClientProtocolMessage); });
    // Has to be done before a queued connection delivers a record; doing it in the constructor
    // means that no finished queue is without it.
    registerMetaTypesOnce();
}

// Messages still held are dropped without a signal.
TProtocolMessageQueue::~TProtocolMessageQueue() = default;

// The pointer must not be null: the drain dereferences it for the typed signal. Without a lag, and
// with no drain already running, the receivers run inside this call and their exceptions reach the
// caller; with a lag they run from the timer and a failure ends up in the log.
void TProtocolMessageQueue::enqueueGameserverMessage(std::shared_ptr<GameserverMessage> pGameserverMessage)
{
    // Queued even when nothing delays it, so a message that arrives while another is being
    // delivered waits its turn. If a receiver of A enqueues B, B is pushed, the nested drain backs
    // off, and the outer loop emits B after both signals of A.
    m_GameserverMessages.push_back(std::move(pGameserverMessage));
    // Zero is the direct route: unless a drain is already running, the signals of the message have
    // been emitted when this call returns.
    if (m_GameserverMessageTimer.interval() == 0) {
        fireEmitSignalForNewProtocolMessage();
    } else if (!m_GameserverMessageTimer.isActive()) {
        // Started for the first held message only. Restarting it for each one would push the
        // timeout back, and a steady stream could then hold everything for ever. With a lag of 100
        // ms and messages at 0 and 60 ms, both are emitted at 100 ms, in order.
        m_GameserverMessageTimer.start();
    }
}

// Announces the message at once but releases it only after the lag, so sendMessage and
// clientMessageReadyToProcess for the same envelope can be a whole lag apart.
void TProtocolMessageQueue::enqueueGameclientMessage(std::shared_ptr<GameclientMessage> pGameclientMessage)
{
    // The pointer is copied, not moved, because the next line still needs it. Pushing before the
    // signal fixes the order: a receiver of sendMessage that enqueues another message finds this
    // one ahead of it.
    m_GameclientMessages.push_back(pGameclientMessage);
    // Receivers get the same envelope that waits in the queue, so a change made to it here would
    // also be seen on release.
    Q_EMIT sendMessage(pGameclientMessage);
    if (m_GameclientMessageTimer.interval() == 0) {
        fireEmitSignalForNewClientProtocolMessage();
    } else if (!m_GameclientMessageTimer.isActive()) {
        // As on the server side, a timer that is running is left alone, and its timeout releases
        // everything held by then.
        m_GameclientMessageTimer.start();
    }
}

// Empties the server queue in the order of arrival. It is called by an enqueue without lag and by
// the lag timer, and may be reached again from inside itself when a receiver enqueues or runs its
// own event loop.
void TProtocolMessageQueue::fireEmitSignalForNewProtocolMessage()
{
    // The guard holds the flag until this function is left, so a nested call fails to acquire it.
    // Without it the nested loop would emit later messages while some receivers of the current one
    // had yet to be served.
    const ::shared::TBusyFlagGuard Guard(*m_pGameserverMessageBusyFlag);
    if (!Guard.acquired()) {
        // The drain further up the stack emits the new message after the current one.
        if (!m_GameserverMessageTimer.isActive()) {
            // A second chance, not a second delivery: as a rule the outer loop takes the new
            // message, and the timeout then finds an empty queue and does nothing. If the outer
            // loop ended with an exception, the timeout delivers what it left. With interval 0 it
            // fires on a coming pass of the event loop.
            m_GameserverMessageTimer.start();
        }
        return;
    }
    // The condition is checked afresh for each message, so anything a receiver enqueues meanwhile
    // is delivered in this same run.
    while (!m_GameserverMessages.empty()) {
        // Taken out before the signals, for two reasons: the local pointer keeps the envelope
        // alive for both emissions whatever receivers do to the queue, and a message whose
        // receiver throws is not met again by the next drain.
        const std::shared_ptr<GameserverMessage> pGameserverMessage = std::move(m_GameserverMessages.front());
        // The move left a null pointer at the front, so that entry has to go before a receiver can
        // cause the queue to be looked at.
        m_GameserverMessages.pop_front();
        // The general signal comes first, and for every envelope, also for one that has no typed
        // signal. Directly connected receivers of it therefore see the message before those of the
        // typed signal do.
        Q_EMIT receivedMessage(pGameserverMessage);
        emitTypedSignal(*pGameserverMessage);
    }
}

// The counterpart for client messages, with a flag of its own, so that a server receiver which
// sends something in reply is not held back by the server drain that called it. Without a client
// lag the reply is released within that very call.
void TProtocolMessageQueue::fireEmitSignalForNewClientProtocolMessage()
{
    const ::shared::TBusyFlagGuard Guard(*m_pGameclientMessageBusyFlag);
    if (!Guard.acquired()) {
        // Reached when a receiver of clientMessageReadyToProcess enqueues again; the loop that
        // called it picks the message up, and the timer covers a loop that ended early.
        if (!m_GameclientMessageTimer.isActive()) {
            m_GameclientMessageTimer.start();
        }
        return;
    }
    while (!m_GameclientMessages.empty()) {
        const std::shared_ptr<GameclientMessage> pGameclientMessage = std::move(m_GameclientMessages.front());
        // Off the queue before the release, so a message that a receiver refuses by throwing is
        // not offered again.
        m_GameclientMessages.pop_front();
        // The only signal of this drain, since sendMessage has already been emitted on entry.
        // Without a lag an exception from a receiver passes through here to
        // enqueueGameclientMessage and its caller.
        Q_EMIT clientMessageReadyToProcess(pGameclientMessage);
    }
}

// A direct caller gets a receiver's exception and decides; a send slot reached through a signal has Qt or
// an area's emit as its caller, where no one can handle it, so the refusal ends here as a warning.
void TProtocolMessageQueue::prepareAndEnqueueGameclientMessage(
    std::shared_ptr<GameclientMessage> pGameclientMessage, EGameclientMessageType GameclientMessageType)
{
    // Overwrites any type already set. wrapAndEnqueue passes the type whose number was checked
    // against the record's extension, so type and payload agree on that path.
    pGameclientMessage->set_type(GameclientMessageType);
    // sender() is non-null only while a slot of this object runs because of a signal. So a plain
    // call of sendPing lets its exceptions through to the caller, and the same slot run by a
    // connected signal reports them as a warning.
    if (sender() == nullptr) {
        enqueueGameclientMessage(std::move(pGameclientMessage));
    } else {
        enqueueAndReportFailure(std::move(pGameclientMessage));
    }
}

// Ends every exception of the enqueue here. With a client lag the release happens later under
// drainFromTimer, so then, of the receivers, only those of sendMessage can fail inside this call.
void TProtocolMessageQueue::enqueueAndReportFailure(std::shared_ptr<GameclientMessage> pGameclientMessage)
{
    // Read before the move: afterwards the pointer is empty, and the log lines below would have no
    // envelope to ask.
    const int Type = pGameclientMessage->type();
    try {
        enqueueGameclientMessage(std::move(pGameclientMessage));
    } catch (const std::exception& Exception) {
        // A refusal does not reach the sender: the slot returns normally, and this line in the log
        // is what remains of it.
        qCWarning(lcProtocol) << "Client message of type" << Type << "was refused:" << Exception.what();
    } catch (...) {
        qCWarning(lcProtocol) << "Client message of type" << Type << "was refused";
    }
}

// Queued signals and queued invocations arrive as MetaCall events and run their slot inside
// QObject::event, so an exception from such a slot would otherwise leave through the event loop.
// The lag timeouts do not pass here: their timer events go to the QTimer objects, hence the
// separate catch in drainFromTimer.
bool TProtocolMessageQueue::event(QEvent* pEvent)
{
    // Other events go on unchanged, outside the try block, and their exceptions are not caught.
    if (pEvent->type() != QEvent::MetaCall) {
        return QObject::event(pEvent);
    }
    try {
        // A send slot run by a queued signal has already logged its refusal before it gets here;
        // this catches what other queued calls let out, for instance a queued call of an enqueue
        // method.
        return QObject::event(pEvent);
    } catch (const std::exception& Exception) {
        qCWarning(lcProtocol) << "A queued call to the message queue failed:" << Exception.what();
    } catch (...) {
        qCWarning(lcProtocol) << "A queued call to the message queue failed";
    }
    // Reached only after an exception. The call was delivered even though it failed, so the event
    // counts as handled.
    return true;
}

// The translator puts exactly one payload on an envelope, on the extension numbered by the envelope's type:
// that one is found directly. Anything else (no payload of the type, or several payloads, both only possible
// in envelopes read back from a recording) goes through the whole table in its order.
void TProtocolMessageQueue::emitTypedSignal(const GameserverMessage& Envelope)
{
    // The count decides the route: 0 has nothing to emit, 1 allows the direct lookup, and 2 or
    // more must follow the order of the table, as the envelope's type would not tell which of them
    // comes first.
    const int PayloadCount = Envelope.GetExtension(CountPayloads);
    // receivedMessage has already gone out for such an envelope, so general receivers have seen it
    // all the same.
    if (PayloadCount == 0) {
        return;
    }
    if (PayloadCount == 1) {
        // The conversion to an unsigned type lets one comparison cover both ends: -1 turns into a
        // huge number and fails the size test just as 300 does. Both give a null emitter.
        const auto Type = static_cast<std::size_t>(Envelope.type());
        const TEmitIfPresent EmitIfPresent = Type < EmittersByType.size() ? EmittersByType[Type] : nullptr;
        // A false result means that the single payload sits on another extension than the type
        // says; nothing has been emitted yet, so the search may go on.
        if (EmitIfPresent && EmitIfPresent(*this, Envelope)) {
            return;
        }
        // This payload has no row in DispatchTable, so the walk would test each entry for nothing.
        // Whoever wants it has to use receivedMessage.
        if (Envelope.HasExtension(GameserverMessageUnknown::payload)) {
            return;
        }
    }
    // The slow route, one HasExtension test per row. An envelope with both a TALK and a PING
    // payload emits only the ping, because its row comes first, whatever type the envelope has.
    for (const TDispatchEntry& Entry : DispatchTable) {
        if (Entry.EmitIfPresent(*this, Envelope)) {
            // Stops at the first hit, so one envelope leads to at most one typed signal.
            return;
        }
    }
}

// Shared body of the send slots: builds an envelope, moves the record in and passes it on. Called
// with an rvalue, TRecord is the plain record type; for an lvalue it would be a reference, which
// decay_t removes so that TPayload can name the static members, and the record would be copied.
template <EGameclientMessageType Type, typename TRecord> void TProtocolMessageQueue::wrapAndEnqueue(TRecord&& Record)
{
    using TPayload = std::decay_t<TRecord>;
    // Checks each row of ZARNO_CLIENT_MESSAGES when its slot is compiled: a record listed next to
    // another message's type does not build.
    static_assert(TPayload::kPayloadFieldNumber == Type, "a record travels on the extension numbered by its type");
    // A new envelope for every call, shared from the start because queue and signals pass it on by
    // shared pointer. MutableExtension below creates the payload, which is what marks it as
    // present, even when the record has no field set.
    auto pGameclientMessage = std::make_shared<GameclientMessage>();
    *pGameclientMessage->MutableExtension(TPayload::payload) = std::forward<TRecord>(Record);
    prepareAndEnqueueGameclientMessage(std::move(pGameclientMessage), Type);
}

// Each slot owns its argument, so the record moves into the new envelope; the sender's record is untouched.
#define ZARNO_SEND_SLOT(Slot, Record, Type)                                                                            \
    void TProtocolMessageQueue::Slot(Record Message)                                                                   \
    {                                                                                                                  \
        wrapAndEnqueue<Type>(std::move(Message));                                                                      \
    }

// Expands to one slot definition per row; the sendPing row gives void
// TProtocolMessageQueue::sendPing(GameclientMessagePing Message), which calls wrapAndEnqueue for
// GAMECLIENT_MESSAGE_TYPE_PING. A row therefore needs a matching declaration in the class, and a
// new client message needs no code here beyond its row.
ZARNO_CLIENT_MESSAGES(ZARNO_SEND_SLOT)

#undef ZARNO_SEND_SLOT
#undef ZARNO_CLIENT_MESSAGES

} // namespace zarno::protocol

// The generated meta-object code calls the send slots with their records by value, so it is compiled here,
// where the records are complete, instead of with the other moc output.
#include "moc_TProtocolMessageQueue.cpp"
