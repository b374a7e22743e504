// Every registered extension number parses from raw bytes into its record class. This binary names only the
// envelopes and the two extendees, never a payload class, so a payload whose object file the linker dropped
// would show up here as an unknown field.

#include "ProtocolTestHelpers.h"

#include "protobuf/gameclient_envelope.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/map_base.pb.h"

#include <google/protobuf/extension_set.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace zarno::protobuf::protocol;

enum class EEnvelope { Server, Client, AppearanceInstance, MapField };

struct TRegistration
{
    EEnvelope Envelope;
    int Code;
    const char* RecordClass;
};

void PrintTo(const TRegistration& Registration, std::ostream* Stream)
{
    *Stream << Registration.Code << " " << Registration.RecordClass;
}

const std::vector<TRegistration> Registrations = {
    { EEnvelope::Server, 3, "GameserverMessageCreatureData" },
    { EEnvelope::Server, 4, "GameserverMessageSessionDumpStart" },
    { EEnvelope::Server, 10, "GameserverMessagePendingStateEntered" },
    { EEnvelope::Server, 11, "GameserverMessageReadyForSecondaryConnection" },
    { EEnvelope::Server, 15, "GameserverMessageWorldEntered" },
    { EEnvelope::Server, 20, "GameserverMessageLoginError" },
    { EEnvelope::Server, 21, "GameserverMessageLoginAdvice" },
    { EEnvelope::Server, 22, "GameserverMessageLoginWait" },
    { EEnvelope::Server, 23, "GameserverMessageLoginSuccess" },
    { EEnvelope::Server, 24, "GameserverMessageSessionEndInformation" },
    { EEnvelope::Server, 25, "GameserverMessageStoreButtonIndicators" },
    { EEnvelope::Server, 26, "GameserverMessageBugReportsAllowed" },
    { EEnvelope::Server, 29, "GameserverMessagePing" },
    { EEnvelope::Server, 30, "GameserverMessagePingBack" },
    { EEnvelope::Server, 31, "GameserverMessageLoginChallenge" },
    { EEnvelope::Server, 40, "GameserverMessageDead" },
    { EEnvelope::Server, 41, "GameserverMessageStash" },
    { EEnvelope::Server, 42, "GameserverMessageSpecialContainersAvailable" },
    { EEnvelope::Server, 43, "GameserverMessagePartyHuntAnalyser" },
    { EEnvelope::Server, 44, "GameserverMessageTeamFinderTeamLeader" },
    { EEnvelope::Server, 45, "GameserverMessageTeamFinderTeamMember" },
    { EEnvelope::Server, 93, "GameserverMessageImbuementDurations" },
    { EEnvelope::Server, 94, "GameserverMessagePassiveAbilityData" },
    { EEnvelope::Server, 95, "GameserverMessageSkillWheel" },
    { EEnvelope::Server, 96, "GameserverMessageSpellDataModification" },
    { EEnvelope::Server, 97, "GameserverMessageBosstiaryStaticData" },
    { EEnvelope::Server, 98, "GameserverMessageBossSlots" },
    { EEnvelope::Server, 100, "GameserverMessageFullMap" },
    { EEnvelope::Server, 101, "GameserverMessageTopRow" },
    { EEnvelope::Server, 102, "GameserverMessageRightColumn" },
    { EEnvelope::Server, 103, "GameserverMessageBottomRow" },
    { EEnvelope::Server, 104, "GameserverMessageLeftColumn" },
    { EEnvelope::Server, 105, "GameserverMessageFieldData" },
    { EEnvelope::Server, 106, "GameserverMessageCreateOnMap" },
    { EEnvelope::Server, 107, "GameserverMessageChangeOnMap" },
    { EEnvelope::Server, 108, "GameserverMessageDeleteOnMap" },
    { EEnvelope::Server, 109, "GameserverMessageMoveCreature" },
    { EEnvelope::Server, 110, "GameserverMessageContainer" },
    { EEnvelope::Server, 111, "GameserverMessageCloseContainer" },
    { EEnvelope::Server, 112, "GameserverMessageCreateInContainer" },
    { EEnvelope::Server, 113, "GameserverMessageChangeInContainer" },
    { EEnvelope::Server, 114, "GameserverMessageDeleteInContainer" },
    { EEnvelope::Server, 115, "GameserverMessageBosstiary" },
    { EEnvelope::Server, 116, "GameserverMessageFriendSystemData" },
    { EEnvelope::Server, 117, "GameserverMessageScreenshotEvent" },
    { EEnvelope::Server, 118, "GameserverMessageInspectionList" },
    { EEnvelope::Server, 119, "GameserverMessageInspectionState" },
    { EEnvelope::Server, 120, "GameserverMessageSetInventory" },
    { EEnvelope::Server, 121, "GameserverMessageDeleteInventory" },
    { EEnvelope::Server, 122, "GameserverMessageNPCOffer" },
    { EEnvelope::Server, 123, "GameserverMessagePlayerGoods" },
    { EEnvelope::Server, 124, "GameserverMessageCloseNPCTrade" },
    { EEnvelope::Server, 125, "GameserverMessageOwnOffer" },
    { EEnvelope::Server, 126, "GameserverMessageCounterOffer" },
    { EEnvelope::Server, 127, "GameserverMessageCloseTrade" },
    { EEnvelope::Server, 128, "GameserverMessageCharacterTradeConfiguration" },
    { EEnvelope::Server, 129, "GameserverMessageTextForReport" },
    { EEnvelope::Server, 130, "GameserverMessageAmbientLight" },
    { EEnvelope::Server, 131, "GameserverMessageGraphicalEffects" },
    { EEnvelope::Server, 132, "GameserverMessageRemoveGraphicalEffect" },
    { EEnvelope::Server, 133, "GameserverMessageSoundTrigger" },
    { EEnvelope::Server, 134, "GameserverMessageExaltationBaseData" },
    { EEnvelope::Server, 135, "GameserverMessageExaltationDialogRefresh" },
    { EEnvelope::Server, 136, "GameserverMessageExaltationHistory" },
    { EEnvelope::Server, 137, "GameserverMessageCloseExaltationDialog" },
    { EEnvelope::Server, 138, "GameserverMessageExaltationResult" },
    { EEnvelope::Server, 139, "GameserverMessageCreatureUpdate" },
    { EEnvelope::Server, 140, "GameserverMessageCreatureHealth" },
    { EEnvelope::Server, 141, "GameserverMessageCreatureLight" },
    { EEnvelope::Server, 142, "GameserverMessageCreatureOutfit" },
    { EEnvelope::Server, 143, "GameserverMessageCreatureSpeed" },
    { EEnvelope::Server, 144, "GameserverMessageCreatureSkull" },
    { EEnvelope::Server, 145, "GameserverMessageCreatureParty" },
    { EEnvelope::Server, 146, "GameserverMessageCreatureUnpass" },
    { EEnvelope::Server, 147, "GameserverMessageCreatureMarks" },
    { EEnvelope::Server, 148, "GameserverMessageDepotSearchResult" },
    { EEnvelope::Server, 149, "GameserverMessageCreatureType" },
    { EEnvelope::Server, 150, "GameserverMessageEditText" },
    { EEnvelope::Server, 151, "GameserverMessageEditList" },
    { EEnvelope::Server, 152, "GameserverMessageShowGameNews" },
    { EEnvelope::Server, 153, "GameserverMessageDepotSearchDetailList" },
    { EEnvelope::Server, 154, "GameserverMessageCloseDepotSearch" },
    { EEnvelope::Server, 155, "GameserverMessageBlessingsDialog" },
    { EEnvelope::Server, 156, "GameserverMessageBlessings" },
    { EEnvelope::Server, 157, "GameserverMessageSwitchPreset" },
    { EEnvelope::Server, 158, "GameserverMessagePremiumTrigger" },
    { EEnvelope::Server, 159, "GameserverMessagePlayerDataBasic" },
    { EEnvelope::Server, 160, "GameserverMessagePlayerDataCurrent" },
    { EEnvelope::Server, 161, "GameserverMessagePlayerSkills" },
    { EEnvelope::Server, 162, "GameserverMessagePlayerState" },
    { EEnvelope::Server, 163, "GameserverMessageClearTarget" },
    { EEnvelope::Server, 164, "GameserverMessageSpellDelay" },
    { EEnvelope::Server, 165, "GameserverMessageSpellGroupDelay" },
    { EEnvelope::Server, 166, "GameserverMessageMultiUseDelay" },
    { EEnvelope::Server, 167, "GameserverMessageSetTactics" },
    { EEnvelope::Server, 168, "GameserverMessageSetStoreButtonDeeplink" },
    { EEnvelope::Server, 169, "GameserverMessageRestingAreaState" },
    { EEnvelope::Server, 170, "GameserverMessageTalk" },
    { EEnvelope::Server, 171, "GameserverMessageChannels" },
    { EEnvelope::Server, 172, "GameserverMessageOpenChannel" },
    { EEnvelope::Server, 173, "GameserverMessagePrivateChannel" },
    { EEnvelope::Server, 174, "GameserverMessageEditGuildMessage" },
    { EEnvelope::Server, 175, "GameserverMessageXpChanged" },
    { EEnvelope::Server, 176, "GameserverMessageOutfitMemorial" },
    { EEnvelope::Server, 177, "GameserverMessageHighscores" },
    { EEnvelope::Server, 178, "GameserverMessageOpenOwnChannel" },
    { EEnvelope::Server, 179, "GameserverMessageCloseChannel" },
    { EEnvelope::Server, 180, "GameserverMessageMessage" },
    { EEnvelope::Server, 181, "GameserverMessageSnapBack" },
    { EEnvelope::Server, 182, "GameserverMessageWait" },
    { EEnvelope::Server, 183, "GameserverMessageUnjustifiedPoints" },
    { EEnvelope::Server, 184, "GameserverMessagePvpSituations" },
    { EEnvelope::Server, 185, "GameserverMessageBestiaryTracker" },
    { EEnvelope::Server, 186, "GameserverMessagePreyHuntingTaskBaseData" },
    { EEnvelope::Server, 187, "GameserverMessagePreyHuntingTaskData" },
    { EEnvelope::Server, 188, "GameserverMessageStop" },
    { EEnvelope::Server, 189, "GameserverMessageBossTracking" },
    { EEnvelope::Server, 190, "GameserverMessageTopFloor" },
    { EEnvelope::Server, 191, "GameserverMessageBottomFloor" },
    { EEnvelope::Server, 192, "GameserverMessageUpdateManagedContainers" },
    { EEnvelope::Server, 194, "GameserverMessageConfigureCreaturePodium" },
    { EEnvelope::Server, 195, "GameserverMessageCyclopediaHouseActionResult" },
    { EEnvelope::Server, 197, "GameserverMessageGemAtelierGemRevealed" },
    { EEnvelope::Server, 198, "GameserverMessageCyclopediaStaticHouseData" },
    { EEnvelope::Server, 199, "GameserverMessageCyclopediaCurrentHouseData" },
    { EEnvelope::Server, 200, "GameserverMessageOutfit" },
    { EEnvelope::Server, 201, "GameserverMessageExivaSuppressed" },
    { EEnvelope::Server, 202, "GameserverMessageUpdateExivaOptions" },
    { EEnvelope::Server, 203, "GameserverMessageTransactionDetails" },
    { EEnvelope::Server, 204, "GameserverMessageImpactTracking" },
    { EEnvelope::Server, 205, "GameserverMessageMarketStatistics" },
    { EEnvelope::Server, 206, "GameserverMessageItemWasted" },
    { EEnvelope::Server, 207, "GameserverMessageItemLooted" },
    { EEnvelope::Server, 208, "GameserverMessageTrackQuestflags" },
    { EEnvelope::Server, 209, "GameserverMessageKillTracking" },
    { EEnvelope::Server, 210, "GameserverMessageBuddyData" },
    { EEnvelope::Server, 211, "GameserverMessageBuddyStatusChange" },
    { EEnvelope::Server, 212, "GameserverMessageBuddyGroupData" },
    { EEnvelope::Server, 213, "GameserverMessageMonsterCyclopedia" },
    { EEnvelope::Server, 214, "GameserverMessageMonsterCyclopediaMonsters" },
    { EEnvelope::Server, 215, "GameserverMessageMonsterCyclopediaRace" },
    { EEnvelope::Server, 216, "GameserverMessageMonsterCyclopediaBonusEffects" },
    { EEnvelope::Server, 217, "GameserverMessageMonsterCyclopediaNewDetails" },
    { EEnvelope::Server, 218, "GameserverMessageCyclopediaCharacterInfo" },
    { EEnvelope::Server, 219, "GameserverMessageHirelingNameChange" },
    { EEnvelope::Server, 220, "GameserverMessageTutorialHint" },
    { EEnvelope::Server, 221, "GameserverMessageCyclopediaMapData" },
    { EEnvelope::Server, 222, "GameserverMessageDailyRewardCollectionState" },
    { EEnvelope::Server, 223, "GameserverMessageCreditBalance" },
    { EEnvelope::Server, 224, "GameserverMessageStoreError" },
    { EEnvelope::Server, 225, "GameserverMessageRequestPurchaseData" },
    { EEnvelope::Server, 226, "GameserverMessageOpenRewardWall" },
    { EEnvelope::Server, 227, "GameserverMessageCloseRewardWall" },
    { EEnvelope::Server, 228, "GameserverMessageDailyRewardBasic" },
    { EEnvelope::Server, 229, "GameserverMessageDailyRewardHistory" },
    { EEnvelope::Server, 230, "GameserverMessageBosstiaryHighlight" },
    { EEnvelope::Server, 231, "GameserverMessagePreyTimeLeft" },
    { EEnvelope::Server, 232, "GameserverMessagePreyData" },
    { EEnvelope::Server, 233, "GameserverMessagePreyPrices" },
    { EEnvelope::Server, 234, "GameserverMessageOfferDescription" },
    { EEnvelope::Server, 235, "GameserverMessageImbuingDialogRefresh" },
    { EEnvelope::Server, 236, "GameserverMessageCloseImbuingDialog" },
    { EEnvelope::Server, 237, "GameserverMessageShowMessageDialog" },
    { EEnvelope::Server, 238, "GameserverMessageResourceBalance" },
    { EEnvelope::Server, 239, "GameserverMessageZarnoTime" },
    { EEnvelope::Server, 240, "GameserverMessageQuestLog" },
    { EEnvelope::Server, 241, "GameserverMessageQuestLine" },
    { EEnvelope::Server, 242, "GameserverMessageUpdatingShopBalance" },
    { EEnvelope::Server, 243, "GameserverMessageChannelEvent" },
    { EEnvelope::Server, 244, "GameserverMessageObjectInfo" },
    { EEnvelope::Server, 245, "GameserverMessagePlayerInventory" },
    { EEnvelope::Server, 246, "GameserverMessageMarketEnter" },
    { EEnvelope::Server, 247, "GameserverMessageMarketLeave" },
    { EEnvelope::Server, 248, "GameserverMessageMarketDetail" },
    { EEnvelope::Server, 249, "GameserverMessageMarketBrowse" },
    { EEnvelope::Server, 250, "GameserverMessageShowModalDialog" },
    { EEnvelope::Server, 251, "GameserverMessageStoreCategories" },
    { EEnvelope::Server, 252, "GameserverMessageStoreOffers" },
    { EEnvelope::Server, 253, "GameserverMessageTransactionHistory" },
    { EEnvelope::Server, 254, "GameserverMessageStoreSuccess" },
    { EEnvelope::Server, 300, "GameserverMessageUnknown" },
    { EEnvelope::Client, 10, "GameclientMessageLogin" },
    { EEnvelope::Client, 11, "GameclientMessageSecondaryLogin" },
    { EEnvelope::Client, 15, "GameclientMessageEnterWorld" },
    { EEnvelope::Client, 16, "GameclientMessageBuyToContainerChanged" },
    { EEnvelope::Client, 20, "GameclientMessageQuitGame" },
    { EEnvelope::Client, 28, "GameclientMessageConnectionPingBack" },
    { EEnvelope::Client, 29, "GameclientMessagePing" },
    { EEnvelope::Client, 30, "GameclientMessagePingBack" },
    { EEnvelope::Client, 40, "GameclientMessageStashAction" },
    { EEnvelope::Client, 41, "GameclientMessageDepotSearchRetrieve" },
    { EEnvelope::Client, 42, "GameclientMessageTrackBestiaryRace" },
    { EEnvelope::Client, 43, "GameclientMessagePartyHuntAnalyser" },
    { EEnvelope::Client, 44, "GameclientMessageTeamFinderAssembleTeam" },
    { EEnvelope::Client, 45, "GameclientMessageTeamFinderJoinTeam" },
    { EEnvelope::Client, 96, "GameclientMessageTrackImbuements" },
    { EEnvelope::Client, 97, "GameclientMessageRequestSkillWheel" },
    { EEnvelope::Client, 98, "GameclientMessageApplySkillWheel" },
    { EEnvelope::Client, 100, "GameclientMessageGoPath" },
    { EEnvelope::Client, 101, "GameclientMessageGoNorth" },
    { EEnvelope::Client, 102, "GameclientMessageGoEast" },
    { EEnvelope::Client, 103, "GameclientMessageGoSouth" },
    { EEnvelope::Client, 104, "GameclientMessageGoWest" },
    { EEnvelope::Client, 105, "GameclientMessageStop" },
    { EEnvelope::Client, 106, "GameclientMessageGoNorthEast" },
    { EEnvelope::Client, 107, "GameclientMessageGoSouthEast" },
    { EEnvelope::Client, 108, "GameclientMessageGoSouthWest" },
    { EEnvelope::Client, 109, "GameclientMessageGoNorthWest" },
    { EEnvelope::Client, 111, "GameclientMessageRotateNorth" },
    { EEnvelope::Client, 112, "GameclientMessageRotateEast" },
    { EEnvelope::Client, 113, "GameclientMessageRotateSouth" },
    { EEnvelope::Client, 114, "GameclientMessageRotateWest" },
    { EEnvelope::Client, 115, "GameclientMessageTeleport" },
    { EEnvelope::Client, 118, "GameclientMessageCharacterTradeConfigurationAction" },
    { EEnvelope::Client, 119, "GameclientMessageEquipObject" },
    { EEnvelope::Client, 120, "GameclientMessageMoveObject" },
    { EEnvelope::Client, 121, "GameclientMessageLookNPCTrade" },
    { EEnvelope::Client, 122, "GameclientMessageBuyObject" },
    { EEnvelope::Client, 123, "GameclientMessageSellObject" },
    { EEnvelope::Client, 124, "GameclientMessageCloseNPCTrade" },
    { EEnvelope::Client, 125, "GameclientMessageTradeObject" },
    { EEnvelope::Client, 126, "GameclientMessageLookTrade" },
    { EEnvelope::Client, 127, "GameclientMessageAcceptTrade" },
    { EEnvelope::Client, 128, "GameclientMessageRejectTrade" },
    { EEnvelope::Client, 129, "GameclientMessageFriendSystemAction" },
    { EEnvelope::Client, 130, "GameclientMessageUseObject" },
    { EEnvelope::Client, 131, "GameclientMessageUseTwoObjects" },
    { EEnvelope::Client, 132, "GameclientMessageUseOnCreature" },
    { EEnvelope::Client, 133, "GameclientMessageTurnObject" },
    { EEnvelope::Client, 134, "GameclientMessageConfigureShowOffSocket" },
    { EEnvelope::Client, 135, "GameclientMessageCloseContainer" },
    { EEnvelope::Client, 136, "GameclientMessageUpContainer" },
    { EEnvelope::Client, 137, "GameclientMessageEditText" },
    { EEnvelope::Client, 138, "GameclientMessageEditList" },
    { EEnvelope::Client, 139, "GameclientMessageToggleWrapState" },
    { EEnvelope::Client, 140, "GameclientMessageLook" },
    { EEnvelope::Client, 141, "GameclientMessageLookAtCreature" },
    { EEnvelope::Client, 142, "GameclientMessageJoinAggression" },
    { EEnvelope::Client, 143, "GameclientMessageQuickLoot" },
    { EEnvelope::Client, 144, "GameclientMessageManagedContainer" },
    { EEnvelope::Client, 145, "GameclientMessageQuickLootBlackWhitelist" },
    { EEnvelope::Client, 146, "GameclientMessageOpenDepotSearch" },
    { EEnvelope::Client, 147, "GameclientMessageCloseDepotSearch" },
    { EEnvelope::Client, 148, "GameclientMessageDepotSearchType" },
    { EEnvelope::Client, 149, "GameclientMessageOpenParentContainer" },
    { EEnvelope::Client, 150, "GameclientMessageTalk" },
    { EEnvelope::Client, 151, "GameclientMessageGetChannels" },
    { EEnvelope::Client, 152, "GameclientMessageJoinChannel" },
    { EEnvelope::Client, 153, "GameclientMessageLeaveChannel" },
    { EEnvelope::Client, 154, "GameclientMessagePrivateChannel" },
    { EEnvelope::Client, 155, "GameclientMessageGuildMessage" },
    { EEnvelope::Client, 156, "GameclientMessageEditGuildMessage" },
    { EEnvelope::Client, 157, "GameclientMessageGetTextForReport" },
    { EEnvelope::Client, 158, "GameclientMessageCloseNPCChannel" },
    { EEnvelope::Client, 159, "GameclientMessageSetCreaturePodiumConfiguration" },
    { EEnvelope::Client, 160, "GameclientMessageSetTactics" },
    { EEnvelope::Client, 161, "GameclientMessageAttack" },
    { EEnvelope::Client, 162, "GameclientMessageFollow" },
    { EEnvelope::Client, 163, "GameclientMessageInviteToParty" },
    { EEnvelope::Client, 164, "GameclientMessageJoinParty" },
    { EEnvelope::Client, 165, "GameclientMessageRevokeInvitation" },
    { EEnvelope::Client, 166, "GameclientMessagePassLeadership" },
    { EEnvelope::Client, 167, "GameclientMessageLeaveParty" },
    { EEnvelope::Client, 168, "GameclientMessageShareExperience" },
    { EEnvelope::Client, 169, "GameclientMessageDisbandParty" },
    { EEnvelope::Client, 170, "GameclientMessageOpenChannel" },
    { EEnvelope::Client, 171, "GameclientMessageInviteToChannel" },
    { EEnvelope::Client, 172, "GameclientMessageExcludeFromChannel" },
    { EEnvelope::Client, 173, "GameclientMessageCyclopediaHouseAction" },
    { EEnvelope::Client, 174, "GameclientMessageOpenBosstiary" },
    { EEnvelope::Client, 175, "GameclientMessageOpenBossSlots" },
    { EEnvelope::Client, 176, "GameclientMessageEditBossSlot" },
    { EEnvelope::Client, 177, "GameclientMessageHighscores" },
    { EEnvelope::Client, 186, "GameclientMessagePreyHuntingTaskAction" },
    { EEnvelope::Client, 190, "GameclientMessageCancel" },
    { EEnvelope::Client, 191, "GameclientMessageExaltationAction" },
    { EEnvelope::Client, 192, "GameclientMessageOpenExaltationHistory" },
    { EEnvelope::Client, 201, "GameclientMessageGetTransactionDetails" },
    { EEnvelope::Client, 202, "GameclientMessageUpdateExivaOptions" },
    { EEnvelope::Client, 203, "GameclientMessageBrowseField" },
    { EEnvelope::Client, 204, "GameclientMessageSeekInContainer" },
    { EEnvelope::Client, 205, "GameclientMessageInspectObject" },
    { EEnvelope::Client, 206, "GameclientMessageInspectPlayer" },
    { EEnvelope::Client, 207, "GameclientMessageBlessingsDialog" },
    { EEnvelope::Client, 208, "GameclientMessageTrackQuestflags" },
    { EEnvelope::Client, 209, "GameclientMessageMarketStatistics" },
    { EEnvelope::Client, 210, "GameclientMessageGetOutfit" },
    { EEnvelope::Client, 211, "GameclientMessageSetOutfit" },
    { EEnvelope::Client, 212, "GameclientMessageMount" },
    { EEnvelope::Client, 213, "GameclientMessageApplyImbuement" },
    { EEnvelope::Client, 214, "GameclientMessageApplyClearingCharm" },
    { EEnvelope::Client, 215, "GameclientMessageCloseImbuingDialog" },
    { EEnvelope::Client, 216, "GameclientMessageOpenRewardWall" },
    { EEnvelope::Client, 217, "GameclientMessageDailyRewardHistory" },
    { EEnvelope::Client, 218, "GameclientMessageCollectDailyReward" },
    { EEnvelope::Client, 219, "GameclientMessageCyclopediaMapAction" },
    { EEnvelope::Client, 220, "GameclientMessageAddBuddy" },
    { EEnvelope::Client, 221, "GameclientMessageRemoveBuddy" },
    { EEnvelope::Client, 222, "GameclientMessageEditBuddy" },
    { EEnvelope::Client, 223, "GameclientMessageBuddyGroup" },
    { EEnvelope::Client, 224, "GameclientMessageMarkGameNewsAsRead" },
    { EEnvelope::Client, 225, "GameclientMessageOpenMonsterCyclopedia" },
    { EEnvelope::Client, 226, "GameclientMessageOpenMonsterCyclopediaMonsters" },
    { EEnvelope::Client, 227, "GameclientMessageOpenMonsterCyclopediaRace" },
    { EEnvelope::Client, 228, "GameclientMessageMonsterBonusEffectAction" },
    { EEnvelope::Client, 229, "GameclientMessageOpenCyclopediaCharacterInfo" },
    { EEnvelope::Client, 230, "GameclientMessageBugReport" },
    { EEnvelope::Client, 231, "GameclientMessageGemAtelier" },
    { EEnvelope::Client, 232, "GameclientMessageGetOfferDescription" },
    { EEnvelope::Client, 233, "GameclientMessageStoreEvent" },
    { EEnvelope::Client, 235, "GameclientMessagePreyAction" },
    { EEnvelope::Client, 236, "GameclientMessageSetHirelingName" },
    { EEnvelope::Client, 237, "GameclientMessageRequestResourceBalance" },
    { EEnvelope::Client, 238, "GameclientMessageGreet" },
    { EEnvelope::Client, 239, "GameclientMessageTransferCurrency" },
    { EEnvelope::Client, 240, "GameclientMessageGetQuestLog" },
    { EEnvelope::Client, 241, "GameclientMessageGetQuestLine" },
    { EEnvelope::Client, 242, "GameclientMessageRuleViolationReport" },
    { EEnvelope::Client, 243, "GameclientMessageGetObjectInfo" },
    { EEnvelope::Client, 244, "GameclientMessageMarketLeave" },
    { EEnvelope::Client, 245, "GameclientMessageMarketBrowse" },
    { EEnvelope::Client, 246, "GameclientMessageMarketCreate" },
    { EEnvelope::Client, 247, "GameclientMessageMarketCancel" },
    { EEnvelope::Client, 248, "GameclientMessageMarketAccept" },
    { EEnvelope::Client, 249, "GameclientMessageAnswerModalDialog" },
    { EEnvelope::Client, 250, "GameclientMessageRequestStoreCategories" },
    { EEnvelope::Client, 251, "GameclientMessageRequestStoreOffers" },
    { EEnvelope::Client, 252, "GameclientMessageBuyStoreOffer" },
    { EEnvelope::Client, 253, "GameclientMessageOpenTransactionHistory" },
    { EEnvelope::Client, 254, "GameclientMessageGetTransactionHistory" },
    { EEnvelope::Client, 255, "GameclientMessageGatherAll" },
    { EEnvelope::Client, 300, "GameclientMessageUnknown" },
    { EEnvelope::AppearanceInstance, 100, "CreatureData" },
    { EEnvelope::AppearanceInstance, 101, "CumulativeObject" },
    { EEnvelope::AppearanceInstance, 102, "LiquidObject" },
    { EEnvelope::AppearanceInstance, 104, "GraphicalEffectAppearanceInstance" },
    { EEnvelope::AppearanceInstance, 105, "MissileEffectAppearanceInstance" },
    { EEnvelope::AppearanceInstance, 106, "ContainerObject" },
    { EEnvelope::AppearanceInstance, 107, "ShowOffSocketObject" },
    { EEnvelope::AppearanceInstance, 108, "UpgradeableObject" },
    { EEnvelope::AppearanceInstance, 109, "WearoutObject" },
    { EEnvelope::AppearanceInstance, 110, "ExpireObject" },
    { EEnvelope::AppearanceInstance, 111, "SoundEffectAppearanceInstance" },
    { EEnvelope::AppearanceInstance, 112, "DecoItemKitObject" },
    { EEnvelope::MapField, 100, "MapFieldExtraData" },
};

std::string varint(uint64_t Value)
{
    std::string Bytes;
    while (Value >= 0x80) {
        Bytes.push_back(static_cast<char>((Value & 0x7F) | 0x80));
        Value >>= 7;
    }
    Bytes.push_back(static_cast<char>(Value));
    return Bytes;
}

// An empty length-delimited field: the smallest encoding of a message extension.
std::string emptyMessageField(int Number)
{
    return varint(static_cast<uint64_t>(Number) << 3 | 2) + std::string(1, '\0');
}

const google::protobuf::MessageLite& extendee(EEnvelope Envelope)
{
    switch (Envelope) {
    case EEnvelope::Server:
        return GameserverMessage::default_instance();
    case EEnvelope::Client:
        return GameclientMessage::default_instance();
    case EEnvelope::AppearanceInstance:
        return AppearanceInstance::default_instance();
    case EEnvelope::MapField:
        return MapField::default_instance();
    }
    return GameserverMessage::default_instance();
}

std::string registeredClass(EEnvelope Envelope, int Code)
{
    google::protobuf::internal::ExtensionInfo Info;
    google::protobuf::internal::GeneratedExtensionFinder Finder(&extendee(Envelope));
    if (!Finder.Find(Code, &Info))
        return {};
    return Info.message_info.prototype->GetTypeName();
}

// Field 1 of an envelope: the type code itself where the type enum has that value, else UNKNOWN (0).
std::string envelopeType(EEnvelope Envelope, int Code)
{
    if (Envelope == EEnvelope::Server)
        return "\x08" + varint(GAMESERVER_MESSAGE_TYPE_IsValid(Code) ? Code : 0);
    return "\x08" + varint(EGameclientMessageType_IsValid(Code) ? Code : 0);
}

template <typename TRecord> void expectParsedWithoutUnknownFields(const std::string& Bytes)
{
    TRecord Record;
    ASSERT_TRUE(Record.ParseFromString(Bytes));
    EXPECT_TRUE(Record.unknown_fields().empty()) << "the extension was not recognised";
    EXPECT_EQ(Record.SerializeAsString(), Bytes);
}

class TExtensionRegistryTest : public testing::TestWithParam<TRegistration>
{
};

TEST_P(TExtensionRegistryTest, ParsesFromBytesIntoItsRecordClass)
{
    const TRegistration& Row = GetParam();
    EXPECT_EQ(registeredClass(Row.Envelope, Row.Code), std::string("zarno.protobuf.protocol.") + Row.RecordClass);

    const std::string Payload = emptyMessageField(Row.Code);
    switch (Row.Envelope) {
    case EEnvelope::Server:
        expectParsedWithoutUnknownFields<GameserverMessage>(envelopeType(Row.Envelope, Row.Code) + Payload);
        break;
    case EEnvelope::Client:
        expectParsedWithoutUnknownFields<GameclientMessage>(envelopeType(Row.Envelope, Row.Code) + Payload);
        break;
    case EEnvelope::AppearanceInstance:
        expectParsedWithoutUnknownFields<AppearanceInstance>("\x08\x64" + Payload);
        break;
    case EEnvelope::MapField:
        expectParsedWithoutUnknownFields<MapField>(Payload);
        break;
    }
}

std::string caseName(const testing::TestParamInfo<TRegistration>& Info)
{
    static const char* const Prefix[] = { "Server", "Client", "Appearance", "MapField" };
    return std::string(Prefix[static_cast<int>(Info.param.Envelope)]) + "_" + std::to_string(Info.param.Code) + "_"
        + Info.param.RecordClass;
}

INSTANTIATE_TEST_SUITE_P(Registrations, TExtensionRegistryTest, testing::ValuesIn(Registrations), caseName);

// Nothing beyond the table is registered: an unlisted number in an extension range stays an unknown field.
TEST(TExtensionRegistryTest, OnlyTheListedNumbersAreRegistered)
{
    for (const EEnvelope Envelope :
        { EEnvelope::Server, EEnvelope::Client, EEnvelope::AppearanceInstance, EEnvelope::MapField }) {
        std::set<int> Listed;
        for (const TRegistration& Row : Registrations)
            if (Row.Envelope == Envelope)
                Listed.insert(Row.Code);
        for (int Code = 2; Code < 1000; ++Code)
            EXPECT_EQ(!registeredClass(Envelope, Code).empty(), Listed.count(Code) == 1)
                << "extendee " << static_cast<int>(Envelope) << " number " << Code;
    }
}

TEST(TExtensionRegistryTest, TableSizes)
{
    std::map<EEnvelope, int> Counts;
    for (const TRegistration& Row : Registrations)
        ++Counts[Row.Envelope];
    EXPECT_EQ(Counts[EEnvelope::Server], 181);
    EXPECT_EQ(Counts[EEnvelope::Client], 151);
    EXPECT_EQ(Counts[EEnvelope::AppearanceInstance], 12);
    EXPECT_EQ(Counts[EEnvelope::MapField], 1);
}

// The other direction: every value of the two type enumerations names a registered record of the same number,
// except the server values 0 (its record travels at 300), 1 and 2 (key-frame marks), and the client value 0.
TEST(TExtensionRegistryTest, EveryTypeValueNamesARegisteredRecord)
{
    int ServerValues = 0;
    int ClientValues = 0;
    for (int Value = -1; Value <= 1000; ++Value) {
        if (GAMESERVER_MESSAGE_TYPE_IsValid(Value)) {
            ++ServerValues;
            if (Value > 2)
                EXPECT_FALSE(registeredClass(EEnvelope::Server, Value).empty()) << "server type value " << Value;
        }
        if (EGameclientMessageType_IsValid(Value)) {
            ++ClientValues;
            if (Value != 0)
                EXPECT_FALSE(registeredClass(EEnvelope::Client, Value).empty()) << "client type value " << Value;
        }
    }
    EXPECT_EQ(ServerValues, 183);
    EXPECT_EQ(ClientValues, 150);

    // Only these registrations have no type value of their own number.
    std::set<std::pair<EEnvelope, int>> WithoutValue;
    for (const TRegistration& Row : Registrations) {
        const bool HasValue = Row.Envelope == EEnvelope::Server ? GAMESERVER_MESSAGE_TYPE_IsValid(Row.Code)
                                                                 : EGameclientMessageType_IsValid(Row.Code);
        if ((Row.Envelope == EEnvelope::Server || Row.Envelope == EEnvelope::Client) && !HasValue)
            WithoutValue.insert({ Row.Envelope, Row.Code });
    }
    const std::set<std::pair<EEnvelope, int>> Expected
        = { { EEnvelope::Server, 300 }, { EEnvelope::Client, 16 }, { EEnvelope::Client, 300 } };
    EXPECT_EQ(WithoutValue, Expected);
}

} // namespace
