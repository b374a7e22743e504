/*
 * Turns a protobuf envelope into the byte layout of a client message. Control enters through
 * translate, which has writeFirstPresentPayload pick one payload of the envelope; the writer for
 * that payload appends its fields to m_Message, and the finished bytes then go on to the device. A
 * refusal is an exception that leaves the writer midway, so a partly filled m_Message must not be
 * sent. Because the buffers are members shared by all writers, one translator handles one message
 * at a time and needs outside locking if several threads use it.
 */
#pragma once

#include "protobuf/ProtocolForward.h"
#include "protocol/TAppearanceTypeSets.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace shared {
// Lives in the global shared namespace. Inside zarno::protocol a plain shared:: would find
// zarno::shared instead, so the uses below need the leading :: in ::shared::TRsaHelper.
class TRsaHelper;
}
namespace zarno::shared {
// A declaration is enough here, since the header names the type only in a shared_ptr, a reference
// and a function signature.
class TIODeviceWriter;
}

namespace zarno::protocol {

// Both types appear in this header only behind shared_ptr, so a source file that calls into them
// has to include their full definitions itself.
class TProtobufObjectPositionHelper;
class TProtocolWriter;

// Writes one client message in wire form (its type byte, then little-endian fields) into the buffer of the
// protocol writer. A value that does not fit its wire field (a wide integer, a long list, a position off the
// 16-bit grid, a login block longer than the server key) refuses the whole message with std::invalid_argument
// naming the message type and the field, never the value: a message is sent whole or not at all.
class TProtobufClientMessageTranslator
{
public:
    // The three helpers are held through shared_ptr members and so live at least as long as the
    // translator. The appearance sets come in by reference but are kept by value.
    TProtobufClientMessageTranslator(std::shared_ptr<TProtocolWriter> pProtocolWriter,
        std::shared_ptr<::shared::TRsaHelper> pRsaHelper,
        std::shared_ptr<TProtobufObjectPositionHelper> pObjectPositionHelper,
        const TAppearanceTypeSets& AppearanceTypeSets);
    // A copy would share the same writer with the original while laying out messages in a buffer
    // of its own. Declaring the copy operations also keeps the compiler from generating moves, so
    // the object stays where it was built and is best held by pointer.
    TProtobufClientMessageTranslator(const TProtobufClientMessageTranslator&) = delete;
    // Deleted along with the copy constructor, so neither way of duplicating the shared writer
    // pointers is open.
    TProtobufClientMessageTranslator& operator=(const TProtobufClientMessageTranslator&) = delete;
    // Virtual because the writers are: a subclass may override single messages and still be
    // destroyed through a pointer to this class.
    virtual ~TProtobufClientMessageTranslator();

    // "MOVEOBJECT (120)": how errors name a client message type.
    static QString messageTypeName(int Type);

    // Callers hand over the envelope here and do not call the writers themselves. A progression
    // writer, for instance, only appends its fields to m_Message; it adds no type byte and sends
    // nothing, so calling it alone has no effect on the device.
    virtual void translate(const std::shared_ptr<zarno::protobuf::protocol::GameclientMessage>& pMessage);
    // The fields behind type byte 10, with the credentials in a block encrypted by the server's public key.
    virtual void translateLogin(const zarno::protobuf::protocol::GameclientMessageLogin& Message);
    virtual void translateSecondaryLogin(const zarno::protobuf::protocol::GameclientMessageSecondaryLogin& Message);

    // Movement, objects and containers: the fields behind the type byte.
    virtual void writeGoPath(const zarno::protobuf::protocol::GameclientMessageGoPath& Message);
    virtual void writeEquipObject(const zarno::protobuf::protocol::GameclientMessageEquipObject& Message);
    virtual void writeMoveObject(const zarno::protobuf::protocol::GameclientMessageMoveObject& Message);
    virtual void writeToggleWrapState(const zarno::protobuf::protocol::GameclientMessageToggleWrapState& Message);
    virtual void writeTurnObject(const zarno::protobuf::protocol::GameclientMessageTurnObject& Message);
    virtual void writeConfigureShowOffSocket(
        const zarno::protobuf::protocol::GameclientMessageConfigureShowOffSocket& Message);
    virtual void writeUseObject(const zarno::protobuf::protocol::GameclientMessageUseObject& Message);
    virtual void writeUseTwoObjects(const zarno::protobuf::protocol::GameclientMessageUseTwoObjects& Message);
    virtual void writeUseOnCreature(const zarno::protobuf::protocol::GameclientMessageUseOnCreature& Message);
    virtual void writeLook(const zarno::protobuf::protocol::GameclientMessageLook& Message);
    virtual void writeLookAtCreature(const zarno::protobuf::protocol::GameclientMessageLookAtCreature& Message);
    virtual void writeInspectPlayer(const zarno::protobuf::protocol::GameclientMessageInspectPlayer& Message);
    virtual void writeInspectObject(const zarno::protobuf::protocol::GameclientMessageInspectObject& Message);
    virtual void writeCloseContainer(const zarno::protobuf::protocol::GameclientMessageCloseContainer& Message);
    virtual void writeUpContainer(const zarno::protobuf::protocol::GameclientMessageUpContainer& Message);
    virtual void writeSeekInContainer(const zarno::protobuf::protocol::GameclientMessageSeekInContainer& Message);
    virtual void writeBrowseField(const zarno::protobuf::protocol::GameclientMessageBrowseField& Message);
    virtual void writeSetCreaturePodiumConfiguration(
        const zarno::protobuf::protocol::GameclientMessageSetCreaturePodiumConfiguration& Message);
    virtual void writeGetObjectInfo(const zarno::protobuf::protocol::GameclientMessageGetObjectInfo& Message);
    virtual void writeTeleport(const zarno::protobuf::protocol::GameclientMessageTeleport& Message);
    virtual void writeQuickLoot(const zarno::protobuf::protocol::GameclientMessageQuickLoot& Message);
    virtual void writeQuickLootBlackWhitelist(
        const zarno::protobuf::protocol::GameclientMessageQuickLootBlackWhitelist& Message);
    virtual void writeGatherAll(const zarno::protobuf::protocol::GameclientMessageGatherAll& Message);
    virtual void writeManagedContainer(const zarno::protobuf::protocol::GameclientMessageManagedContainer& Message);
    virtual void writeStashAction(const zarno::protobuf::protocol::GameclientMessageStashAction& Message);
    virtual void writeDepotSearchType(const zarno::protobuf::protocol::GameclientMessageDepotSearchType& Message);
    virtual void writeOpenParentContainer(
        const zarno::protobuf::protocol::GameclientMessageOpenParentContainer& Message);
    virtual void writeDepotSearchRetrieve(
        const zarno::protobuf::protocol::GameclientMessageDepotSearchRetrieve& Message);
    virtual void writeGetTextForReport(const zarno::protobuf::protocol::GameclientMessageGetTextForReport& Message);

    // Trade, market and store.
    virtual void writeCharacterTradeConfigurationAction(
        const zarno::protobuf::protocol::GameclientMessageCharacterTradeConfigurationAction& Message);
    virtual void writeLookNPCTrade(const zarno::protobuf::protocol::GameclientMessageLookNPCTrade& Message);
    virtual void writeBuyObject(const zarno::protobuf::protocol::GameclientMessageBuyObject& Message);
    virtual void writeSellObject(const zarno::protobuf::protocol::GameclientMessageSellObject& Message);
    virtual void writeTradeObject(const zarno::protobuf::protocol::GameclientMessageTradeObject& Message);
    virtual void writeLookTrade(const zarno::protobuf::protocol::GameclientMessageLookTrade& Message);
    virtual void writeGetTransactionDetails(
        const zarno::protobuf::protocol::GameclientMessageGetTransactionDetails& Message);
    virtual void writeGetOfferDescription(
        const zarno::protobuf::protocol::GameclientMessageGetOfferDescription& Message);
    virtual void writeStoreEvent(const zarno::protobuf::protocol::GameclientMessageStoreEvent& Message);
    virtual void writeRequestResourceBalance(
        const zarno::protobuf::protocol::GameclientMessageRequestResourceBalance& Message);
    virtual void writeTransferCurrency(const zarno::protobuf::protocol::GameclientMessageTransferCurrency& Message);
    virtual void writeMarketBrowse(const zarno::protobuf::protocol::GameclientMessageMarketBrowse& Message);
    virtual void writeMarketCreate(const zarno::protobuf::protocol::GameclientMessageMarketCreate& Message);
    virtual void writeMarketCancel(const zarno::protobuf::protocol::GameclientMessageMarketCancel& Message);
    virtual void writeMarketAccept(const zarno::protobuf::protocol::GameclientMessageMarketAccept& Message);
    virtual void writeRequestStoreOffers(const zarno::protobuf::protocol::GameclientMessageRequestStoreOffers& Message);
    virtual void writeBuyStoreOffer(const zarno::protobuf::protocol::GameclientMessageBuyStoreOffer& Message);
    virtual void writeOpenTransactionHistory(
        const zarno::protobuf::protocol::GameclientMessageOpenTransactionHistory& Message);
    virtual void writeGetTransactionHistory(
        const zarno::protobuf::protocol::GameclientMessageGetTransactionHistory& Message);

    // Chat, social, combat and reports.
    virtual void writeTeamFinderAssembleTeam(
        const zarno::protobuf::protocol::GameclientMessageTeamFinderAssembleTeam& Message);
    virtual void writeTeamFinderJoinTeam(const zarno::protobuf::protocol::GameclientMessageTeamFinderJoinTeam& Message);
    virtual void writeFriendSystemAction(const zarno::protobuf::protocol::GameclientMessageFriendSystemAction& Message);
    virtual void writeEditText(const zarno::protobuf::protocol::GameclientMessageEditText& Message);
    virtual void writeEditList(const zarno::protobuf::protocol::GameclientMessageEditList& Message);
    virtual void writeJoinAggression(const zarno::protobuf::protocol::GameclientMessageJoinAggression& Message);
    virtual void writeTalk(const zarno::protobuf::protocol::GameclientMessageTalk& Message);
    virtual void writeJoinChannel(const zarno::protobuf::protocol::GameclientMessageJoinChannel& Message);
    virtual void writeLeaveChannel(const zarno::protobuf::protocol::GameclientMessageLeaveChannel& Message);
    virtual void writePrivateChannel(const zarno::protobuf::protocol::GameclientMessagePrivateChannel& Message);
    virtual void writeEditGuildMessage(const zarno::protobuf::protocol::GameclientMessageEditGuildMessage& Message);
    virtual void writeSetTactics(const zarno::protobuf::protocol::GameclientMessageSetTactics& Message);
    virtual void writeAttack(const zarno::protobuf::protocol::GameclientMessageAttack& Message);
    virtual void writeFollow(const zarno::protobuf::protocol::GameclientMessageFollow& Message);
    virtual void writeInviteToParty(const zarno::protobuf::protocol::GameclientMessageInviteToParty& Message);
    virtual void writeJoinParty(const zarno::protobuf::protocol::GameclientMessageJoinParty& Message);
    virtual void writeRevokeInvitation(const zarno::protobuf::protocol::GameclientMessageRevokeInvitation& Message);
    virtual void writePassLeadership(const zarno::protobuf::protocol::GameclientMessagePassLeadership& Message);
    virtual void writeShareExperience(const zarno::protobuf::protocol::GameclientMessageShareExperience& Message);
    virtual void writeInviteToChannel(const zarno::protobuf::protocol::GameclientMessageInviteToChannel& Message);
    virtual void writeExcludeFromChannel(const zarno::protobuf::protocol::GameclientMessageExcludeFromChannel& Message);
    virtual void writeHighscores(const zarno::protobuf::protocol::GameclientMessageHighscores& Message);
    virtual void writeUpdateExivaOptions(const zarno::protobuf::protocol::GameclientMessageUpdateExivaOptions& Message);
    virtual void writeAddBuddy(const zarno::protobuf::protocol::GameclientMessageAddBuddy& Message);
    virtual void writeRemoveBuddy(const zarno::protobuf::protocol::GameclientMessageRemoveBuddy& Message);
    virtual void writeEditBuddy(const zarno::protobuf::protocol::GameclientMessageEditBuddy& Message);
    virtual void writeBuddyGroup(const zarno::protobuf::protocol::GameclientMessageBuddyGroup& Message);
    virtual void writeMarkGameNewsAsRead(const zarno::protobuf::protocol::GameclientMessageMarkGameNewsAsRead& Message);
    virtual void writeBugReport(const zarno::protobuf::protocol::GameclientMessageBugReport& Message);
    virtual void writeSetHirelingName(const zarno::protobuf::protocol::GameclientMessageSetHirelingName& Message);
    virtual void writeGreet(const zarno::protobuf::protocol::GameclientMessageGreet& Message);
    virtual void writeRuleViolationReport(
        const zarno::protobuf::protocol::GameclientMessageRuleViolationReport& Message);
    virtual void writeAnswerModalDialog(const zarno::protobuf::protocol::GameclientMessageAnswerModalDialog& Message);

    // Character, progression and cyclopedia.
    virtual void writeTrackBestiaryRace(const zarno::protobuf::protocol::GameclientMessageTrackBestiaryRace& Message);
    // The action byte decides what follows. Setting the price mode adds one byte; updating prices
    // adds a 16-bit count and ten bytes per entry, a uint16 type id and a uint64 price. Two prices
    // thus take 1 + 2 + 20 = 23 bytes. Other actions end after the action byte.
    virtual void writePartyHuntAnalyser(const zarno::protobuf::protocol::GameclientMessagePartyHuntAnalyser& Message);
    virtual void writeTrackImbuements(const zarno::protobuf::protocol::GameclientMessageTrackImbuements& Message);
    // Four bytes: the creature id as a uint32.
    virtual void writeRequestSkillWheel(const zarno::protobuf::protocol::GameclientMessageRequestSkillWheel& Message);
    // Slot points come first as 36 uint16 values, 72 bytes with no count ahead of them, then four
    // gem entries. Each gem entry is a presence flag, followed by a value byte only if the gem is
    // there, so the length varies with the number of gems.
    virtual void writeApplySkillWheel(const zarno::protobuf::protocol::GameclientMessageApplySkillWheel& Message);
    // An action byte, then either a town name (request for house data) or a uint32 house id (all
    // other actions). Bids, move-outs and transfers append further fields after the house id.
    virtual void writeCyclopediaHouseAction(
        const zarno::protobuf::protocol::GameclientMessageCyclopediaHouseAction& Message);
    // Five bytes: the slot, then the boss race id as a uint32, wider than the uint16 race ids of
    // the prey and bestiary messages.
    virtual void writeEditBossSlot(const zarno::protobuf::protocol::GameclientMessageEditBossSlot& Message);
    // The slot byte goes ahead of the action byte. Only starting a task adds more: the amount flag
    // and a uint16 race id.
    virtual void writePreyHuntingTaskAction(
        const zarno::protobuf::protocol::GameclientMessagePreyHuntingTaskAction& Message);
    // Fusion and transfer carry the two object types and the tier; other actions are a single
    // byte. The convergence flag is sent early because the length of a fusion depends on it.
    virtual void writeExaltationAction(const zarno::protobuf::protocol::GameclientMessageExaltationAction& Message);
    // Three bytes: the page as a uint16, then the entries per page as one byte. Page 2 with 20
    // entries goes out as 2, 0, 20.
    virtual void writeOpenExaltationHistory(
        const zarno::protobuf::protocol::GameclientMessageOpenExaltationHistory& Message);
    // The count is a single byte, so at most 255 flags fit in one message, which makes 1 + 255 * 2
    // = 511 bytes. A list of 256 is refused, not split.
    virtual void writeTrackQuestflags(const zarno::protobuf::protocol::GameclientMessageTrackQuestflags& Message);
    // A mode byte, followed by a uint16 id for the two try-on modes, a uint32 hireling id when
    // selecting for a hireling, and nothing for other modes.
    virtual void writeGetOutfit(const zarno::protobuf::protocol::GameclientMessageGetOutfit& Message);
    // The first eight bytes are the same for all kinds: kind, uint16 outfit id, four colours,
    // addons. What follows depends on the kind: mount and summon data for the player, a uint32 id
    // for a hireling (12 bytes in total), or an object on the map with its mount for a show-off
    // socket.
    virtual void writeSetOutfit(const zarno::protobuf::protocol::GameclientMessageSetOutfit& Message);
    virtual void writeMount(const zarno::protobuf::protocol::GameclientMessageMount& Message);
    // The slot byte, the imbuement id as a uint32 and the protection charm flag, all written
    // unconditionally.
    virtual void writeApplyImbuement(const zarno::protobuf::protocol::GameclientMessageApplyImbuement& Message);
    // One byte, the slot. A slot above 255 is refused.
    virtual void writeApplyClearingCharm(const zarno::protobuf::protocol::GameclientMessageApplyClearingCharm& Message);
    // The instant access flag, a one-byte count, then three bytes per chosen object: a uint16 id
    // and an amount byte. Both the number of entries and each amount are therefore limited to 255.
    virtual void writeCollectDailyReward(const zarno::protobuf::protocol::GameclientMessageCollectDailyReward& Message);
    // Has no action of its own to read: the action byte follows from which area id is present.
    // Resetting an area takes three bytes; a donation takes seven, 1 + 2 + 4.
    virtual void writeCyclopediaMapAction(
        const zarno::protobuf::protocol::GameclientMessageCyclopediaMapAction& Message);
    // A search byte, then a classification string or a 16-bit count with uint16 race ids, or
    // nothing for other searches. Three race ids give 1 + 2 + 6 = 9 bytes.
    virtual void writeOpenMonsterCyclopediaMonsters(
        const zarno::protobuf::protocol::GameclientMessageOpenMonsterCyclopediaMonsters& Message);
    // Two bytes: the race id as a uint16.
    virtual void writeOpenMonsterCyclopediaRace(
        const zarno::protobuf::protocol::GameclientMessageOpenMonsterCyclopediaRace& Message);
    // Effect id first, action second. The uint16 race id follows only when an effect is assigned,
    // so the message has four bytes then and two otherwise.
    virtual void writeMonsterBonusEffectAction(
        const zarno::protobuf::protocol::GameclientMessageMonsterBonusEffectAction& Message);
    // A uint32 character id and a data type byte. The paged lists, deaths and kills, add two
    // uint16 values, which makes nine bytes instead of five.
    virtual void writeOpenCyclopediaCharacterInfo(
        const zarno::protobuf::protocol::GameclientMessageOpenCyclopediaCharacterInfo& Message);
    // One byte, or two when the action takes an argument: the quality for a reveal, the gem index
    // for destroying, switching affinity or toggling the lock.
    virtual void writeGemAtelier(const zarno::protobuf::protocol::GameclientMessageGemAtelier& Message);
    // Slot byte and action byte, then at most one argument: a list index byte, a uint16 race id or
    // an extend type byte. The other actions stay at two bytes.
    virtual void writePreyAction(const zarno::protobuf::protocol::GameclientMessagePreyAction& Message);
    // Two bytes: the quest line id as a uint16.
    virtual void writeGetQuestLine(const zarno::protobuf::protocol::GameclientMessageGetQuestLine& Message);
    virtual void writeBuyToContainerChanged(
        const zarno::protobuf::protocol::GameclientMessageBuyToContainerChanged& Message);

private:
    // Each raises a refusal naming the field; translate adds the message type.
    void writePosition(const zarno::protobuf::protocol::ObjectPosition& Position, const char* pField);
    // For callers whose position is a bare coordinate. writeSetOutfit uses it for the socket
    // target and then writes the type id and the stack byte itself, in the same order as
    // writeObject.
    void writePosition(const zarno::protobuf::protocol::Coordinate& Coordinate, const char* pField);
    // Position, uint16 object type id, stack byte.
    void writeObject(const zarno::protobuf::protocol::ObjectPosition& Position,
        const zarno::protobuf::protocol::ObjectIdentifier& Identifier, const char* pField);
    // Writes the first payload in search order that the envelope holds; false when it holds none.
    bool writeFirstPresentPayload(const zarno::protobuf::protocol::GameclientMessage& Envelope);
    // Lays out a plain block in a buffer of its own, encrypts it and wipes the plain bytes.
    QByteArray encryptBlock(const std::function<void(zarno::shared::TIODeviceWriter&)>& WritePlainBlock);

    // Owns the outgoing buffer that finished messages end up in; shared with whoever passed it to
    // the constructor.
    std::shared_ptr<TProtocolWriter> m_pProtocolWriter;
    // The only pointer member that is not handed in through the constructor.
    std::shared_ptr<zarno::shared::TIODeviceWriter> m_pDeviceWriter;
    // Needed for the login block alone; the progression messages are laid out without it.
    std::shared_ptr<::shared::TRsaHelper> m_pRsaHelper;
    std::shared_ptr<TProtobufObjectPositionHelper> m_pObjectPositionHelper;
    // A copy, so changes the caller makes to its own sets after construction are not seen here.
    TAppearanceTypeSets m_AppearanceTypeSets;
    // The message being laid out; written to the device once it is whole.
    QByteArray m_Message;
    // Capacity in bytes, not a limit, since a QByteArray grows as needed. A price update with 25
    // entries takes 1 + 2 + 250 = 253 bytes and still fits; one more entry makes 263 and goes past
    // it.
    static constexpr int MessageBufferReserve = 256;
    // Reused by every translation: the envelope's wire form and the search positions of the payloads it holds.
    std::string m_EnvelopeWire;
    // A member rather than a local, so its storage can serve the next message too. The positions
    // mean something only for the envelope they were collected from.
    std::vector<int> m_PayloadCandidates;
};

} // namespace zarno::protocol
