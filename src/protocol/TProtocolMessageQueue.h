/*
 * Decouples game code from the connection by turning incoming envelopes into Qt signals and slot
 * calls into outgoing envelopes. The two directions mirror each other: each has its own deque,
 * timer, busy flag and private fire slot, and the only things they share are the object and its
 * thread. Inbound, an envelope passes through the server deque and then emitTypedSignal, which
 * narrows it to the one signal for its payload. Outbound, a send slot needs only a record and a
 * message type, because wrapAndEnqueue does the wrapping for the whole family of slots. The object
 * is built for one thread; other threads reach it through queued connections, never by a plain
 * call.
 */
#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>
#include <QTimer>

#include <deque>
#include <memory>

namespace shared {
// Declared but not defined here, which is enough for the two unique_ptr members of the queue. The
// price is that code which destroys those members must see the full class, so the constructor and
// destructor of the queue cannot be moved inline into this header.
class TBusyFlag;
}

namespace zarno::protobuf::protocol {
// An opaque enum declaration: the fixed underlying type gives the enum a known size, so it can be
// a by-value slot parameter and a template parameter without its enumerators. The type after the
// colon has to match the one in the full definition, or the two declarations conflict. Code that
// names an enumerator still needs that definition.
enum EGameclientMessageType : int;
}

namespace zarno::protocol {

// Stays incomplete here because the constructor takes it only through a shared_ptr. A shared_ptr
// stores its deleter when it is first given the object, so unlike a unique_ptr it can be copied
// and destroyed where the struct is unknown. Code that creates a configuration or reads its fields
// needs the definition.
struct TProtocolMessageQueueConfiguration;

// The hub of one game session's protocol traffic. Every server message arrives as an envelope through
// enqueueGameserverMessage and leaves as receivedMessage with the whole envelope, then as the typed signal
// of its payload. Every client message arrives through its send slot (or enqueueGameclientMessage), is
// announced at once by sendMessage and leaves as clientMessageReadyToProcess towards the connection.
//
// Each direction is first in, first out, and its emissions never nest: a message enqueued by a receiver
// waits until the receivers of the current message have returned. Without a simulated lag a message is
// emitted inside the call that enqueues it; with a lag, messages are held for at most that long and then
// released together. A receiver that throws ends the drain: the exception leaves through the enqueueing
// call, and the messages still queued go out with the next drain. A send slot reached through a signal or a
// queued call has no caller that could handle it: there a refused client message is logged as a warning.
//
// The queue never copies a server record: a typed signal passes a reference into the envelope, valid while
// the signal is being emitted. Receivers of the envelope signals must be connected directly, in the queue's
// thread; the records of the typed signals and send slots are registered meta types and may also travel
// through queued connections.
class TProtocolMessageQueue : public QObject
{
    Q_OBJECT

public:
    // A null configuration means no simulated lag in either direction.
    explicit TProtocolMessageQueue(std::shared_ptr<TProtocolMessageQueueConfiguration> pConfiguration = nullptr);
    // Out of line because destroying the unique_ptr members requires the complete TBusyFlag.
    // Members go in reverse order of declaration: busy flags, then timers, then the two deques
    // with whatever envelopes they still own. A receiver must not delete the queue during an
    // emission, since control returns to the drain and its members afterwards; deleteLater
    // postpones the deletion to the event loop.
    ~TProtocolMessageQueue() override;

    // Takes the pointer by value, so a caller can move its ownership in or keep a share. Without a
    // lag the receivers run before this returns, so the caller should have its own state in order
    // first. Example: a receiver of A enqueues B; that inner call returns with B still waiting,
    // the remaining receivers of A finish, and only then do receivedMessage and the typed signal
    // of B follow, inside the outer call for A.
    virtual void enqueueGameserverMessage(
        std::shared_ptr<zarno::protobuf::protocol::GameserverMessage> pGameserverMessage);
    // The direct way in for code that builds its own envelope and wants to handle a refusal
    // itself, which a send slot does not pass on. The two signals of a message can lie far apart.
    // Example with a lag of 100 ms: M1 enqueued at 0 and M2 at 60 are announced by sendMessage at
    // 0 and 60, but both become ready at about 100, so an observer sees two announcements before
    // the first release.
    virtual void enqueueGameclientMessage(
        std::shared_ptr<zarno::protobuf::protocol::GameclientMessage> pGameclientMessage);

Q_SIGNALS:
    // A client envelope has been enqueued; comes at once, whatever the lag.
    void sendMessage(const std::shared_ptr<zarno::protobuf::protocol::GameclientMessage>& pGameclientMessage);
    // A server envelope is being emitted, before the typed signal of its payload.
    void receivedMessage(const std::shared_ptr<zarno::protobuf::protocol::GameserverMessage>& pGameserverMessage);
    // A client envelope is released for translation and sending.
    void clientMessageReadyToProcess(
        const std::shared_ptr<zarno::protobuf::protocol::GameclientMessage>& pClientMessage);

    // One signal per server payload, emitted right after receivedMessage for the same envelope.
    void receivedCreatureDataMessage(
        const zarno::protobuf::protocol::GameserverMessageCreatureData& CreatureDataMessage);
    // The typed signals and the selection in emitTypedSignal form two lists that have to be kept
    // in step. A new server payload needs a signal here and its own case there; the signal alone
    // compiles and can be connected, but it would never be emitted.
    void receivedSessionDumpStartMessage(
        const zarno::protobuf::protocol::GameserverMessageSessionDumpStart& SessionDumpStartMessage);
    void receivedPendingStateEnteredMessage(
        const zarno::protobuf::protocol::GameserverMessagePendingStateEntered& PendingStateEnteredMessage);
    // Parameter types are spelled with their full namespace although the class sits inside zarno.
    // The meta-object stores the type as text, and both string-based connections and the lookup of
    // a type by name for a queued call compare that text, so a shortened spelling could stop
    // matching at run time.
    void receivedReadyForSecondaryConnectionMessage(
        const zarno::protobuf::protocol::GameserverMessageReadyForSecondaryConnection&
            ReadyForSecondaryConnectionMessage);
    // Receivers connected directly to the same signal run in the order in which they were
    // connected. Code that relies on one receiver having updated its state before another reads it
    // therefore depends on the order of the connect calls, which nothing in this class enforces.
    void receivedWorldEnteredMessage(
        const zarno::protobuf::protocol::GameserverMessageWorldEntered& WorldEnteredMessage);
    // Error, advice, wait and success are four separate signals with four record types. A receiver
    // that waits for the outcome of a login has to connect to each one it must react to; being
    // connected to the success signal alone leaves it waiting when another one comes.
    void receivedLoginErrorMessage(const zarno::protobuf::protocol::GameserverMessageLoginError& LoginErrorMessage);
    void receivedLoginAdviceMessage(const zarno::protobuf::protocol::GameserverMessageLoginAdvice& LoginAdviceMessage);
    void receivedLoginWaitMessage(const zarno::protobuf::protocol::GameserverMessageLoginWait& LoginWaitMessage);
    void receivedLoginSuccessMessage(
        const zarno::protobuf::protocol::GameserverMessageLoginSuccess& LoginSuccessMessage);
    void receivedSessionEndInformationMessage(
        const zarno::protobuf::protocol::GameserverMessageSessionEndInformation& SessionEndInformationMessage);
    void receivedStoreButtonIndicatorsMessage(
        const zarno::protobuf::protocol::GameserverMessageStoreButtonIndicators& StoreButtonIndicatorsMessage);
    void receivedBugReportsAllowedMessage(
        const zarno::protobuf::protocol::GameserverMessageBugReportsAllowed& BugReportsAllowedMessage);
    // A receiver may answer from inside this signal by calling sendPingBack. The client direction
    // has its own deque and busy flag, so the drain of server messages does not hold the answer
    // back: with no client lag and no client drain in progress, clientMessageReadyToProcess for
    // the answer is emitted before this signal returns.
    void receivedPingMessage(const zarno::protobuf::protocol::GameserverMessagePing& PingMessage);
    void receivedPingBackMessage(const zarno::protobuf::protocol::GameserverMessagePingBack& PingBackMessage);
    void receivedLoginChallengeMessage(
        const zarno::protobuf::protocol::GameserverMessageLoginChallenge& LoginChallengeMessage);
    // Direct receivers run on the stack of the drain, so an exception from one of them also skips
    // the receivers connected after it. The same holds one step earlier: when a receiver of
    // receivedMessage throws, the typed signal for that envelope is not reached. Receivers that
    // must not miss a message should not depend on others placed before them.
    void receivedDeadMessage(const zarno::protobuf::protocol::GameserverMessageDead& DeadMessage);
    void receivedStashMessage(const zarno::protobuf::protocol::GameserverMessageStash& StashMessage);
    void receivedSpecialContainersAvailableMessage(
        const zarno::protobuf::protocol::GameserverMessageSpecialContainersAvailable&
            SpecialContainersAvailableMessage);
    void receivedPartyHuntAnalyserMessage(
        const zarno::protobuf::protocol::GameserverMessagePartyHuntAnalyser& PartyHuntAnalyserMessage);
    void receivedTeamFinderTeamLeaderMessage(
        const zarno::protobuf::protocol::GameserverMessageTeamFinderTeamLeader& TeamFinderTeamLeaderMessage);
    void receivedTeamFinderTeamMemberMessage(
        const zarno::protobuf::protocol::GameserverMessageTeamFinderTeamMember& TeamFinderTeamMemberMessage);
    void receivedImbuementDurationsMessage(
        const zarno::protobuf::protocol::GameserverMessageImbuementDurations& ImbuementDurationsMessage);
    void receivedPassiveAbilityDataMessage(
        const zarno::protobuf::protocol::GameserverMessagePassiveAbilityData& PassiveAbilityDataMessage);
    void receivedSkillWheelMessage(const zarno::protobuf::protocol::GameserverMessageSkillWheel& SkillWheelMessage);
    void receivedSpellDataModificationMessage(
        const zarno::protobuf::protocol::GameserverMessageSpellDataModification& SpellDataModificationMessage);
    void receivedBosstiaryStaticDataMessage(
        const zarno::protobuf::protocol::GameserverMessageBosstiaryStaticData& BosstiaryStaticDataMessage);
    void receivedBossSlotsMessage(const zarno::protobuf::protocol::GameserverMessageBossSlots& BossSlotsMessage);
    // The map signals build on one another, and the queue keeps them in server order only up to
    // the emission. Mixing connection types breaks that order: if a receiver takes FullMap through
    // a queued connection and TopRow directly, the handler for TopRow runs first, because the
    // FullMap call is still waiting in the event loop. Connect signals that belong together in the
    // same way.
    void receivedFullMapMessage(const zarno::protobuf::protocol::GameserverMessageFullMap& FullMapMessage);
    void receivedTopRowMessage(const zarno::protobuf::protocol::GameserverMessageTopRow& TopRowMessage);
    void receivedRightColumnMessage(const zarno::protobuf::protocol::GameserverMessageRightColumn& RightColumnMessage);
    void receivedBottomRowMessage(const zarno::protobuf::protocol::GameserverMessageBottomRow& BottomRowMessage);
    void receivedLeftColumnMessage(const zarno::protobuf::protocol::GameserverMessageLeftColumn& LeftColumnMessage);
    void receivedFieldDataMessage(const zarno::protobuf::protocol::GameserverMessageFieldData& FieldDataMessage);
    void receivedCreateOnMapMessage(const zarno::protobuf::protocol::GameserverMessageCreateOnMap& CreateOnMapMessage);
    void receivedChangeOnMapMessage(const zarno::protobuf::protocol::GameserverMessageChangeOnMap& ChangeOnMapMessage);
    void receivedDeleteOnMapMessage(const zarno::protobuf::protocol::GameserverMessageDeleteOnMap& DeleteOnMapMessage);
    void receivedMoveCreatureMessage(
        const zarno::protobuf::protocol::GameserverMessageMoveCreature& MoveCreatureMessage);
    void receivedContainerMessage(const zarno::protobuf::protocol::GameserverMessageContainer& ContainerMessage);
    void receivedCloseContainerMessage(
        const zarno::protobuf::protocol::GameserverMessageCloseContainer& CloseContainerMessage);
    // Create, change and delete for containers arrive as separate signals with no combined one. A
    // receiver that keeps a list has to apply them in the order of emission, since a change or
    // delete refers to the contents left by the messages before it.
    void receivedCreateInContainerMessage(
        const zarno::protobuf::protocol::GameserverMessageCreateInContainer& CreateInContainerMessage);
    void receivedChangeInContainerMessage(
        const zarno::protobuf::protocol::GameserverMessageChangeInContainer& ChangeInContainerMessage);
    void receivedDeleteInContainerMessage(
        const zarno::protobuf::protocol::GameserverMessageDeleteInContainer& DeleteInContainerMessage);
    void receivedBosstiaryMessage(const zarno::protobuf::protocol::GameserverMessageBosstiary& BosstiaryMessage);
    void receivedFriendSystemDataMessage(
        const zarno::protobuf::protocol::GameserverMessageFriendSystemData& FriendSystemDataMessage);
    void receivedScreenshotEventMessage(
        const zarno::protobuf::protocol::GameserverMessageScreenshotEvent& ScreenshotEventMessage);
    void receivedInspectionListMessage(
        const zarno::protobuf::protocol::GameserverMessageInspectionList& InspectionListMessage);
    void receivedInspectionStateMessage(
        const zarno::protobuf::protocol::GameserverMessageInspectionState& InspectionStateMessage);
    void receivedSetInventoryMessage(
        const zarno::protobuf::protocol::GameserverMessageSetInventory& SetInventoryMessage);
    void receivedDeleteInventoryMessage(
        const zarno::protobuf::protocol::GameserverMessageDeleteInventory& DeleteInventoryMessage);
    void receivedNPCOfferMessage(const zarno::protobuf::protocol::GameserverMessageNPCOffer& NPCOfferMessage);
    void receivedPlayerGoodsMessage(const zarno::protobuf::protocol::GameserverMessagePlayerGoods& PlayerGoodsMessage);
    void receivedCloseNPCTradeMessage(
        const zarno::protobuf::protocol::GameserverMessageCloseNPCTrade& CloseNPCTradeMessage);
    void receivedOwnOfferMessage(const zarno::protobuf::protocol::GameserverMessageOwnOffer& OwnOfferMessage);
    void receivedCounterOfferMessage(
        const zarno::protobuf::protocol::GameserverMessageCounterOffer& CounterOfferMessage);
    void receivedCloseTradeMessage(const zarno::protobuf::protocol::GameserverMessageCloseTrade& CloseTradeMessage);
    void receivedCharacterTradeConfigurationMessage(
        const zarno::protobuf::protocol::GameserverMessageCharacterTradeConfiguration&
            CharacterTradeConfigurationMessage);
    void receivedTextForReportMessage(
        const zarno::protobuf::protocol::GameserverMessageTextForReport& TextForReportMessage);
    void receivedAmbientLightMessage(
        const zarno::protobuf::protocol::GameserverMessageAmbientLight& AmbientLightMessage);
    void receivedGraphicalEffectsMessage(
        const zarno::protobuf::protocol::GameserverMessageGraphicalEffects& GraphicalEffectsMessage);
    void receivedRemoveGraphicalEffectMessage(
        const zarno::protobuf::protocol::GameserverMessageRemoveGraphicalEffect& RemoveGraphicalEffectMessage);
    void receivedSoundTriggerMessage(
        const zarno::protobuf::protocol::GameserverMessageSoundTrigger& SoundTriggerMessage);
    void receivedExaltationBaseDataMessage(
        const zarno::protobuf::protocol::GameserverMessageExaltationBaseData& ExaltationBaseDataMessage);
    void receivedExaltationDialogRefreshMessage(
        const zarno::protobuf::protocol::GameserverMessageExaltationDialogRefresh& ExaltationDialogRefreshMessage);
    void receivedExaltationHistoryMessage(
        const zarno::protobuf::protocol::GameserverMessageExaltationHistory& ExaltationHistoryMessage);
    void receivedCloseExaltationDialogMessage(
        const zarno::protobuf::protocol::GameserverMessageCloseExaltationDialog& CloseExaltationDialogMessage);
    void receivedExaltationResultMessage(
        const zarno::protobuf::protocol::GameserverMessageExaltationResult& ExaltationResultMessage);
    void receivedCreatureUpdateMessage(
        const zarno::protobuf::protocol::GameserverMessageCreatureUpdate& CreatureUpdateMessage);
    // Health, light, outfit, speed and the signals after them each bring one aspect of a creature
    // in a record of its own. Other receivers can run between two of them, so code that reads a
    // creature may see one aspect already updated and the next still at its earlier value.
    void receivedCreatureHealthMessage(
        const zarno::protobuf::protocol::GameserverMessageCreatureHealth& CreatureHealthMessage);
    void receivedCreatureLightMessage(
        const zarno::protobuf::protocol::GameserverMessageCreatureLight& CreatureLightMessage);
    void receivedCreatureOutfitMessage(
        const zarno::protobuf::protocol::GameserverMessageCreatureOutfit& CreatureOutfitMessage);
    void receivedCreatureSpeedMessage(
        const zarno::protobuf::protocol::GameserverMessageCreatureSpeed& CreatureSpeedMessage);
    void receivedCreatureSkullMessage(
        const zarno::protobuf::protocol::GameserverMessageCreatureSkull& CreatureSkullMessage);
    void receivedCreaturePartyMessage(
        const zarno::protobuf::protocol::GameserverMessageCreatureParty& CreaturePartyMessage);
    void receivedCreatureUnpassMessage(
        const zarno::protobuf::protocol::GameserverMessageCreatureUnpass& CreatureUnpassMessage);
    void receivedCreatureMarksMessage(
        const zarno::protobuf::protocol::GameserverMessageCreatureMarks& CreatureMarksMessage);
    void receivedDepotSearchResultMessage(
        const zarno::protobuf::protocol::GameserverMessageDepotSearchResult& DepotSearchResultMessage);
    void receivedCreatureTypeMessage(
        const zarno::protobuf::protocol::GameserverMessageCreatureType& CreatureTypeMessage);
    void receivedEditTextMessage(const zarno::protobuf::protocol::GameserverMessageEditText& EditTextMessage);
    void receivedEditListMessage(const zarno::protobuf::protocol::GameserverMessageEditList& EditListMessage);
    void receivedShowGameNewsMessage(
        const zarno::protobuf::protocol::GameserverMessageShowGameNews& ShowGameNewsMessage);
    void receivedDepotSearchDetailListMessage(
        const zarno::protobuf::protocol::GameserverMessageDepotSearchDetailList& DepotSearchDetailListMessage);
    void receivedCloseDepotSearchMessage(
        const zarno::protobuf::protocol::GameserverMessageCloseDepotSearch& CloseDepotSearchMessage);
    void receivedBlessingsDialogMessage(
        const zarno::protobuf::protocol::GameserverMessageBlessingsDialog& BlessingsDialogMessage);
    // Distinct from receivedBlessingsDialogMessage despite the shared beginning of the name: the
    // record type differs, and an envelope with one payload does not raise the signal of the
    // other. The compiler catches a mix-up only in a connect that uses member function pointers.
    void receivedBlessingsMessage(const zarno::protobuf::protocol::GameserverMessageBlessings& BlessingsMessage);
    void receivedSwitchPresetMessage(
        const zarno::protobuf::protocol::GameserverMessageSwitchPreset& SwitchPresetMessage);
    void receivedPremiumTriggerMessage(
        const zarno::protobuf::protocol::GameserverMessagePremiumTrigger& PremiumTriggerMessage);
    void receivedPlayerDataBasicMessage(
        const zarno::protobuf::protocol::GameserverMessagePlayerDataBasic& PlayerDataBasicMessage);
    void receivedPlayerDataCurrentMessage(
        const zarno::protobuf::protocol::GameserverMessagePlayerDataCurrent& PlayerDataCurrentMessage);
    void receivedPlayerSkillsMessage(
        const zarno::protobuf::protocol::GameserverMessagePlayerSkills& PlayerSkillsMessage);
    void receivedPlayerStateMessage(const zarno::protobuf::protocol::GameserverMessagePlayerState& PlayerStateMessage);
    void receivedClearTargetMessage(const zarno::protobuf::protocol::GameserverMessageClearTarget& ClearTargetMessage);
    void receivedSpellDelayMessage(const zarno::protobuf::protocol::GameserverMessageSpellDelay& SpellDelayMessage);
    void receivedSpellGroupDelayMessage(
        const zarno::protobuf::protocol::GameserverMessageSpellGroupDelay& SpellGroupDelayMessage);
    void receivedMultiUseDelayMessage(
        const zarno::protobuf::protocol::GameserverMessageMultiUseDelay& MultiUseDelayMessage);
    void receivedSetTacticsMessage(const zarno::protobuf::protocol::GameserverMessageSetTactics& SetTacticsMessage);
    void receivedSetStoreButtonDeeplinkMessage(
        const zarno::protobuf::protocol::GameserverMessageSetStoreButtonDeeplink& SetStoreButtonDeeplinkMessage);
    void receivedRestingAreaStateMessage(
        const zarno::protobuf::protocol::GameserverMessageRestingAreaState& RestingAreaStateMessage);
    void receivedTalkMessage(const zarno::protobuf::protocol::GameserverMessageTalk& TalkMessage);
    void receivedChannelsMessage(const zarno::protobuf::protocol::GameserverMessageChannels& ChannelsMessage);
    void receivedOpenChannelMessage(const zarno::protobuf::protocol::GameserverMessageOpenChannel& OpenChannelMessage);
    void receivedPrivateChannelMessage(
        const zarno::protobuf::protocol::GameserverMessagePrivateChannel& PrivateChannelMessage);
    // The usual pattern is received, then the payload name, then Message. Here the payload itself
    // is called EditGuildMessage, which doubles the last word; neither of the two can be dropped
    // without leaving the pattern.
    void receivedEditGuildMessageMessage(
        const zarno::protobuf::protocol::GameserverMessageEditGuildMessage& EditGuildMessageMessage);
    void receivedXpChangedMessage(const zarno::protobuf::protocol::GameserverMessageXpChanged& XpChangedMessage);
    void receivedOutfitMemorialMessage(
        const zarno::protobuf::protocol::GameserverMessageOutfitMemorial& OutfitMemorialMessage);
    void receivedHighscoresMessage(const zarno::protobuf::protocol::GameserverMessageHighscores& HighscoresMessage);
    void receivedOpenOwnChannelMessage(
        const zarno::protobuf::protocol::GameserverMessageOpenOwnChannel& OpenOwnChannelMessage);
    void receivedCloseChannelMessage(
        const zarno::protobuf::protocol::GameserverMessageCloseChannel& CloseChannelMessage);
    // The doubled word comes from the same naming pattern, applied to a payload whose name is
    // Message. It is the typed signal for that one payload; the signal for envelopes of whatever
    // payload is receivedMessage, one word shorter and with a shared_ptr parameter.
    void receivedMessageMessage(const zarno::protobuf::protocol::GameserverMessageMessage& MessageMessage);
    void receivedSnapBackMessage(const zarno::protobuf::protocol::GameserverMessageSnapBack& SnapBackMessage);
    void receivedWaitMessage(const zarno::protobuf::protocol::GameserverMessageWait& WaitMessage);
    void receivedUnjustifiedPointsMessage(
        const zarno::protobuf::protocol::GameserverMessageUnjustifiedPoints& UnjustifiedPointsMessage);
    void receivedPvpSituationsMessage(
        const zarno::protobuf::protocol::GameserverMessagePvpSituations& PvpSituationsMessage);
    void receivedBestiaryTrackerMessage(
        const zarno::protobuf::protocol::GameserverMessageBestiaryTracker& BestiaryTrackerMessage);
    // The queue keeps no history: once the receivers have returned, the record is gone as far as
    // this class is concerned. A receiver connected after the emission does not get it later, so
    // whoever needs base data beyond that moment must be connected in time and store a copy.
    void receivedPreyHuntingTaskBaseDataMessage(
        const zarno::protobuf::protocol::GameserverMessagePreyHuntingTaskBaseData& PreyHuntingTaskBaseDataMessage);
    void receivedPreyHuntingTaskDataMessage(
        const zarno::protobuf::protocol::GameserverMessagePreyHuntingTaskData& PreyHuntingTaskDataMessage);
    // Carries the server's Stop record, a different type from the client record that sendStop
    // accepts. Several names exist in both directions, and the prefix Gameserver or Gameclient in
    // the type tells them apart; a received record cannot simply be connected through to the send
    // slot of the same name.
    void receivedStopMessage(const zarno::protobuf::protocol::GameserverMessageStop& StopMessage);
    void receivedBossTrackingMessage(
        const zarno::protobuf::protocol::GameserverMessageBossTracking& BossTrackingMessage);
    void receivedTopFloorMessage(const zarno::protobuf::protocol::GameserverMessageTopFloor& TopFloorMessage);
    void receivedBottomFloorMessage(const zarno::protobuf::protocol::GameserverMessageBottomFloor& BottomFloorMessage);
    void receivedUpdateManagedContainersMessage(
        const zarno::protobuf::protocol::GameserverMessageUpdateManagedContainers& UpdateManagedContainersMessage);
    void receivedConfigureCreaturePodiumMessage(
        const zarno::protobuf::protocol::GameserverMessageConfigureCreaturePodium& ConfigureCreaturePodiumMessage);
    void receivedCyclopediaHouseActionResultMessage(
        const zarno::protobuf::protocol::GameserverMessageCyclopediaHouseActionResult&
            CyclopediaHouseActionResultMessage);
    void receivedGemAtelierGemRevealedMessage(
        const zarno::protobuf::protocol::GameserverMessageGemAtelierGemRevealed& GemAtelierGemRevealedMessage);
    // Static and current house data come in two emissions. A receiver that combines them has to
    // copy what it needs from the first, because the reference passed to it points into an
    // envelope that may be released before the second arrives. Keeping the reference or a pointer
    // to it would leave it dangling.
    void receivedCyclopediaStaticHouseDataMessage(
        const zarno::protobuf::protocol::GameserverMessageCyclopediaStaticHouseData& CyclopediaStaticHouseDataMessage);
    void receivedCyclopediaCurrentHouseDataMessage(
        const zarno::protobuf::protocol::GameserverMessageCyclopediaCurrentHouseData&
            CyclopediaCurrentHouseDataMessage);
    void receivedOutfitMessage(const zarno::protobuf::protocol::GameserverMessageOutfit& OutfitMessage);
    void receivedExivaSuppressedMessage(
        const zarno::protobuf::protocol::GameserverMessageExivaSuppressed& ExivaSuppressedMessage);
    void receivedUpdateExivaOptionsMessage(
        const zarno::protobuf::protocol::GameserverMessageUpdateExivaOptions& UpdateExivaOptionsMessage);
    void receivedTransactionDetailsMessage(
        const zarno::protobuf::protocol::GameserverMessageTransactionDetails& TransactionDetailsMessage);
    void receivedImpactTrackingMessage(
        const zarno::protobuf::protocol::GameserverMessageImpactTracking& ImpactTrackingMessage);
    void receivedMarketStatisticsMessage(
        const zarno::protobuf::protocol::GameserverMessageMarketStatistics& MarketStatisticsMessage);
    void receivedItemWastedMessage(const zarno::protobuf::protocol::GameserverMessageItemWasted& ItemWastedMessage);
    void receivedItemLootedMessage(const zarno::protobuf::protocol::GameserverMessageItemLooted& ItemLootedMessage);
    // The signal says Tracked while the record type says Track, so a search for the signal name
    // built from the payload name does not find it. Connections made by text need both spellings
    // exactly as they stand here.
    void receivedTrackedQuestflagsMessage(
        const zarno::protobuf::protocol::GameserverMessageTrackQuestflags& TrackedQuestflagsMessage);
    void receivedKillTrackingMessage(
        const zarno::protobuf::protocol::GameserverMessageKillTracking& KillTrackingMessage);
    void receivedBuddyDataMessage(const zarno::protobuf::protocol::GameserverMessageBuddyData& BuddyDataMessage);
    void receivedBuddyStatusChangeMessage(
        const zarno::protobuf::protocol::GameserverMessageBuddyStatusChange& BuddyStatusChangeMessage);
    void receivedBuddyGroupDataMessage(
        const zarno::protobuf::protocol::GameserverMessageBuddyGroupData& BuddyGroupDataMessage);
    // Raised for the MonsterCyclopedia payload alone. The signals below that begin with the same
    // words belong to payloads of their own and do not raise this one too, so a view that shows
    // the whole family needs one connection for each part.
    void receivedMonsterCyclopediaMessage(
        const zarno::protobuf::protocol::GameserverMessageMonsterCyclopedia& MonsterCyclopediaMessage);
    void receivedMonsterCyclopediaMonstersMessage(
        const zarno::protobuf::protocol::GameserverMessageMonsterCyclopediaMonsters& MonsterCyclopediaMonstersMessage);
    void receivedMonsterCyclopediaRaceMessage(
        const zarno::protobuf::protocol::GameserverMessageMonsterCyclopediaRace& MonsterCyclopediaRaceMessage);
    void receivedMonsterCyclopediaBonusEffectsMessage(
        const zarno::protobuf::protocol::GameserverMessageMonsterCyclopediaBonusEffects&
            MonsterCyclopediaBonusEffectsMessage);
    void receivedMonsterCyclopediaNewDetailsMessage(
        const zarno::protobuf::protocol::GameserverMessageMonsterCyclopediaNewDetails&
            MonsterCyclopediaNewDetailsMessage);
    void receivedCyclopediaCharacterInfoMessage(
        const zarno::protobuf::protocol::GameserverMessageCyclopediaCharacterInfo& CyclopediaCharacterInfoMessage);
    void receivedHirelingNameChangeMessage(
        const zarno::protobuf::protocol::GameserverMessageHirelingNameChange& HirelingNameChangeMessage);
    void receivedTutorialHintMessage(
        const zarno::protobuf::protocol::GameserverMessageTutorialHint& TutorialHintMessage);
    void receivedCyclopediaMapDataMessage(
        const zarno::protobuf::protocol::GameserverMessageCyclopediaMapData& CyclopediaMapDataMessage);
    void receivedDailyRewardCollectionStateMessage(
        const zarno::protobuf::protocol::GameserverMessageDailyRewardCollectionState&
            DailyRewardCollectionStateMessage);
    void receivedCreditBalanceMessage(
        const zarno::protobuf::protocol::GameserverMessageCreditBalance& CreditBalanceMessage);
    void receivedStoreErrorMessage(const zarno::protobuf::protocol::GameserverMessageStoreError& StoreErrorMessage);
    void receivedRequestPurchaseDataMessage(
        const zarno::protobuf::protocol::GameserverMessageRequestPurchaseData& RequestPurchaseDataMessage);
    void receivedOpenRewardWallMessage(
        const zarno::protobuf::protocol::GameserverMessageOpenRewardWall& OpenRewardWallMessage);
    void receivedCloseRewardWallMessage(
        const zarno::protobuf::protocol::GameserverMessageCloseRewardWall& CloseRewardWallMessage);
    void receivedDailyRewardBasicMessage(
        const zarno::protobuf::protocol::GameserverMessageDailyRewardBasic& DailyRewardBasicMessage);
    void receivedDailyRewardHistoryMessage(
        const zarno::protobuf::protocol::GameserverMessageDailyRewardHistory& DailyRewardHistoryMessage);
    void receivedBosstiaryHighlightMessage(
        const zarno::protobuf::protocol::GameserverMessageBosstiaryHighlight& BosstiaryHighlightMessage);
    void receivedPreyTimeLeftMessage(
        const zarno::protobuf::protocol::GameserverMessagePreyTimeLeft& PreyTimeLeftMessage);
    void receivedPreyDataMessage(const zarno::protobuf::protocol::GameserverMessagePreyData& PreyDataMessage);
    void receivedPreyPricesMessage(const zarno::protobuf::protocol::GameserverMessagePreyPrices& PreyPricesMessage);
    void receivedOfferDescriptionMessage(
        const zarno::protobuf::protocol::GameserverMessageOfferDescription& OfferDescriptionMessage);
    void receivedImbuingDialogRefreshMessage(
        const zarno::protobuf::protocol::GameserverMessageImbuingDialogRefresh& ImbuingDialogRefreshMessage);
    void receivedCloseImbuingDialogMessage(
        const zarno::protobuf::protocol::GameserverMessageCloseImbuingDialog& CloseImbuingDialogMessage);
    void receivedShowMessageDialogMessage(
        const zarno::protobuf::protocol::GameserverMessageShowMessageDialog& ShowMessageDialogMessage);
    void receivedResourceBalanceMessage(
        const zarno::protobuf::protocol::GameserverMessageResourceBalance& ResourceBalanceMessage);
    void receivedZarnoTimeMessage(const zarno::protobuf::protocol::GameserverMessageZarnoTime& ZarnoTimeMessage);
    void receivedQuestLogMessage(const zarno::protobuf::protocol::GameserverMessageQuestLog& QuestLogMessage);
    void receivedQuestLineMessage(const zarno::protobuf::protocol::GameserverMessageQuestLine& QuestLineMessage);
    void receivedUpdatingShopBalanceMessage(
        const zarno::protobuf::protocol::GameserverMessageUpdatingShopBalance& UpdatingShopBalanceMessage);
    void receivedChannelEventMessage(
        const zarno::protobuf::protocol::GameserverMessageChannelEvent& ChannelEventMessage);
    void receivedObjectInfoMessage(const zarno::protobuf::protocol::GameserverMessageObjectInfo& ObjectInfoMessage);
    void receivedPlayerInventoryMessage(
        const zarno::protobuf::protocol::GameserverMessagePlayerInventory& PlayerInventoryMessage);
    void receivedMarketEnterMessage(const zarno::protobuf::protocol::GameserverMessageMarketEnter& MarketEnterMessage);
    void receivedMarketLeaveMessage(const zarno::protobuf::protocol::GameserverMessageMarketLeave& MarketLeaveMessage);
    void receivedMarketDetailMessage(
        const zarno::protobuf::protocol::GameserverMessageMarketDetail& MarketDetailMessage);
    // A direct receiver reads the record in place, without a copy. For a queued connection Qt
    // copies the whole record, once for each such connection, before the signal returns. With long
    // lists inside a record that cost falls on the emitting call, which is a reason to prefer
    // direct connections where the thread allows them.
    void receivedMarketBrowseMessage(
        const zarno::protobuf::protocol::GameserverMessageMarketBrowse& MarketBrowseMessage);
    void receivedShowModalDialogMessage(
        const zarno::protobuf::protocol::GameserverMessageShowModalDialog& ShowModalDialogMessage);
    void receivedStoreCategoriesMessage(
        const zarno::protobuf::protocol::GameserverMessageStoreCategories& StoreCategoriesMessage);
    void receivedStoreOffersMessage(const zarno::protobuf::protocol::GameserverMessageStoreOffers& StoreOffersMessage);
    void receivedTransactionHistoryMessage(
        const zarno::protobuf::protocol::GameserverMessageTransactionHistory& TransactionHistoryMessage);
    // A typed signal with no receiver connected is emitted without effect, and the envelope is
    // then let go like any other. A payload nobody listens to therefore gives no sign here; only a
    // receiver of receivedMessage would notice it.
    void receivedStoreSuccessMessage(
        const zarno::protobuf::protocol::GameserverMessageStoreSuccess& StoreSuccessMessage);

public Q_SLOTS:
    // One slot per client message: wraps its own copy of the record in a new envelope of the message's type.
    void sendLogin(zarno::protobuf::protocol::GameclientMessageLogin LoginMessage);
    // The record is taken by value, so the caller's object stays untouched and later changes to it
    // do not reach the queued message. The declaration compiles with an incomplete record type,
    // but a call does not: callers and the generated meta-object code, which copies the argument
    // into the parameter, need the full definition.
    void sendSecondaryLogin(zarno::protobuf::protocol::GameclientMessageSecondaryLogin SecondaryLoginMessage);
    void sendEnterWorld(zarno::protobuf::protocol::GameclientMessageEnterWorld EnterWorldMessage);
    // Returning from this slot does not mean that the message has left. With a client lag it is
    // still in the deque and waits for the timer, which fires only while the event loop of this
    // thread runs. Code that shuts down right after the call has to wait for
    // clientMessageReadyToProcess if the message matters.
    void sendQuitGame(zarno::protobuf::protocol::GameclientMessageQuitGame QuitGameMessage);
    // One of three neighbouring slots with similar names: ConnectionPingBack, Ping and PingBack
    // are separate records with separate message types. Choosing the wrong slot is caught by the
    // compiler only through the record type passed to it.
    void sendConnectionPingBack(
        zarno::protobuf::protocol::GameclientMessageConnectionPingBack ConnectionPingBackMessage);
    void sendPing(zarno::protobuf::protocol::GameclientMessagePing PingMessage);
    void sendPingBack(zarno::protobuf::protocol::GameclientMessagePingBack PingBackMessage);
    void sendStashAction(zarno::protobuf::protocol::GameclientMessageStashAction StashActionMessage);
    void sendDepotSearchRetrieve(
        zarno::protobuf::protocol::GameclientMessageDepotSearchRetrieve DepotSearchRetrieveMessage);
    void sendTrackBestiaryRace(zarno::protobuf::protocol::GameclientMessageTrackBestiaryRace TrackBestiaryRaceMessage);
    void sendPartyHuntAnalyser(zarno::protobuf::protocol::GameclientMessagePartyHuntAnalyser PartyHuntAnalyserMessage);
    void sendTeamFinderAssembleTeam(
        zarno::protobuf::protocol::GameclientMessageTeamFinderAssembleTeam TeamFinderAssembleTeamMessage);
    void sendTeamFinderJoinTeam(
        zarno::protobuf::protocol::GameclientMessageTeamFinderJoinTeam TeamFinderJoinTeamMessage);
    void sendTrackImbuementsMessage(zarno::protobuf::protocol::GameclientMessageTrackImbuements TrackImbuementsMessage);
    void sendRequestSkillWheel(zarno::protobuf::protocol::GameclientMessageRequestSkillWheel RequestSkillWheelMessage);
    void sendApplySkillWheel(zarno::protobuf::protocol::GameclientMessageApplySkillWheel ApplySkillWheelMessage);
    void sendGoPath(zarno::protobuf::protocol::GameclientMessageGoPath GoPathMessage);
    // The direction of a step is part of the message type, not an argument: each of the eight
    // directions has a slot and a record of its own, as do the four rotations below. Code that
    // holds a direction as a value must map it to a slot, and a mapping table has to cover all
    // eight.
    void sendGoNorth(zarno::protobuf::protocol::GameclientMessageGoNorth GoNorthMessage);
    void sendGoEast(zarno::protobuf::protocol::GameclientMessageGoEast GoEastMessage);
    void sendGoSouth(zarno::protobuf::protocol::GameclientMessageGoSouth GoSouthMessage);
    void sendGoWest(zarno::protobuf::protocol::GameclientMessageGoWest GoWestMessage);
    // Stop takes its place behind the messages already waiting and removes none of them. Example
    // with a lag: GoNorth, GoNorth, Stop enqueued within one lag period are released together, but
    // still as three messages in that order.
    void sendStop(zarno::protobuf::protocol::GameclientMessageStop StopMessage);
    void sendGoNorthEast(zarno::protobuf::protocol::GameclientMessageGoNorthEast GoNorthEastMessage);
    void sendGoSouthEast(zarno::protobuf::protocol::GameclientMessageGoSouthEast GoSouthEastMessage);
    void sendGoSouthWest(zarno::protobuf::protocol::GameclientMessageGoSouthWest GoSouthWestMessage);
    void sendGoNorthWest(zarno::protobuf::protocol::GameclientMessageGoNorthWest GoNorthWestMessage);
    void sendRotateNorth(zarno::protobuf::protocol::GameclientMessageRotateNorth RotateNorthMessage);
    void sendRotateEast(zarno::protobuf::protocol::GameclientMessageRotateEast RotateEastMessage);
    void sendRotateSouth(zarno::protobuf::protocol::GameclientMessageRotateSouth RotateSouthMessage);
    void sendRotateWest(zarno::protobuf::protocol::GameclientMessageRotateWest RotateWestMessage);
    void sendTeleport(zarno::protobuf::protocol::GameclientMessageTeleport TeleportMessage);
    // The record is called CharacterTradeConfigurationAction, while the slot and its parameter
    // leave out Action. The shorter name belongs to the server payload of
    // receivedCharacterTradeConfigurationMessage, which is a different type.
    void sendCharacterTradeConfiguration(zarno::protobuf::protocol::GameclientMessageCharacterTradeConfigurationAction
            CharacterTradeConfigurationMessage);
    void sendEquipObject(zarno::protobuf::protocol::GameclientMessageEquipObject EquipObjectMessage);
    void sendMoveObject(zarno::protobuf::protocol::GameclientMessageMoveObject MoveObjectMessage);
    void sendLookNPCTrade(zarno::protobuf::protocol::GameclientMessageLookNPCTrade LookNPCTradeMessage);
    void sendBuyObject(zarno::protobuf::protocol::GameclientMessageBuyObject BuyObjectMessage);
    void sendSellObject(zarno::protobuf::protocol::GameclientMessageSellObject SellObjectMessage);
    void sendCloseNPCTrade(zarno::protobuf::protocol::GameclientMessageCloseNPCTrade CloseNPCTradeMessage);
    void sendTradeObject(zarno::protobuf::protocol::GameclientMessageTradeObject TradeObjectMessage);
    void sendLookTrade(zarno::protobuf::protocol::GameclientMessageLookTrade LookTradeMessage);
    void sendAcceptTrade(zarno::protobuf::protocol::GameclientMessageAcceptTrade AcceptTradeMessage);
    void sendRejectTrade(zarno::protobuf::protocol::GameclientMessageRejectTrade RejectTradeMessage);
    void sendFriendSystemAction(
        zarno::protobuf::protocol::GameclientMessageFriendSystemAction FriendSystemActionMessage);
    // Calls are not merged: each call makes a new envelope, so two identical records give two
    // messages. A caller that may be triggered twice by one user action, for example through two
    // connections to the same slot, has to prevent the duplicate itself.
    void sendUseObject(zarno::protobuf::protocol::GameclientMessageUseObject UseObjectMessage);
    void sendUseTwoObjects(zarno::protobuf::protocol::GameclientMessageUseTwoObjects UseTwoObjectsMessage);
    void sendUseOnCreature(zarno::protobuf::protocol::GameclientMessageUseOnCreature UseOnCreatureMessage);
    void sendTurnObject(zarno::protobuf::protocol::GameclientMessageTurnObject TurnObjectMessage);
    void sendConfigureShowOffSocket(
        zarno::protobuf::protocol::GameclientMessageConfigureShowOffSocket ConfigureShowOffSocketMessage);
    // Sending is not echoed inwards. This call leads to sendMessage and
    // clientMessageReadyToProcess, but not to receivedCloseContainerMessage, which is raised only
    // for an envelope that comes in through enqueueGameserverMessage. State that follows the
    // received signal therefore changes only after the server's message.
    void sendCloseContainer(zarno::protobuf::protocol::GameclientMessageCloseContainer CloseContainerMessage);
    void sendUpContainer(zarno::protobuf::protocol::GameclientMessageUpContainer UpContainerMessage);
    void sendEditText(zarno::protobuf::protocol::GameclientMessageEditText EditTextMessage);
    void sendEditList(zarno::protobuf::protocol::GameclientMessageEditList EditListMessage);
    void sendToggleWrapState(zarno::protobuf::protocol::GameclientMessageToggleWrapState ToggleWrapStateMessage);
    void sendLook(zarno::protobuf::protocol::GameclientMessageLook LookMessage);
    void sendLookAtCreature(zarno::protobuf::protocol::GameclientMessageLookAtCreature LookAtCreatureMessage);
    void sendJoinAggression(zarno::protobuf::protocol::GameclientMessageJoinAggression JoinAggressionMessage);
    void sendQuickLoot(zarno::protobuf::protocol::GameclientMessageQuickLoot QuickLootMessage);
    void sendManagedContainer(zarno::protobuf::protocol::GameclientMessageManagedContainer ManagedContainerMessage);
    void sendQuickLootBlackWhitelist(
        zarno::protobuf::protocol::GameclientMessageQuickLootBlackWhitelist QuickLootBlackWhitelistMessage);
    void sendOpenDepotSearch(zarno::protobuf::protocol::GameclientMessageOpenDepotSearch OpenDepotSearchMessage);
    void sendCloseDepotSearch(zarno::protobuf::protocol::GameclientMessageCloseDepotSearch CloseDepotSearchMessage);
    void sendDepotSearchType(zarno::protobuf::protocol::GameclientMessageDepotSearchType DepotSearchTypeMessage);
    void sendOpenParentContainer(
        zarno::protobuf::protocol::GameclientMessageOpenParentContainer OpenParentContainerMessage);
    void sendTalkMessage(zarno::protobuf::protocol::GameclientMessageTalk TalkMessage);
    // The slot is spelled ChanneList and takes the GetChannels record. Connections by text and
    // invokeMethod find a slot by its exact spelling, so a renamed slot would still compile
    // against such callers and fail only when they run; search for the name as text before
    // changing it.
    void sendGetChanneList(zarno::protobuf::protocol::GameclientMessageGetChannels GetChanneListMessage);
    void sendJoinChannel(zarno::protobuf::protocol::GameclientMessageJoinChannel JoinChannelMessage);
    void sendLeaveChannel(zarno::protobuf::protocol::GameclientMessageLeaveChannel LeaveChannelMessage);
    void sendPrivateChannel(zarno::protobuf::protocol::GameclientMessagePrivateChannel PrivateChannelMessage);
    // Message belongs to the payload name here, as in sendEditGuildMessage below. In
    // sendTalkMessage, sendTrackImbuementsMessage and sendHighscoresMessage it is a suffix of the
    // slot, and the records are called Talk, TrackImbuements and Highscores.
    void sendGuildMessage(zarno::protobuf::protocol::GameclientMessageGuildMessage GuildMessage);
    void sendEditGuildMessage(zarno::protobuf::protocol::GameclientMessageEditGuildMessage EditGuildMessage);
    void sendGetTextForReport(zarno::protobuf::protocol::GameclientMessageGetTextForReport GetTextForReportMessage);
    void sendCloseNPCChannel(zarno::protobuf::protocol::GameclientMessageCloseNPCChannel CloseNPCChannelMessage);
    void sendSetCreaturePodiumConfiguration(zarno::protobuf::protocol::GameclientMessageSetCreaturePodiumConfiguration
            SetCreaturePodiumConfigurationMessage);
    void sendSetTactics(zarno::protobuf::protocol::GameclientMessageSetTactics SetTacticsMessage);
    void sendAttack(zarno::protobuf::protocol::GameclientMessageAttack AttackMessage);
    void sendFollow(zarno::protobuf::protocol::GameclientMessageFollow FollowMessage);
    void sendInviteToParty(zarno::protobuf::protocol::GameclientMessageInviteToParty InviteToPartyMessage);
    void sendJoinParty(zarno::protobuf::protocol::GameclientMessageJoinParty JoinPartyMessage);
    void sendRevokeInvitation(zarno::protobuf::protocol::GameclientMessageRevokeInvitation RevokeInvitationMessage);
    void sendPassLeadership(zarno::protobuf::protocol::GameclientMessagePassLeadership PassLeadershipMessage);
    void sendLeaveParty(zarno::protobuf::protocol::GameclientMessageLeaveParty LeavePartyMessage);
    void sendShareExperience(zarno::protobuf::protocol::GameclientMessageShareExperience ShareExperienceMessage);
    void sendOpenChannel(zarno::protobuf::protocol::GameclientMessageOpenChannel OpenChannelMessage);
    void sendInviteToChannel(zarno::protobuf::protocol::GameclientMessageInviteToChannel InviteToChannelMessage);
    void sendExcludeFromChannel(
        zarno::protobuf::protocol::GameclientMessageExcludeFromChannel ExcludeFromChannelMessage);
    void sendCyclopediaHouseAction(
        zarno::protobuf::protocol::GameclientMessageCyclopediaHouseAction CyclopediaHouseActionMessage);
    void sendOpenBosstiary(zarno::protobuf::protocol::GameclientMessageOpenBosstiary OpenBosstiaryMessage);
    void sendOpenBossSlots(zarno::protobuf::protocol::GameclientMessageOpenBossSlots OpenBossSlotsMessage);
    void sendEditBossSlot(zarno::protobuf::protocol::GameclientMessageEditBossSlot EditBossSlotMessage);
    void sendHighscoresMessage(zarno::protobuf::protocol::GameclientMessageHighscores HighscoresMessage);
    void sendPreyHuntingTaskAction(
        zarno::protobuf::protocol::GameclientMessagePreyHuntingTaskAction PreyHuntingTaskActionMessage);
    // Cancel is an ordinary message to the server and does nothing to the queue itself. Client
    // messages enqueued before it are still released ahead of it, even when they are only waiting
    // for the simulated lag.
    void sendCancel(zarno::protobuf::protocol::GameclientMessageCancel CancelMessage);
    void sendExaltationAction(zarno::protobuf::protocol::GameclientMessageExaltationAction ExaltationActionMessage);
    void sendOpenExaltationHistory(
        zarno::protobuf::protocol::GameclientMessageOpenExaltationHistory OpenExaltationHistoryMessage);
    // The slot says Open but sends the GetTransactionDetails record. For the transaction history
    // further down, Open and Get are two different records with two slots, so the words cannot be
    // treated as interchangeable.
    void sendOpenTransactionDetails(
        zarno::protobuf::protocol::GameclientMessageGetTransactionDetails OpenTransactionDetailsMessage);
    // Sends the UpdateExivaOptions record although the slot says Set. The server payload behind
    // receivedUpdateExivaOptionsMessage uses the same word, Update, but is a separate type.
    void sendSetExivaOptions(zarno::protobuf::protocol::GameclientMessageUpdateExivaOptions SetExivaOptionsMessage);
    void sendBrowseField(zarno::protobuf::protocol::GameclientMessageBrowseField BrowseFieldMessage);
    void sendSeekInContainer(zarno::protobuf::protocol::GameclientMessageSeekInContainer SeekInContainerMessage);
    void sendInspectObject(zarno::protobuf::protocol::GameclientMessageInspectObject InspectObjectMessage);
    void sendInspectPlayer(zarno::protobuf::protocol::GameclientMessageInspectPlayer InspectPlayerMessage);
    void sendBlessingsDialog(zarno::protobuf::protocol::GameclientMessageBlessingsDialog BlessingsDialogMessage);
    void sendTrackQuestflags(zarno::protobuf::protocol::GameclientMessageTrackQuestflags TrackQuestflagsMessage);
    void sendMarketStatistics(zarno::protobuf::protocol::GameclientMessageMarketStatistics MarketStatisticsMessage);
    // The slots return nothing, so a request gives its caller no handle to match with an answer.
    // Whatever the server replies arrives later through the received signals, for all receivers
    // alike, and a caller that needs to know whether it asked has to remember that itself.
    void sendGetOutfit(zarno::protobuf::protocol::GameclientMessageGetOutfit GetOutfitMessage);
    void sendSetOutfit(zarno::protobuf::protocol::GameclientMessageSetOutfit SetOutfitMessage);
    void sendMount(zarno::protobuf::protocol::GameclientMessageMount MountMessage);
    void sendApplyImbuement(zarno::protobuf::protocol::GameclientMessageApplyImbuement ApplyImbuementMessage);
    void sendApplyClearingCharm(
        zarno::protobuf::protocol::GameclientMessageApplyClearingCharm ApplyClearingCharmMessage);
    void sendCloseImbuingDialog(
        zarno::protobuf::protocol::GameclientMessageCloseImbuingDialog CloseImbuingDialogMessage);
    void sendOpenRewardWall(zarno::protobuf::protocol::GameclientMessageOpenRewardWall OpenRewardWallMessage);
    void sendDailyRewardHistory(
        zarno::protobuf::protocol::GameclientMessageDailyRewardHistory DailyRewardHistoryMessage);
    void sendCollectDailyReward(
        zarno::protobuf::protocol::GameclientMessageCollectDailyReward CollectDailyRewardMessage);
    void sendCyclopediaMapAction(
        zarno::protobuf::protocol::GameclientMessageCyclopediaMapAction CyclopediaMapActionMessage);
    void sendAddBuddy(zarno::protobuf::protocol::GameclientMessageAddBuddy AddBuddyMessage);
    void sendRemoveBuddy(zarno::protobuf::protocol::GameclientMessageRemoveBuddy RemoveBuddyMessage);
    void sendEditBuddy(zarno::protobuf::protocol::GameclientMessageEditBuddy EditBuddyMessage);
    void sendBuddyGroup(zarno::protobuf::protocol::GameclientMessageBuddyGroup BuddyGroupMessage);
    void sendMarkGameNewsAsRead(
        zarno::protobuf::protocol::GameclientMessageMarkGameNewsAsRead MarkGameNewsAsReadMessage);
    void sendOpenMonsterCyclopedia(
        zarno::protobuf::protocol::GameclientMessageOpenMonsterCyclopedia OpenMonsterCyclopediaMessage);
    void sendOpenMonsterCyclopediaMonsters(
        zarno::protobuf::protocol::GameclientMessageOpenMonsterCyclopediaMonsters OpenMonsterCyclopediaMonstersMessage);
    void sendOpenMonsterCyclopediaRace(
        zarno::protobuf::protocol::GameclientMessageOpenMonsterCyclopediaRace OpenMonsterCyclopediaRaceMessage);
    void sendMonsterBonusEffectAction(
        zarno::protobuf::protocol::GameclientMessageMonsterBonusEffectAction MonsterBonusEffectActionMessage);
    void sendOpenCyclopediaCharacterInfo(
        zarno::protobuf::protocol::GameclientMessageOpenCyclopediaCharacterInfo OpenCyclopediaCharacterInfoMessage);
    void sendBugReport(zarno::protobuf::protocol::GameclientMessageBugReport BugReportMessage);
    void sendGemAtelier(zarno::protobuf::protocol::GameclientMessageGemAtelier GemAtelierMessage);
    void sendGetOfferDescription(
        zarno::protobuf::protocol::GameclientMessageGetOfferDescription GetOfferDescriptionMessage);
    void sendStoreEvent(zarno::protobuf::protocol::GameclientMessageStoreEvent StoreEventMessage);
    void sendPreyAction(zarno::protobuf::protocol::GameclientMessagePreyAction PreyActionMessage);
    void sendSetHirelingName(zarno::protobuf::protocol::GameclientMessageSetHirelingName SetHirelingNameMessage);
    void sendRequestResourceBalance(
        zarno::protobuf::protocol::GameclientMessageRequestResourceBalance RequestResourceBalanceMessage);
    void sendGreet(zarno::protobuf::protocol::GameclientMessageGreet GreetMessage);
    void sendTransferCurrency(zarno::protobuf::protocol::GameclientMessageTransferCurrency TransferCurrencyMessage);
    void sendGetQuestLog(zarno::protobuf::protocol::GameclientMessageGetQuestLog GetQuestLogMessage);
    void sendGetQuestLine(zarno::protobuf::protocol::GameclientMessageGetQuestLine GetQuestLineMessage);
    void sendRuleViolationReport(
        zarno::protobuf::protocol::GameclientMessageRuleViolationReport RuleViolationReportMessage);
    void sendGetObjectInfo(zarno::protobuf::protocol::GameclientMessageGetObjectInfo GetObjectInfoMessage);
    void sendMarketLeave(zarno::protobuf::protocol::GameclientMessageMarketLeave MarketLeaveMessage);
    void sendMarketBrowse(zarno::protobuf::protocol::GameclientMessageMarketBrowse MarketBrowseMessage);
    void sendMarketCreate(zarno::protobuf::protocol::GameclientMessageMarketCreate MarketCreateMessage);
    void sendMarketCancel(zarno::protobuf::protocol::GameclientMessageMarketCancel MarketCancelMessage);
    void sendMarketAccept(zarno::protobuf::protocol::GameclientMessageMarketAccept MarketAcceptMessage);
    void sendAnswerModalDialog(zarno::protobuf::protocol::GameclientMessageAnswerModalDialog AnswerModalDialogMessage);
    void sendRequestStoreCategories(
        zarno::protobuf::protocol::GameclientMessageRequestStoreCategories RequestStoreCategoriesMessage);
    void sendRequestStoreOffers(
        zarno::protobuf::protocol::GameclientMessageRequestStoreOffers RequestStoreOffersMessage);
    // A normal return only says that the call is over. A refusal by the queue ends as a logged
    // warning, and a refusal by the server can only come back as a message, so the caller must not
    // treat the return as a completed purchase.
    void sendBuyStoreOffer(zarno::protobuf::protocol::GameclientMessageBuyStoreOffer BuyStoreOfferMessage);
    void sendOpenTransactionHistory(
        zarno::protobuf::protocol::GameclientMessageOpenTransactionHistory OpenTransactionHistoryMessage);
    void sendGetTransactionHistory(
        zarno::protobuf::protocol::GameclientMessageGetTransactionHistory GetTransactionHistoryMessage);
    // A new client message needs a slot in this list, a registered meta type for its record if it
    // is to travel through a queued connection, and a call of wrapAndEnqueue with the matching
    // enumerator. Without the registration, direct calls work and a queued one is dropped by Qt
    // with a warning at run time.
    void sendGatherAll(zarno::protobuf::protocol::GameclientMessageGatherAll GatherAllMessage);

protected:
    // A queued call (a queued signal or invokeMethod) arrives here from the event loop: a receiver's exception
    // ends with a warning instead of crossing the loop.
    bool event(QEvent* pEvent) override;

private Q_SLOTS:
    // Drains the server direction: receivedMessage for an envelope, then emitTypedSignal for the
    // same one. It can be entered while a drain is already on the stack, not only because a
    // receiver enqueues but also because a receiver may run a nested event loop, such as a modal
    // dialog, in which a timer fires. The busy flag is what makes such an inner entry leave the
    // messages to the outer drain.
    void fireEmitSignalForNewProtocolMessage();
    // Drains the client direction, with clientMessageReadyToProcess as its only signal. The
    // sendMessage announcement belongs to the enqueueing step; repeating it here would make
    // observers count a message twice.
    void fireEmitSignalForNewClientProtocolMessage();
    // Receives the envelope and its message type as two arguments that must describe the same
    // payload. The compiler cannot check the pair, because the payload is hidden inside the
    // general envelope type. As a slot it can also be called through the meta-object system, where
    // the parameter types are again matched by their full names.
    void prepareAndEnqueueGameclientMessage(
        std::shared_ptr<zarno::protobuf::protocol::GameclientMessage> pGameclientMessage,
        zarno::protobuf::protocol::EGameclientMessageType GameclientMessageType);

private:
    // Takes a plain reference and so does not keep the envelope alive. The caller has to hold its
    // own shared_ptr until this returns: a receiver may drop other shares or enqueue further
    // messages in the meantime, and the typed signals pass on references to records inside this
    // envelope.
    void emitTypedSignal(const zarno::protobuf::protocol::GameserverMessage& Envelope);
    // The end of the path for send slots, where the caller may be Qt's signal dispatch and not
    // code that could catch something. It has no result, so the warning is the only trace of a
    // refused message; code that must react to a refusal calls enqueueGameclientMessage instead.
    void enqueueAndReportFailure(std::shared_ptr<zarno::protobuf::protocol::GameclientMessage> pGameclientMessage);
    // The message type is a template argument, so it is fixed at compile time for each slot, while
    // the record type is deduced. This declaration does not tie the two together, so a copied slot
    // needs both changed. TRecord&& is a forwarding reference: a moved record deduces the plain
    // type, but a named variable deduces a reference type, which must be stripped before it is
    // used as a record type. Calls need the template's definition in view.
    template <zarno::protobuf::protocol::EGameclientMessageType Type, typename TRecord>
    void wrapAndEnqueue(TRecord&& Record);

    // Oldest envelope at the front, new ones at the back. Receivers may enqueue during an
    // emission, and push_back on a deque invalidates iterators though not references to elements,
    // so a drain must not hold an iterator or a range-based loop across a signal. The shared_ptr
    // entries keep waiting envelopes alive after the enqueueing code has let go of them.
    std::deque<std::shared_ptr<zarno::protobuf::protocol::GameserverMessage>> m_GameserverMessages;
    // Kept apart from the server deque, so there is no order between the directions. A client
    // message can be released before a server message that was enqueued earlier, for instance when
    // the server direction is held by a lag.
    std::deque<std::shared_ptr<zarno::protobuf::protocol::GameclientMessage>> m_GameclientMessages;
    // One timer serves the whole direction, not one per message. Example with a lag of 100 ms: A
    // arrives at 0 and B at 60; the release at about 100 emits A and then B, so B has waited only
    // 40 ms. Restarting the timer for each arrival would break the upper limit, as a steady stream
    // could postpone A without end.
    QTimer m_GameserverMessageTimer;
    // Separate from the server timer so that a waiting batch in one direction neither delays nor
    // releases the other. A QTimer may be started and stopped only from its own thread, one more
    // reason why calls from other threads have to come in queued.
    QTimer m_GameclientMessageTimer;
    // Marks a drain of server messages in progress. It has to be cleared on every way out of the
    // drain, including an exception from a receiver: if it stayed set, later drains would take
    // themselves for nested ones, emit nothing, and the deque would only grow.
    std::unique_ptr<::shared::TBusyFlag> m_pGameserverMessageBusyFlag;
    // The client direction needs a flag of its own. With a shared one, a client message sent from
    // a receiver of a server signal would count as nested and wait until the server drain had
    // ended, instead of going out within the send call.
    std::unique_ptr<::shared::TBusyFlag> m_pGameclientMessageBusyFlag;
};

} // namespace zarno::protocol
