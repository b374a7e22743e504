/*
 * Lays out the translation in layers: public entry points that each consume one message, a
 * dispatch by type, a reader per message record, and readers for value groups that several
 * messages share. The message readers are protected and virtual, so a derived class can replace
 * the reading of one record, while the dispatch below translate is private and not virtual. The
 * readers draw on one device reader, which makes their call order the byte order of the wire. The
 * map centre and the envelope pool carry over from one message to the next.
 */
#pragma once

#include "protobuf/ProtocolForward.h"
#include "protocol/TAppearanceTypeSets.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QString>

#include <memory>
#include <vector>
#include <string>

namespace zarno::shared {
// A forward declaration is enough, because this header holds the class only through a shared
// pointer. A source file that calls the reader has to include its header.
class TIODeviceReader;
}
namespace zarno::worldmap {
// Named here only as a reference parameter of readMapArea, so its definition is not needed.
class TWorldMapCuboid;
}

namespace zarno::protocol {

// Held through a shared pointer as well, so users of this header do not depend on the protocol
// reader's own header.
class TProtocolReader;

// Reads one server message (a type byte, then little-endian fields) into an envelope that carries the type and
// exactly one extension with the message's record. Type bytes that name no message become the unknown-message
// envelope (type 0); whether that is refused is up to the message processor.
class TProtobufServerMessageTranslator
{
public:
    // Throws std::invalid_argument when the protocol reader is null. The type sets go into a
    // constant member and cannot be exchanged later: other sets need another translator.
    TProtobufServerMessageTranslator(
        const TAppearanceTypeSets& AppearanceTypeSets, std::shared_ptr<TProtocolReader> pProtocolReader);
    // A copy would share the device reader, so two translators would take bytes from one stream
    // while each kept its own map centre. It would also hold the same pooled envelopes, whose use
    // count could then not fall to 1 while both lived.
    TProtobufServerMessageTranslator(const TProtobufServerMessageTranslator&) = delete;
    TProtobufServerMessageTranslator& operator=(const TProtobufServerMessageTranslator&) = delete;
    // Virtual, so that a derived translator can be destroyed through a pointer to this class.
    virtual ~TProtobufServerMessageTranslator();

    // Consumes one message from the device reader's current position and does not return null.
    // After an unknown type byte the position stands right behind that byte, so the bytes that
    // follow cannot be taken for the start of a next message. The result may come from the pool: a
    // receiver that needs it for longer keeps the shared pointer, not a plain reference to the
    // envelope.
    virtual std::shared_ptr<zarno::protobuf::protocol::GameserverMessage> translate();
    // Count bytes holding a serialized envelope, as recordings store them.
    virtual std::shared_ptr<zarno::protobuf::protocol::GameserverMessage> translateSerialized(quint32 Count);
    // A client message in wire form, as recordings replay the player's own messages.
    virtual std::shared_ptr<zarno::protobuf::protocol::GameclientMessage> translateClientMessage();
    // The client counterpart of translateSerialized. Its envelope is new and not pooled, so it
    // does not matter to later calls how long the receiver keeps it.
    virtual std::shared_ptr<zarno::protobuf::protocol::GameclientMessage> translateSerializedClientMessage(
        quint32 Count);
    // Starts at x = 10, y = 8, z = 7. The value lags behind the stream by whatever has not been
    // translated yet.
    virtual zarno::worldmap::TWorldMapCoordinate currentCentre() const;

    // Whether a server type byte names a message; every other byte takes the unknown-message path.
    static bool isKnownServerMessageType(quint8 Type);

protected:
    // Like the message readers below it, it returns nothing and so cannot refuse a message; a
    // value outside its enumeration is kept for the receiver to judge. An override has to consume
    // exactly the same bytes, because translate neither checks nor corrects the position
    // afterwards.
    virtual void readSessionDumpStart(zarno::protobuf::protocol::GameserverMessageSessionDumpStart& Message);
    // Contains one string in the middle, so the places of the packet size and the world type
    // depend on how long the image address is.
    virtual void readLoginSuccess(zarno::protobuf::protocol::GameserverMessageLoginSuccess& Message);
    // The payload is a single byte. An override that falls back to the default reason would turn
    // an undeclared one into a confirmed quit.
    virtual void readSessionEndInformation(zarno::protobuf::protocol::GameserverMessageSessionEndInformation& Message);
    // A uint32 followed by a uint8, five bytes in all.
    virtual void readLoginChallenge(zarno::protobuf::protocol::GameserverMessageLoginChallenge& Message);
    // The payload is one string, so its own length prefix is the only mark of where the message
    // ends.
    virtual void readLoginError(zarno::protobuf::protocol::GameserverMessageLoginError& Message);
    // Read the same way as a login error, but into a record of its own, so a receiver can tell
    // advice from refusal by the extension.
    virtual void readLoginAdvice(zarno::protobuf::protocol::GameserverMessageLoginAdvice& Message);
    // The text comes first, so the byte with the seconds can be found only once the string has
    // been consumed in full.
    virtual void readLoginWait(zarno::protobuf::protocol::GameserverMessageLoginWait& Message);
    // Reads one string, converted to UTF-8 like the others: a character from 0x80 on takes two
    // bytes in the record, so the stored text can be longer than it was on the wire.
    virtual void readReadyForSecondaryConnection(
        zarno::protobuf::protocol::GameserverMessageReadyForSecondaryConnection& Message);
    // Two flags, the sale flag before the new one.
    virtual void readStoreButtonIndicators(zarno::protobuf::protocol::GameserverMessageStoreButtonIndicators& Message);
    // Two flags, the stash before the second container; as neither is checked against the other,
    // any combination can arrive.
    virtual void readSpecialContainersAvailable(
        zarno::protobuf::protocol::GameserverMessageSpecialContainersAvailable& Message);
    // One byte that is checked against an enumeration and not read as a boolean, so a value other
    // than the declared ones stays visible to the receiver.
    virtual void readBugReportsAllowed(zarno::protobuf::protocol::GameserverMessageBugReportsAllowed& Message);
    // The length varies: a death type of 0 adds the fair-fight factor between the type and the
    // closing flag. For the other types the factor is left unset.
    virtual void readDead(zarno::protobuf::protocol::GameserverMessageDead& Message);
    // A uint8 kind, then a string.
    virtual void readByteAndText(zarno::protobuf::protocol::GameserverMessageStoreError& Message);
    // The record type alone selects the overload, so in readPayload the payload named in
    // addPayload also decides which enumeration the byte is checked against.
    virtual void readByteAndText(zarno::protobuf::protocol::GameserverMessageStoreSuccess& Message);
    virtual void readByteAndText(zarno::protobuf::protocol::GameserverMessageShowMessageDialog& Message);
    virtual void readByteAndText(zarno::protobuf::protocol::ContainerFilterOption& Option);

    // Value groups that recur in many messages.
    virtual void readOutfitData(
        zarno::protobuf::protocol::Outfit& Outfit, bool WithColors, bool WithAddons, bool WithObjectLook);
    // False when all four colours are 0.
    virtual bool readOutfitColors(zarno::protobuf::protocol::OutfitColor& Colors);
    // WithAddons is the caller's choice, as in readOutfitData; it has to match the layout of the
    // message being read.
    virtual void readAvailableOutfit(zarno::protobuf::protocol::AvailableOutfitData& Outfit, bool WithAddons);
    virtual void readStoreOpenParameters(zarno::protobuf::protocol::StoreOpenParameters& Parameters);
    virtual void readStoreVisualisation(zarno::protobuf::protocol::StoreVisualisation& Visualisation);
    virtual void readBossSlot(zarno::protobuf::protocol::BossSlotData& Slot);
    virtual void readObjectIdentifier(zarno::protobuf::protocol::ObjectIdentifier& Identifier);
    // Fills the same record type as readSkillWithoutProgress. The record does not say which of the
    // two was used, so the calling reader has to pick the one that fits its message.
    virtual void readSkill(zarno::protobuf::protocol::SkillInfo& Skill);
    virtual void readSkillWithoutProgress(zarno::protobuf::protocol::SkillInfo& Skill);
    virtual void readPercentSkill(zarno::protobuf::protocol::PercentSkillInfo& Skill);
    virtual void readChannelParticipants(zarno::protobuf::protocol::ChatChannelParticipants& Participants);
    // The overloads differ only in the record they fill, so a further message made of such a pair
    // needs an overload of its own.
    virtual void readBytePair(zarno::protobuf::protocol::GameserverMessageAmbientLight& Message);
    virtual void readBytePair(zarno::protobuf::protocol::GameserverMessageZarnoTime& Message);
    virtual void readBytePair(zarno::protobuf::protocol::UnjustifiedPointsInfo& Info);

    // Map fields, objects and creatures.
    virtual void readMapArea(zarno::protobuf::protocol::MapArea& Area, const zarno::worldmap::TWorldMapCuboid& Cuboid);
    virtual void readFieldObjects(zarno::protobuf::protocol::MapField& Field);
    // TypeId 0: the identifier is the next uint16 on the wire.
    virtual void readObject(zarno::protobuf::protocol::AppearanceInstance& Object, quint16 TypeId);
    virtual void readObjectDetails(zarno::protobuf::protocol::AppearanceInstance& Object);
    // Marker 97 (full form), 98 (short form) or 99 (direction only).
    virtual void readCreature(zarno::protobuf::protocol::CreatureData& Creature, quint16 Marker);

    // The map around the player and what happens in it.
    virtual void readFullMap(zarno::protobuf::protocol::GameserverMessageFullMap& Message);
    // A map message's block is computed from the centre, and the centre carries over between
    // messages. Skipping one message that moves it, or reading two in the wrong order, would
    // therefore put the fields of later blocks at the wrong coordinates, without an error at that
    // point.
    virtual void readLeftColumn(zarno::protobuf::protocol::GameserverMessageLeftColumn& Message);
    virtual void readRightColumn(zarno::protobuf::protocol::GameserverMessageRightColumn& Message);
    virtual void readTopRow(zarno::protobuf::protocol::GameserverMessageTopRow& Message);
    virtual void readBottomRow(zarno::protobuf::protocol::GameserverMessageBottomRow& Message);
    virtual void readTopFloor(zarno::protobuf::protocol::GameserverMessageTopFloor& Message);
    virtual void readBottomFloor(zarno::protobuf::protocol::GameserverMessageBottomFloor& Message);
    virtual void readFieldData(zarno::protobuf::protocol::GameserverMessageFieldData& Message);
    virtual void readCreateOnMap(zarno::protobuf::protocol::GameserverMessageCreateOnMap& Message);
    virtual void readChangeOnMap(zarno::protobuf::protocol::GameserverMessageChangeOnMap& Message);
    virtual void readDeleteOnMap(zarno::protobuf::protocol::GameserverMessageDeleteOnMap& Message);
    virtual void readMoveCreature(zarno::protobuf::protocol::GameserverMessageMoveCreature& Message);
    virtual void readGraphicalEffects(zarno::protobuf::protocol::GameserverMessageGraphicalEffects& Message);
    virtual void readRemoveGraphicalEffect(zarno::protobuf::protocol::GameserverMessageRemoveGraphicalEffect& Message);

    // Creatures.
    virtual void readCreatureData(zarno::protobuf::protocol::GameserverMessageCreatureData& Message);
    virtual void readCreatureUpdate(zarno::protobuf::protocol::GameserverMessageCreatureUpdate& Message);
    // Creature property messages start with the creature identifier. An override has to keep
    // readCreatureIdentifier as its first step, or the identifier's bytes would be read as the
    // property.
    virtual void readCreatureHealth(zarno::protobuf::protocol::GameserverMessageCreatureHealth& Message);
    virtual void readCreatureLight(zarno::protobuf::protocol::GameserverMessageCreatureLight& Message);
    virtual void readCreatureOutfit(zarno::protobuf::protocol::GameserverMessageCreatureOutfit& Message);
    virtual void readCreatureSpeed(zarno::protobuf::protocol::GameserverMessageCreatureSpeed& Message);
    virtual void readCreatureSkull(zarno::protobuf::protocol::GameserverMessageCreatureSkull& Message);
    virtual void readCreatureParty(zarno::protobuf::protocol::GameserverMessageCreatureParty& Message);
    virtual void readCreatureUnpass(zarno::protobuf::protocol::GameserverMessageCreatureUnpass& Message);
    virtual void readInspectionState(zarno::protobuf::protocol::GameserverMessageInspectionState& Message);
    virtual void readCreatureMarks(zarno::protobuf::protocol::GameserverMessageCreatureMarks& Message);
    virtual void readCreatureType(zarno::protobuf::protocol::GameserverMessageCreatureType& Message);

    // The player's own state.
    virtual void readScreenshotEvent(zarno::protobuf::protocol::GameserverMessageScreenshotEvent& Message);
    virtual void readSnapBack(zarno::protobuf::protocol::GameserverMessageSnapBack& Message);
    virtual void readPvpSituations(zarno::protobuf::protocol::GameserverMessagePvpSituations& Message);
    virtual void readGemAtelierGemRevealed(zarno::protobuf::protocol::GameserverMessageGemAtelierGemRevealed& Message);
    virtual void readSwitchPreset(zarno::protobuf::protocol::GameserverMessageSwitchPreset& Message);
    virtual void readClearTarget(zarno::protobuf::protocol::GameserverMessageClearTarget& Message);
    virtual void readMultiUseDelay(zarno::protobuf::protocol::GameserverMessageMultiUseDelay& Message);
    virtual void readBosstiaryHighlight(zarno::protobuf::protocol::GameserverMessageBosstiaryHighlight& Message);
    virtual void readWait(zarno::protobuf::protocol::GameserverMessageWait& Message);
    virtual void readSpellDelay(zarno::protobuf::protocol::GameserverMessageSpellDelay& Message);
    virtual void readSpellGroupDelay(zarno::protobuf::protocol::GameserverMessageSpellGroupDelay& Message);
    virtual void readSetTactics(zarno::protobuf::protocol::GameserverMessageSetTactics& Message);
    virtual void readSetStoreButtonDeeplink(
        zarno::protobuf::protocol::GameserverMessageSetStoreButtonDeeplink& Message);
    virtual void readXpChanged(zarno::protobuf::protocol::GameserverMessageXpChanged& Message);
    virtual void readPremiumTrigger(zarno::protobuf::protocol::GameserverMessagePremiumTrigger& Message);
    virtual void readPlayerDataBasic(zarno::protobuf::protocol::GameserverMessagePlayerDataBasic& Message);
    virtual void readPlayerDataCurrent(zarno::protobuf::protocol::GameserverMessagePlayerDataCurrent& Message);
    virtual void readPlayerSkills(zarno::protobuf::protocol::GameserverMessagePlayerSkills& Message);
    virtual void readPlayerState(zarno::protobuf::protocol::GameserverMessagePlayerState& Message);
    virtual void readBlessings(zarno::protobuf::protocol::GameserverMessageBlessings& Message);
    virtual void readBlessingsDialog(zarno::protobuf::protocol::GameserverMessageBlessingsDialog& Message);
    virtual void readUnjustifiedPoints(zarno::protobuf::protocol::GameserverMessageUnjustifiedPoints& Message);
    virtual void readBestiaryTracker(zarno::protobuf::protocol::GameserverMessageBestiaryTracker& Message);
    virtual void readBossTracking(zarno::protobuf::protocol::GameserverMessageBossTracking& Message);

    // Containers, inventory, inspection and trade.
    virtual void readContainer(zarno::protobuf::protocol::GameserverMessageContainer& Message);
    virtual void readCloseContainer(zarno::protobuf::protocol::GameserverMessageCloseContainer& Message);
    virtual void readCreateInContainer(zarno::protobuf::protocol::GameserverMessageCreateInContainer& Message);
    virtual void readChangeInContainer(zarno::protobuf::protocol::GameserverMessageChangeInContainer& Message);
    virtual void readDeleteInContainer(zarno::protobuf::protocol::GameserverMessageDeleteInContainer& Message);
    virtual void readSetInventory(zarno::protobuf::protocol::GameserverMessageSetInventory& Message);
    virtual void readDeleteInventory(zarno::protobuf::protocol::GameserverMessageDeleteInventory& Message);
    virtual void readInspectionList(zarno::protobuf::protocol::GameserverMessageInspectionList& Message);
    virtual void readNPCOffer(zarno::protobuf::protocol::GameserverMessageNPCOffer& Message);
    virtual void readPlayerGoods(zarno::protobuf::protocol::GameserverMessagePlayerGoods& Message);
    virtual void readOwnOffer(zarno::protobuf::protocol::GameserverMessageOwnOffer& Message);
    virtual void readCounterOffer(zarno::protobuf::protocol::GameserverMessageCounterOffer& Message);

    // Chat, channels and texts.
    virtual void readTalk(zarno::protobuf::protocol::GameserverMessageTalk& Message);
    virtual void readMessage(zarno::protobuf::protocol::GameserverMessageMessage& Message);
    // Message records arrive empty, since takeEnvelope clears an envelope before it is used again.
    // A reader of a list can append entries without clearing the list first.
    virtual void readChannels(zarno::protobuf::protocol::GameserverMessageChannels& Message);
    virtual void readOpenChannel(zarno::protobuf::protocol::GameserverMessageOpenChannel& Message);
    virtual void readOpenOwnChannel(zarno::protobuf::protocol::GameserverMessageOpenOwnChannel& Message);
    virtual void readPrivateChannel(zarno::protobuf::protocol::GameserverMessagePrivateChannel& Message);
    virtual void readEditGuildMessage(zarno::protobuf::protocol::GameserverMessageEditGuildMessage& Message);
    virtual void readCloseChannel(zarno::protobuf::protocol::GameserverMessageCloseChannel& Message);
    virtual void readEditText(zarno::protobuf::protocol::GameserverMessageEditText& Message);
    virtual void readEditList(zarno::protobuf::protocol::GameserverMessageEditList& Message);
    virtual void readShowGameNews(zarno::protobuf::protocol::GameserverMessageShowGameNews& Message);
    virtual void readTutorialHint(zarno::protobuf::protocol::GameserverMessageTutorialHint& Message);

    // The outfit dialog, the podium and the hunting analysers.
    virtual void readOutfit(zarno::protobuf::protocol::GameserverMessageOutfit& Message);
    // Shares readShowOffSocketConfiguration with the outfit dialog, so a change to that group
    // affects both messages.
    virtual void readConfigureCreaturePodium(
        zarno::protobuf::protocol::GameserverMessageConfigureCreaturePodium& Message);
    virtual void readTransactionDetails(zarno::protobuf::protocol::GameserverMessageTransactionDetails& Message);
    virtual void readImpactTracking(zarno::protobuf::protocol::GameserverMessageImpactTracking& Message);
    virtual void readMarketStatistics(zarno::protobuf::protocol::GameserverMessageMarketStatistics& Message);
    virtual void readItemWasted(zarno::protobuf::protocol::GameserverMessageItemWasted& Message);
    virtual void readItemLooted(zarno::protobuf::protocol::GameserverMessageItemLooted& Message);
    virtual void readKillTracking(zarno::protobuf::protocol::GameserverMessageKillTracking& Message);
    // Position, object type, stack position, two flags and a direction; shared by the outfit dialog and the podium.
    virtual void readShowOffSocketConfiguration(zarno::protobuf::protocol::ShowOffSocketConfiguration& Configuration);
    // A name, then an outfit with colours, addons and object look.
    virtual void readNameAndOutfit(zarno::protobuf::protocol::NameAndOutfit& Creature);

    // Channel events, object names, inventory summary, managed containers, stash and depot search.
    virtual void readChannelEvent(zarno::protobuf::protocol::GameserverMessageChannelEvent& Message);
    virtual void readObjectInfo(zarno::protobuf::protocol::GameserverMessageObjectInfo& Message);
    virtual void readPlayerInventory(zarno::protobuf::protocol::GameserverMessagePlayerInventory& Message);
    virtual void readUpdateManagedContainers(
        zarno::protobuf::protocol::GameserverMessageUpdateManagedContainers& Message);
    virtual void readStash(zarno::protobuf::protocol::GameserverMessageStash& Message);
    virtual void readDepotSearchResult(zarno::protobuf::protocol::GameserverMessageDepotSearchResult& Message);
    virtual void readDepotSearchDetailList(zarno::protobuf::protocol::GameserverMessageDepotSearchDetailList& Message);
    // A uint16 object type, then a uint8 tier only when the type is upgradeable.
    virtual void readAppearanceTypeUpgradeable(zarno::protobuf::protocol::AppearanceTypeUpgradeable& Type);

    // Prey, hunting tasks and imbuing.
    virtual void readPreyTimeLeft(zarno::protobuf::protocol::GameserverMessagePreyTimeLeft& Message);
    virtual void readPreyData(zarno::protobuf::protocol::GameserverMessagePreyData& Message);
    virtual void readPreyPrices(zarno::protobuf::protocol::GameserverMessagePreyPrices& Message);
    virtual void readPreyHuntingTaskBaseData(
        zarno::protobuf::protocol::GameserverMessagePreyHuntingTaskBaseData& Message);
    virtual void readPreyHuntingTaskData(zarno::protobuf::protocol::GameserverMessagePreyHuntingTaskData& Message);
    virtual void readImbuingDialogRefresh(zarno::protobuf::protocol::GameserverMessageImbuingDialogRefresh& Message);
    virtual void readImbuementDurations(zarno::protobuf::protocol::GameserverMessageImbuementDurations& Message);
    virtual void readImbuementData(zarno::protobuf::protocol::ImbuementData& Imbuement);

    // The market.
    virtual void readMarketEnter(zarno::protobuf::protocol::GameserverMessageMarketEnter& Message);
    virtual void readMarketDetail(zarno::protobuf::protocol::GameserverMessageMarketDetail& Message);
    virtual void readMarketBrowse(zarno::protobuf::protocol::GameserverMessageMarketBrowse& Message);
    virtual void readMarketTransactionStatistics(
        zarno::protobuf::protocol::MarketTransactionStatisticsForOneDay& Statistics);
    virtual void readMarketOfferID(zarno::protobuf::protocol::MarketOfferID& Id);

    // The player's own messages as recordings hold them.
    virtual void readClientTalk(zarno::protobuf::protocol::GameclientMessageTalk& Message);
    // Fills a client record, so it belongs to the path of translateClientMessage and not to the
    // dispatch of server messages.
    virtual void readClientMarketBrowse(zarno::protobuf::protocol::GameclientMessageMarketBrowse& Message);
    virtual void readClientMarketCreate(zarno::protobuf::protocol::GameclientMessageMarketCreate& Message);
    virtual void readClientMarketCancel(zarno::protobuf::protocol::GameclientMessageMarketCancel& Message);
    virtual void readClientMarketAccept(zarno::protobuf::protocol::GameclientMessageMarketAccept& Message);

    // The friends list and the monster cyclopedia.
    virtual void readBuddyData(zarno::protobuf::protocol::GameserverMessageBuddyData& Message);
    virtual void readBuddyStatusChange(zarno::protobuf::protocol::GameserverMessageBuddyStatusChange& Message);
    virtual void readBuddyGroupData(zarno::protobuf::protocol::GameserverMessageBuddyGroupData& Message);
    virtual void readMonsterCyclopedia(zarno::protobuf::protocol::GameserverMessageMonsterCyclopedia& Message);
    virtual void readMonsterCyclopediaMonsters(
        zarno::protobuf::protocol::GameserverMessageMonsterCyclopediaMonsters& Message);
    // The details end after the part that the message's own unlock stage reaches.
    virtual void readMonsterCyclopediaRace(zarno::protobuf::protocol::GameserverMessageMonsterCyclopediaRace& Message);
    virtual void readMonsterCyclopediaBonusEffects(
        zarno::protobuf::protocol::GameserverMessageMonsterCyclopediaBonusEffects& Message);
    virtual void readMonsterCyclopediaNewDetails(
        zarno::protobuf::protocol::GameserverMessageMonsterCyclopediaNewDetails& Message);

    // The cyclopedia's map and houses, quests and hirelings.
    virtual void readHirelingNameChange(zarno::protobuf::protocol::GameserverMessageHirelingNameChange& Message);
    virtual void readCyclopediaMapData(zarno::protobuf::protocol::GameserverMessageCyclopediaMapData& Message);
    virtual void readQuestLog(zarno::protobuf::protocol::GameserverMessageQuestLog& Message);
    virtual void readQuestLine(zarno::protobuf::protocol::GameserverMessageQuestLine& Message);
    virtual void readTrackQuestflags(zarno::protobuf::protocol::GameserverMessageTrackQuestflags& Message);
    virtual void readCyclopediaStaticHouseData(
        zarno::protobuf::protocol::GameserverMessageCyclopediaStaticHouseData& Message);
    virtual void readCyclopediaCurrentHouseData(
        zarno::protobuf::protocol::GameserverMessageCyclopediaCurrentHouseData& Message);
    virtual void readCyclopediaHouseActionResult(
        zarno::protobuf::protocol::GameserverMessageCyclopediaHouseActionResult& Message);
    virtual void readHouseData(zarno::protobuf::protocol::HouseData& House);

    // The cyclopedia's character pages: the data kind chooses one of twelve bodies.
    virtual void readCyclopediaCharacterInfo(
        zarno::protobuf::protocol::GameserverMessageCyclopediaCharacterInfo& Message);

    // The in-game store.
    virtual void readStoreCategories(zarno::protobuf::protocol::GameserverMessageStoreCategories& Message);
    virtual void readStoreOffers(zarno::protobuf::protocol::GameserverMessageStoreOffers& Message);
    virtual void readOfferDescription(zarno::protobuf::protocol::GameserverMessageOfferDescription& Message);
    virtual void readRequestPurchaseData(zarno::protobuf::protocol::GameserverMessageRequestPurchaseData& Message);
    virtual void readCreditBalance(zarno::protobuf::protocol::GameserverMessageCreditBalance& Message);
    virtual void readUpdatingShopBalance(zarno::protobuf::protocol::GameserverMessageUpdatingShopBalance& Message);
    virtual void readTransactionHistory(zarno::protobuf::protocol::GameserverMessageTransactionHistory& Message);

    // Daily rewards, the resting area and resource balances.
    virtual void readResourceBalance(zarno::protobuf::protocol::GameserverMessageResourceBalance& Message);
    virtual void readRestingAreaState(zarno::protobuf::protocol::GameserverMessageRestingAreaState& Message);
    virtual void readOpenRewardWall(zarno::protobuf::protocol::GameserverMessageOpenRewardWall& Message);
    virtual void readDailyRewardBasic(zarno::protobuf::protocol::GameserverMessageDailyRewardBasic& Message);
    virtual void readDailyRewardHistory(zarno::protobuf::protocol::GameserverMessageDailyRewardHistory& Message);
    virtual void readDailyRewardCollectionState(
        zarno::protobuf::protocol::GameserverMessageDailyRewardCollectionState& Message);
    virtual void readDailyReward(zarno::protobuf::protocol::DailyReward& Reward);
    virtual void readPickableDailyRewardObject(zarno::protobuf::protocol::DailyRewardObjectInfo& Object);
    // Fills the same record type as readPickableDailyRewardObject; the caller has to know which of
    // the two forms is on the wire.
    virtual void readFixedDailyRewardObject(zarno::protobuf::protocol::DailyRewardObjectInfo& Object);
    virtual void readDailyRewardHistoryEntry(zarno::protobuf::protocol::DailyRewardHistoryEntry& Entry);

    // The bosstiary, spells, the skill wheel and the exaltation forge.
    virtual void readSpellDataModification(zarno::protobuf::protocol::GameserverMessageSpellDataModification& Message);
    virtual void readBosstiaryStaticData(zarno::protobuf::protocol::GameserverMessageBosstiaryStaticData& Message);
    virtual void readBosstiary(zarno::protobuf::protocol::GameserverMessageBosstiary& Message);
    virtual void readBossSlots(zarno::protobuf::protocol::GameserverMessageBossSlots& Message);
    virtual void readPassiveAbilityData(zarno::protobuf::protocol::GameserverMessagePassiveAbilityData& Message);
    virtual void readSkillWheel(zarno::protobuf::protocol::GameserverMessageSkillWheel& Message);
    virtual void readExaltationBaseData(zarno::protobuf::protocol::GameserverMessageExaltationBaseData& Message);
    virtual void readExaltationDialogRefresh(
        zarno::protobuf::protocol::GameserverMessageExaltationDialogRefresh& Message);
    virtual void readExaltationHistory(zarno::protobuf::protocol::GameserverMessageExaltationHistory& Message);
    virtual void readExaltationResult(zarno::protobuf::protocol::GameserverMessageExaltationResult& Message);
    virtual void readHistoryEntry(zarno::protobuf::protocol::HistoryEntry& Entry);

    // Modal dialogs, the party hunt analyser, character trade, report texts, the outfit memorial and sounds.
    virtual void readShowModalDialog(zarno::protobuf::protocol::GameserverMessageShowModalDialog& Message);
    virtual void readPartyHuntAnalyser(zarno::protobuf::protocol::GameserverMessagePartyHuntAnalyser& Message);
    virtual void readCharacterTradeConfiguration(
        zarno::protobuf::protocol::GameserverMessageCharacterTradeConfiguration& Message);
    virtual void readTextForReport(zarno::protobuf::protocol::GameserverMessageTextForReport& Message);
    virtual void readOutfitMemorial(zarno::protobuf::protocol::GameserverMessageOutfitMemorial& Message);
    virtual void readSoundTrigger(zarno::protobuf::protocol::GameserverMessageSoundTrigger& Message);

    // The friend system, exiva options, highscores and the team finder.
    virtual void readFriendSystemData(zarno::protobuf::protocol::GameserverMessageFriendSystemData& Message);
    virtual void readUpdateExivaOptions(zarno::protobuf::protocol::GameserverMessageUpdateExivaOptions& Message);
    virtual void readHighscores(zarno::protobuf::protocol::GameserverMessageHighscores& Message);
    virtual void readTeamFinderTeamLeader(zarno::protobuf::protocol::GameserverMessageTeamFinderTeamLeader& Message);
    virtual void readTeamFinderTeamMember(zarno::protobuf::protocol::GameserverMessageTeamFinderTeamMember& Message);
    virtual void readTeamFinderSettings(zarno::protobuf::protocol::TeamFinderSettings& Settings);

    // A wire string (uint16 count, Latin-1 bytes) as the UTF-8 text that records hold.
    std::string readString();
    // The same into a record's text, in the storage it has from the last message.
    void readString(std::string& Text);
    // The creature identifier that starts every creature property message, into both identifier fields.
    void readCreatureIdentifier(zarno::protobuf::protocol::CreatureData& Creature);
    // The items of one creature icon entry: uint8 value, uint8 kind, uint16 number.
    void readCreatureIcon(zarno::protobuf::protocol::CreatureOtherIcons& Icon);
    // The map centre moves before a map message's block is computed from it.
    void moveMapCentre(qint32 DeltaX, qint32 DeltaY, qint32 DeltaZ);

    // Keeps the protocol reader alive as long as the translator. The constructor refuses null, so
    // it is not tested again afterwards.
    std::shared_ptr<TProtocolReader> m_pProtocolReader;
    // Its read position is what says where the next field or message starts; the translator keeps
    // no count of its own. Anything else that reads from the same device between two calls moves
    // that position.
    std::shared_ptr<zarno::shared::TIODeviceReader> m_pDeviceReader;
    // Where the map stands after the messages read so far. It is not reset between calls, so a
    // translator that went on with an unrelated stream would start from the old stream's centre.
    zarno::worldmap::TWorldMapCoordinate m_MapCentre;
    // Constant for the translator's whole life. Some fields exist only for certain object types,
    // such as the tier that follows an upgradeable one, so reading them takes knowledge that the
    // message does not carry.
    const TAppearanceTypeSets m_AppearanceTypeSets;
    // Grows to at most 16 entries and does not shrink. The pool's own pointer is one reference, so
    // a use count of 1 means that the envelope is free. Raw pointers and references do not count:
    // whoever keeps one without the shared pointer can find the envelope cleared and refilled by a
    // later call.
    std::vector<std::shared_ptr<zarno::protobuf::protocol::GameserverMessage>> m_EnvelopePool;
    // Where the next search starts. It moves on past each envelope tried, free or not, and wraps
    // at the pool's current size: in a full pool 15 is followed by 0.
    std::size_t m_NextPooledEnvelope = 0;

private:
    // An empty envelope: one that no receiver holds any more is cleared and handed out again, keeping the
    // records it has carried; allocating an envelope, its record and its metadata for each of hundreds of small
    // messages a packet would cost more than reading them.
    std::shared_ptr<zarno::protobuf::protocol::GameserverMessage> takeEnvelope();
    // Adds the type's extension and reads its fields; false for a type without a record to fill.
    bool readPayload(quint8 Type, zarno::protobuf::protocol::GameserverMessage& Envelope);
    // The same, one family of messages each, beside that family's readers.
    bool readMapViewPayload(quint8 Type, zarno::protobuf::protocol::GameserverMessage& Envelope);
    // Second in line: it sees only types that readMapViewPayload has declined.
    bool readCreaturePayload(quint8 Type, zarno::protobuf::protocol::GameserverMessage& Envelope);
    // Deaths and the permission for bug reports are settled in readPayload itself, so those types
    // do not come this far.
    bool readPlayerStatePayload(quint8 Type, zarno::protobuf::protocol::GameserverMessage& Envelope);
    // The two messages that close a trade, and the one about special containers, have cases in
    // readPayload; a case for them here would not be reached.
    bool readContainerPayload(quint8 Type, zarno::protobuf::protocol::GameserverMessage& Envelope);
    // Fifth in line. Like its neighbours it must leave both the reader's position and the envelope
    // untouched when it returns false.
    bool readChatPayload(quint8 Type, zarno::protobuf::protocol::GameserverMessage& Envelope);
    // Returning true promises that the record has been added and its bytes consumed; no later
    // family is asked after that.
    bool readOutfitsPayload(quint8 Type, zarno::protobuf::protocol::GameserverMessage& Envelope);
    // Closing the depot search has no fields and is settled in readPayload before any family is
    // asked.
    bool readDepotPayload(quint8 Type, zarno::protobuf::protocol::GameserverMessage& Envelope);
    // The close message of the imbuing dialog is likewise taken earlier, in readPayload.
    bool readPreyPayload(quint8 Type, zarno::protobuf::protocol::GameserverMessage& Envelope);
    // Ninth in line, so a market type has been declined eight times before it arrives. Leaving the
    // market is not among them, as readPayload handles it.
    bool readMarketPayload(quint8 Type, zarno::protobuf::protocol::GameserverMessage& Envelope);
    // A type claimed by two families would go to the earlier one without notice, so each type
    // should have its case in one family.
    bool readFriendsPayload(quint8 Type, zarno::protobuf::protocol::GameserverMessage& Envelope);
    bool readCyclopediaMapPayload(quint8 Type, zarno::protobuf::protocol::GameserverMessage& Envelope);
    // Asked after eleven other families; the choice among the character pages is made later, from
    // the data kind inside the message.
    bool readCharacterInfoPayload(quint8 Type, zarno::protobuf::protocol::GameserverMessage& Envelope);
    // Store errors, store successes and the button indicators are handled by readPayload, so they
    // do not reach this function.
    bool readStorePayload(quint8 Type, zarno::protobuf::protocol::GameserverMessage& Envelope);
    // Closing the reward wall is taken by readPayload beforehand.
    bool readDailyRewardPayload(quint8 Type, zarno::protobuf::protocol::GameserverMessage& Envelope);
    // The same holds for the message that closes the exaltation dialog.
    bool readProgressionPayload(quint8 Type, zarno::protobuf::protocol::GameserverMessage& Envelope);
    // Result dialogs do not pass through here: readPayload reads them with readByteAndText.
    bool readDialogsPayload(quint8 Type, zarno::protobuf::protocol::GameserverMessage& Envelope);
    // Last in line: its false becomes the result of readPayload, and translate then turns the
    // envelope into an unknown-message one.
    bool readSocialPayload(quint8 Type, zarno::protobuf::protocol::GameserverMessage& Envelope);
    // One store offer and one of its quantity configurations.
    void readStoreOffer(zarno::protobuf::protocol::StoreOffer& Offer);
    // Private and not virtual, like readStoreOffer: a derived class that needs another layout has
    // to override the message reader that leads here.
    void readStoreOfferQuantityConfiguration(zarno::protobuf::protocol::StoreOfferQuantityConfiguration& Configuration);
    // The friend system's account search body.
    void readFriendAccountSearch(zarno::protobuf::protocol::FriendAccountSearchResults& Results);
    // The bodies of the character pages, one per data kind.
    void readCharacterInfoBase(zarno::protobuf::protocol::CharacterInfoBaseInformation& Base);
    // Each body reader gets only its own part of the record, so the kind has to be known, and the
    // part selected, before the call.
    void readCharacterInfoGeneralStatistics(zarno::protobuf::protocol::CharacterInfoGeneralStatistics& Statistics);
    void readCharacterInfoCombatStatistics(zarno::protobuf::protocol::CharacterInfoCombatStatistics& Statistics);
    // Serves two of the data kinds, with Kills telling them apart. It gets the whole message where
    // most of its neighbours get a single part.
    void readCharacterInfoDeathsOrKills(
        zarno::protobuf::protocol::GameserverMessageCyclopediaCharacterInfo& Message, bool Kills);
    void readCharacterInfoAchievements(zarno::protobuf::protocol::CharacterInfoAchievements& Achievements);
    void readCharacterInfoItems(zarno::protobuf::protocol::CharacterInfoItemList& Items);
    void readCharacterInfoOutfits(zarno::protobuf::protocol::CharacterInfoOutfitsMountsSummonSkins& Looks);
    void readCharacterInfoOutfitEntry(zarno::protobuf::protocol::AvailableOutfitData& Outfit, bool WithAddons);
    void readCharacterInfoStorePurchases(zarno::protobuf::protocol::CharacterInfoStorePurchases& Purchases);
    void readCharacterInfoInspection(zarno::protobuf::protocol::GameserverMessageCyclopediaCharacterInfo& Message);
    void readCharacterInfoDetailLines(zarno::protobuf::protocol::InspectObjectInformation& Inspected);
    void readCharacterInfoAccount(zarno::protobuf::protocol::CharacterInfoAccountInfos& Account);
    void readCharacterInfoTitles(zarno::protobuf::protocol::CharacterInfoTitles& Titles);
    // Adds a recorded client message's extension and reads its fields; false for types recordings replay unread.
    bool readRecordedClientPayload(quint8 Type, zarno::protobuf::protocol::GameclientMessage& Envelope);
};

} // namespace zarno::protocol
