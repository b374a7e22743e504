/*
 * Turns a client message envelope into the bytes of the wire protocol and hands them to the device
 * in a single write. translate puts the type byte into m_Message, then the dispatch table finds
 * the first payload present and calls its writer, which appends the fields in wire order. The
 * login writers also build a plain block through encryptBlock and append its encrypted form. A
 * value too large for its field throws a refusal, which translate rethrows as
 * std::invalid_argument before the device is touched. The buffer, the wire scratch string and the
 * candidate list are members reused between calls, so calls on one translator must not overlap.
 */
#include "protocol/TProtobufClientMessageTranslator.h"

#include "protobuf/gameclient_chat_combat.pb.h"
#include "protobuf/gameclient_envelope.pb.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/gameclient_session.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protocol/ProtocolLogging.h"
#include "protocol/TClientMessageBytes.h"
#include "protocol/TProtobufObjectPositionHelper.h"
#include "protocol/TProtocolWriter.h"
#include "shared/io/TIODeviceWriter.h"
#include "shared/crypto/TRsaHelper.h"

#include <QBuffer>
#include <QString>
#include <QtEndian>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace zarno::protobuf::protocol;

namespace zarno::protocol {

namespace {

using TFieldRefusal = TClientMessageBytes::TRefusal;

// Throws the exception type that translate catches. The noreturn mark lets encryptBlock end its
// catch branch with this call although that method has to return a value.
[[noreturn]] void refuse(const char* pField, const QString& Reason)
{
    TClientMessageBytes::refuse(pField, Reason);
}

// Bits goes into the refusal text and takes no part in the comparison: the value 256 with the
// maximum 0xFF and 8 bits gives "does not fit 8 bits" behind the field name.
void checkWidth(quint64 Value, quint64 Maximum, const char* pField, int Bits)
{
    TClientMessageBytes::checkWidth(Value, Maximum, pField, Bits);
}

// The message is laid out in a byte array of the translator's own and reaches the device in one write: a device
// write per field costs several times the field itself.
void appendUInt8(QByteArray& Bytes, quint8 Value)
{
    Bytes.append(static_cast<char>(Value));
}

// The bytes go out low byte first whatever the host's own order is: 0x0102 is appended as 02 01.
void appendUInt16(QByteArray& Bytes, quint16 Value)
{
    char Little[sizeof(Value)];
    qToLittleEndian(Value, Little);
    Bytes.append(Little, sizeof(Little));
}

// Same order as the 16-bit form: the value 1 is appended as 01 00 00 00.
void appendUInt32(QByteArray& Bytes, quint32 Value)
{
    char Little[sizeof(Value)];
    qToLittleEndian(Value, Little);
    Bytes.append(Little, sizeof(Little));
}

void appendBool(QByteArray& Bytes, bool Value)
{
    appendUInt8(Bytes, Value ? 1 : 0);
}

// This overload serves the plain login blocks, which are written through a device writer; the one
// below serves the message buffer. Both check first, so a refused value adds no byte.
void putUInt8(zarno::shared::TIODeviceWriter& Writer, quint64 Value, const char* pField)
{
    checkWidth(Value, 0xFF, pField, 8);
    Writer.writeUInt8(static_cast<quint8>(Value));
}

void putUInt8(QByteArray& Bytes, quint64 Value, const char* pField)
{
    checkWidth(Value, 0xFF, pField, 8);
    appendUInt8(Bytes, static_cast<quint8>(Value));
}

// Enumeration values are ints; a negative one must not pass as a large unsigned one.
quint64 enumValue(int Value)
{
    // A value of -1 becomes 2^64 - 1, which is above the maxima given to checkWidth and is
    // therefore refused. A bare cast to quint8 would send it as 255.
    return Value < 0 ? ~quint64(0) : static_cast<quint64>(Value);
}

void putCount(QByteArray& Bytes, int Count, int Bits, const char* pField)
{
    // Gives 255 for 8 bits and 65535 for 16. Callers must pass one of these two widths, because
    // the write below knows just a one-byte and a two-byte form.
    const int Maximum = (1 << Bits) - 1;
    if (Count > Maximum) {
        refuse(pField, QStringLiteral("has %1 entries, at most %2 fit").arg(Count).arg(Maximum));
    }
    if (Bits == 8) {
        appendUInt8(Bytes, static_cast<quint8>(Count));
    } else {
        appendUInt16(Bytes, static_cast<quint16>(Count));
    }
}

void putString(zarno::shared::TIODeviceWriter& Writer, const std::string& Utf8, const char* pField)
{
    const QString Text = QString::fromStdString(Utf8);
    // The length prefix has 16 bits, so 65535 UTF-16 units are the longest text. The limit is
    // tested after decoding: an accented letter such as é takes two bytes in Utf8 but counts as
    // one unit here.
    if (Text.size() > 0xFFFF) {
        refuse(pField, QStringLiteral("is longer than a string field holds"));
    }
    Writer.writeString16(Text);
}

// The same field as TIODeviceWriter::writeString16 writes: Latin-1 behind a 16-bit length.
void putString(QByteArray& Bytes, const std::string& Utf8, const char* pField)
{
    const QString Text = QString::fromStdString(Utf8);
    if (Text.size() > 0xFFFF) {
        refuse(pField, QStringLiteral("is longer than a string field holds"));
    }
    // The prefix holds the length of the decoded text, not that of the UTF-8 input. "héllo" is six
    // bytes in Utf8 and goes out as 05 00 followed by five Latin-1 bytes.
    appendUInt16(Bytes, static_cast<quint16>(Text.size()));
    Bytes.append(Text.toLatin1());
}

// Builds the name used in refusal texts: the generated enumeration name without its common prefix,
// then the number in parentheses. A number that the enumeration does not declare keeps an empty
// name, so the text still shows the number.
QString clientTypeName(int Type)
{
    static const std::string Prefix = "GAMECLIENT_MESSAGE_TYPE_";
    std::string Name = EGameclientMessageType_IsValid(Type)
        ? EGameclientMessageType_Name(static_cast<EGameclientMessageType>(Type))
        : std::string();
    // compare is also unequal for a name shorter than the prefix, the empty one included, so erase
    // runs only where the whole prefix is there to remove.
    if (Name.compare(0, Prefix.size(), Prefix) == 0) {
        Name.erase(0, Prefix.size());
    }
    return QStringLiteral("%1 (%2)").arg(QString::fromStdString(Name)).arg(Type);
}

// Login client type whose block carries three texts and a closing empty string instead of two texts.
constexpr int ClientTypeWithExtraTexts = 4;

// Types whose wire form is the type byte alone: nothing of their records is sent, and no writer is missing.
bool isTypeByteOnly(int Type)
{
    // The answer decides about the warning in translate and nothing else; the type byte is sent
    // either way. A new type that has no payload writer by design belongs in this list, or each
    // message of that type is logged as lacking a translator.
    switch (Type) {
    case GAMECLIENT_MESSAGE_TYPE_ENTERWORLD:
    case GAMECLIENT_MESSAGE_TYPE_QUITGAME:
    case GAMECLIENT_MESSAGE_TYPE_CONNECTION_PINGBACK:
    case GAMECLIENT_MESSAGE_TYPE_PING:
    case GAMECLIENT_MESSAGE_TYPE_PINGBACK:
    case GAMECLIENT_MESSAGE_TYPE_GONORTH:
    case GAMECLIENT_MESSAGE_TYPE_GOEAST:
    case GAMECLIENT_MESSAGE_TYPE_GOSOUTH:
    case GAMECLIENT_MESSAGE_TYPE_GOWEST:
    case GAMECLIENT_MESSAGE_TYPE_STOP:
    case GAMECLIENT_MESSAGE_TYPE_GONORTHEAST:
    case GAMECLIENT_MESSAGE_TYPE_GOSOUTHEAST:
    case GAMECLIENT_MESSAGE_TYPE_GOSOUTHWEST:
    case GAMECLIENT_MESSAGE_TYPE_GONORTHWEST:
    case GAMECLIENT_MESSAGE_TYPE_ROTATENORTH:
    case GAMECLIENT_MESSAGE_TYPE_ROTATEEAST:
    case GAMECLIENT_MESSAGE_TYPE_ROTATESOUTH:
    case GAMECLIENT_MESSAGE_TYPE_ROTATEWEST:
    case GAMECLIENT_MESSAGE_TYPE_CLOSENPCTRADE:
    case GAMECLIENT_MESSAGE_TYPE_ACCEPTTRADE:
    case GAMECLIENT_MESSAGE_TYPE_REJECTTRADE:
    case GAMECLIENT_MESSAGE_TYPE_OPENDEPOTSEARCH:
    case GAMECLIENT_MESSAGE_TYPE_CLOSEDEPOTSEARCH:
    case GAMECLIENT_MESSAGE_TYPE_GETCHANNELS:
    case GAMECLIENT_MESSAGE_TYPE_GUILDMESSAGE:
    case GAMECLIENT_MESSAGE_TYPE_CLOSENPCCHANNEL:
    case GAMECLIENT_MESSAGE_TYPE_LEAVEPARTY:
    case GAMECLIENT_MESSAGE_TYPE_OPENCHANNEL:
    case GAMECLIENT_MESSAGE_TYPE_OPENBOSSTIARY:
    case GAMECLIENT_MESSAGE_TYPE_OPENBOSSSLOTS:
    case GAMECLIENT_MESSAGE_TYPE_CANCEL:
    case GAMECLIENT_MESSAGE_TYPE_BLESSINGSDIALOG:
    case GAMECLIENT_MESSAGE_TYPE_MARKETSTATISTICS:
    case GAMECLIENT_MESSAGE_TYPE_CLOSEIMBUINGDIALOG:
    case GAMECLIENT_MESSAGE_TYPE_OPENREWARDWALL:
    case GAMECLIENT_MESSAGE_TYPE_DAILYREWARDHISTORY:
    case GAMECLIENT_MESSAGE_TYPE_OPENMONSTERCYCLOPEDIA:
    case GAMECLIENT_MESSAGE_TYPE_GETQUESTLOG:
    case GAMECLIENT_MESSAGE_TYPE_MARKETLEAVE:
    case GAMECLIENT_MESSAGE_TYPE_REQUESTSTORECATEGORIES:
        return true;
    default:
        return false;
    }
}

using TTranslator = TProtobufClientMessageTranslator;
using TDispatch = bool (*)(TTranslator&, const GameclientMessage&);

// Instantiated once per table row, which gives the differently typed writers one common function
// signature. A result of true means that the writer ran to its end, because a refusal leaves by
// exception; false means that nothing was appended.
template <typename TRecord, void (TTranslator::*Write)(const TRecord&)>
bool writeIfPresent(TTranslator& Translator, const GameclientMessage& Envelope)
{
    // GetExtension returns a default record for an absent extension. Without this test the first
    // row of the table would therefore claim every message and write a login.
    if (!Envelope.HasExtension(TRecord::payload)) {
        return false;
    }
    (Translator.*Write)(Envelope.GetExtension(TRecord::payload));
    return true;
}

// One row of the search table. The field number finds the payload in the envelope's wire form, and
// the function tests for the payload and writes it.
struct TPayloadDispatch
{
    int FieldNumber;
    TDispatch Dispatch;
};

// The payloads in the order in which the envelope is searched; the first one present is written.
#define W(Record, Writer) { Record::kPayloadFieldNumber, &writeIfPresent<Record, &TTranslator::Writer> },
// clang-format off
const TPayloadDispatch Dispatchers[] = {
    W(GameclientMessageLogin, translateLogin)
    W(GameclientMessageSecondaryLogin, translateSecondaryLogin)
    W(GameclientMessageGoPath, writeGoPath)
    W(GameclientMessageTrackBestiaryRace, writeTrackBestiaryRace)
    W(GameclientMessageEquipObject, writeEquipObject)
    W(GameclientMessageMoveObject, writeMoveObject)
    W(GameclientMessageToggleWrapState, writeToggleWrapState)
    W(GameclientMessageTurnObject, writeTurnObject)
    W(GameclientMessageConfigureShowOffSocket, writeConfigureShowOffSocket)
    W(GameclientMessageUseObject, writeUseObject)
    W(GameclientMessageUseTwoObjects, writeUseTwoObjects)
    W(GameclientMessageUseOnCreature, writeUseOnCreature)
    W(GameclientMessageLook, writeLook)
    W(GameclientMessageLookAtCreature, writeLookAtCreature)
    W(GameclientMessageInspectPlayer, writeInspectPlayer)
    W(GameclientMessageInspectObject, writeInspectObject)
    W(GameclientMessageCloseContainer, writeCloseContainer)
    W(GameclientMessageUpContainer, writeUpContainer)
    W(GameclientMessageSeekInContainer, writeSeekInContainer)
    W(GameclientMessageSetTactics, writeSetTactics)
    W(GameclientMessageBrowseField, writeBrowseField)
    W(GameclientMessageTalk, writeTalk)
    W(GameclientMessageMarketBrowse, writeMarketBrowse)
    W(GameclientMessageMarketCancel, writeMarketCancel)
    W(GameclientMessageMarketAccept, writeMarketAccept)
    W(GameclientMessageMarketCreate, writeMarketCreate)
    W(GameclientMessageLookNPCTrade, writeLookNPCTrade)
    W(GameclientMessageBuyObject, writeBuyObject)
    W(GameclientMessageSellObject, writeSellObject)
    W(GameclientMessageAttack, writeAttack)
    W(GameclientMessageFollow, writeFollow)
    W(GameclientMessageJoinChannel, writeJoinChannel)
    W(GameclientMessagePrivateChannel, writePrivateChannel)
    W(GameclientMessageLeaveChannel, writeLeaveChannel)
    W(GameclientMessageInviteToChannel, writeInviteToChannel)
    W(GameclientMessageExcludeFromChannel, writeExcludeFromChannel)
    W(GameclientMessageMount, writeMount)
    W(GameclientMessageGetOutfit, writeGetOutfit)
    W(GameclientMessageSetOutfit, writeSetOutfit)
    W(GameclientMessageSetCreaturePodiumConfiguration, writeSetCreaturePodiumConfiguration)
    W(GameclientMessageSetHirelingName, writeSetHirelingName)
    W(GameclientMessageInviteToParty, writeInviteToParty)
    W(GameclientMessageJoinParty, writeJoinParty)
    W(GameclientMessageRevokeInvitation, writeRevokeInvitation)
    W(GameclientMessagePassLeadership, writePassLeadership)
    W(GameclientMessageShareExperience, writeShareExperience)
    W(GameclientMessageJoinAggression, writeJoinAggression)
    W(GameclientMessageAddBuddy, writeAddBuddy)
    W(GameclientMessageRemoveBuddy, writeRemoveBuddy)
    W(GameclientMessageEditBuddy, writeEditBuddy)
    W(GameclientMessageBuddyGroup, writeBuddyGroup)
    W(GameclientMessageMarkGameNewsAsRead, writeMarkGameNewsAsRead)
    W(GameclientMessageOpenMonsterCyclopediaMonsters, writeOpenMonsterCyclopediaMonsters)
    W(GameclientMessageOpenMonsterCyclopediaRace, writeOpenMonsterCyclopediaRace)
    W(GameclientMessageMonsterBonusEffectAction, writeMonsterBonusEffectAction)
    W(GameclientMessageOpenCyclopediaCharacterInfo, writeOpenCyclopediaCharacterInfo)
    W(GameclientMessageTradeObject, writeTradeObject)
    W(GameclientMessageLookTrade, writeLookTrade)
    W(GameclientMessageFriendSystemAction, writeFriendSystemAction)
    W(GameclientMessageGetQuestLine, writeGetQuestLine)
    W(GameclientMessageAnswerModalDialog, writeAnswerModalDialog)
    W(GameclientMessageRuleViolationReport, writeRuleViolationReport)
    W(GameclientMessageEditText, writeEditText)
    W(GameclientMessageEditList, writeEditList)
    W(GameclientMessageEditGuildMessage, writeEditGuildMessage)
    W(GameclientMessageRequestStoreOffers, writeRequestStoreOffers)
    W(GameclientMessageBuyStoreOffer, writeBuyStoreOffer)
    W(GameclientMessageOpenTransactionHistory, writeOpenTransactionHistory)
    W(GameclientMessageGetTransactionDetails, writeGetTransactionDetails)
    W(GameclientMessageGetTransactionHistory, writeGetTransactionHistory)
    W(GameclientMessageGreet, writeGreet)
    W(GameclientMessageTransferCurrency, writeTransferCurrency)
    W(GameclientMessageBugReport, writeBugReport)
    W(GameclientMessageStoreEvent, writeStoreEvent)
    W(GameclientMessageApplyImbuement, writeApplyImbuement)
    W(GameclientMessageApplyClearingCharm, writeApplyClearingCharm)
    W(GameclientMessagePreyAction, writePreyAction)
    W(GameclientMessageRequestResourceBalance, writeRequestResourceBalance)
    W(GameclientMessageGetOfferDescription, writeGetOfferDescription)
    W(GameclientMessageGetObjectInfo, writeGetObjectInfo)
    W(GameclientMessageTeleport, writeTeleport)
    W(GameclientMessageCollectDailyReward, writeCollectDailyReward)
    W(GameclientMessageTrackQuestflags, writeTrackQuestflags)
    W(GameclientMessageQuickLoot, writeQuickLoot)
    W(GameclientMessageQuickLootBlackWhitelist, writeQuickLootBlackWhitelist)
    W(GameclientMessageGatherAll, writeGatherAll)
    W(GameclientMessageGemAtelier, writeGemAtelier)
    W(GameclientMessageManagedContainer, writeManagedContainer)
    W(GameclientMessageUpdateExivaOptions, writeUpdateExivaOptions)
    W(GameclientMessageStashAction, writeStashAction)
    W(GameclientMessageCyclopediaMapAction, writeCyclopediaMapAction)
    W(GameclientMessageDepotSearchType, writeDepotSearchType)
    W(GameclientMessageOpenParentContainer, writeOpenParentContainer)
    W(GameclientMessageDepotSearchRetrieve, writeDepotSearchRetrieve)
    W(GameclientMessageCyclopediaHouseAction, writeCyclopediaHouseAction)
    W(GameclientMessagePartyHuntAnalyser, writePartyHuntAnalyser)
    W(GameclientMessagePreyHuntingTaskAction, writePreyHuntingTaskAction)
    W(GameclientMessageHighscores, writeHighscores)
    W(GameclientMessageTeamFinderAssembleTeam, writeTeamFinderAssembleTeam)
    W(GameclientMessageTeamFinderJoinTeam, writeTeamFinderJoinTeam)
    W(GameclientMessageCharacterTradeConfigurationAction, writeCharacterTradeConfigurationAction)
    W(GameclientMessageGetTextForReport, writeGetTextForReport)
    W(GameclientMessageExaltationAction, writeExaltationAction)
    W(GameclientMessageOpenExaltationHistory, writeOpenExaltationHistory)
    W(GameclientMessageEditBossSlot, writeEditBossSlot)
    W(GameclientMessageRequestSkillWheel, writeRequestSkillWheel)
    W(GameclientMessageApplySkillWheel, writeApplySkillWheel)
    W(GameclientMessageTrackImbuements, writeTrackImbuements)
    W(GameclientMessageBuyToContainerChanged, writeBuyToContainerChanged)
};
// clang-format on
#undef W

// Taken from the table itself, so a new row is searched without a change here.
constexpr int DispatcherCount = static_cast<int>(std::size(Dispatchers));
// Rows 0 to 15, from the login to the inspect-object payload, are asked for without reading the
// wire form. A row inserted among them pushes the last one over the border: it is still found, but
// by the dearer way.
constexpr int DirectlyAskedPayloads = 16;
// The direct loop indexes the table up to this count without a test of its own, so a shorter table
// would be overrun.
static_assert(DirectlyAskedPayloads <= DispatcherCount);

// Position in the search order by payload field number.
int dispatcherIndex(int FieldNumber)
{
    // Built on the first call and shared by the translators from then on; C++ guarantees that a
    // local static is initialised once even when threads race for it. The table keeps its search
    // order, and this copy is sorted by field number for the binary search.
    static const std::vector<std::pair<int, int>> ByFieldNumber = [] {
        std::vector<std::pair<int, int>> Numbers;
        for (int Index = 0; Index < DispatcherCount; ++Index) {
            Numbers.emplace_back(Dispatchers[Index].FieldNumber, Index);
        }
        std::sort(Numbers.begin(), Numbers.end());
        return Numbers;
    }();
    // Indices start at 0, so the pair (FieldNumber, 0) sorts at or just before the entry of that
    // field and lower_bound lands on it. For a number without a row it lands on the next higher
    // number or on the end, and the comparison below turns both into -1.
    const auto Found = std::lower_bound(ByFieldNumber.begin(), ByFieldNumber.end(), std::make_pair(FieldNumber, 0));
    return Found != ByFieldNumber.end() && Found->first == FieldNumber ? Found->second : -1;
}

// The search order's entries whose field numbers the envelope's wire form holds, in search order; false when the
// wire form cannot be read. The lite runtime cannot list an envelope's extensions, and asking for each of the
// hundred payloads in turn costs more than the whole message, while one reading of the wire form costs little.
bool payloadCandidates(const GameclientMessage& Envelope, std::string& Wire, std::vector<int>& Candidates)
{
    using google::protobuf::internal::WireFormatLite;
    // The vector is reused and still holds the candidates of the message before.
    Candidates.clear();
    // The partial form skips the check for required fields, so an incomplete envelope can be
    // searched as well.
    if (!Envelope.SerializePartialToString(&Wire)) {
        return false;
    }
    google::protobuf::io::CodedInputStream Input(
        reinterpret_cast<const quint8*>(Wire.data()), static_cast<int>(Wire.size()));
    // ReadTag returns 0 at the end of the input, which ends the loop.
    while (const quint32 Tag = Input.ReadTag()) {
        // Fields of the envelope that have no row, its type for one, give -1 and are passed over.
        // The tags seen here are those of the top level, since SkipField steps over a nested
        // record as a whole.
        const int Index = dispatcherIndex(WireFormatLite::GetTagFieldNumber(Tag));
        if (Index >= 0) {
            Candidates.push_back(Index);
        }
        // Fails on a value that is cut short or malformed. The candidates gathered so far are then
        // incomplete, and the caller must not rely on them.
        if (!WireFormatLite::SkipField(&Input, Tag)) {
            return false;
        }
    }
    // A tag of 0 also ends the loop on a fault; only the end of the bytes is a clean end.
    if (Input.CurrentPosition() != static_cast<int>(Wire.size())) {
        // Not an error for the caller, which then falls back to asking for the payloads one by
        // one.
        return false;
    }
    // The fields arrive in the order of the wire form, while precedence is that of the table:
    // candidates found as 40, 17 are tried as 17, 40. An index may appear twice if its field does,
    // which does no harm because the search stops at the first payload written.
    std::sort(Candidates.begin(), Candidates.end());
    return true;
}

} // namespace

// Shares the protocol writer and both helpers with their other owners, and throws
// std::invalid_argument if one of the three is null.
TProtobufClientMessageTranslator::TProtobufClientMessageTranslator(std::shared_ptr<TProtocolWriter> pProtocolWriter,
    std::shared_ptr<::shared::TRsaHelper> pRsaHelper,
    std::shared_ptr<TProtobufObjectPositionHelper> pObjectPositionHelper, const TAppearanceTypeSets& AppearanceTypeSets)
    : m_pProtocolWriter(std::move(pProtocolWriter))
    , m_pRsaHelper(std::move(pRsaHelper))
    , m_pObjectPositionHelper(std::move(pObjectPositionHelper))
    , m_AppearanceTypeSets(AppearanceTypeSets)
{
    // Tests the members and not the parameters, which have been moved from and are empty by now.
    if (!m_pProtocolWriter || !m_pRsaHelper || !m_pObjectPositionHelper) {
        throw std::invalid_argument("TProtobufClientMessageTranslator needs its writer and helpers");
    }
    // Stands after the null check because it calls through the protocol writer. translate uses
    // this device writer for the finished message.
    m_pDeviceWriter = m_pProtocolWriter->deviceWriter();
    // Reserved, so that emptying it between messages keeps the allocation.
    m_Message.reserve(MessageBufferReserve);
}

TProtobufClientMessageTranslator::~TProtobufClientMessageTranslator() = default;

QString TProtobufClientMessageTranslator::messageTypeName(int Type)
{
    return clientTypeName(Type);
}

// Sends one message, or throws std::invalid_argument for a null pointer or a refused field. In
// both of these cases the device has received nothing, so the stream stays aligned for the next
// message.
void TProtobufClientMessageTranslator::translate(const std::shared_ptr<GameclientMessage>& pMessage)
{
    if (!pMessage) {
        throw std::invalid_argument("TProtobufClientMessageTranslator: no client message to translate");
    }
    const int Type = pMessage->type();
    // A refused message leaves its bytes here, never on the device; the next one starts afresh.
    m_Message.resize(0);
    // Stays false when no payload was found, which is normal for the types that consist of the
    // type byte alone.
    bool Written = false;
    try {
        // Every type value is below 256, so the type byte is the type itself.
        appendUInt8(m_Message, static_cast<quint8>(Type));
        // The writers append behind the type byte, so the byte has to be in the buffer before this
        // call.
        Written = writeFirstPresentPayload(*pMessage);
    } catch (const TFieldRefusal& Refusal) {
        // Adds the message name to the field name and the reason, which the writers cannot do
        // because they do not know the type. Other exceptions are not caught here and reach the
        // caller as they are, also ahead of the device write.
        throw std::invalid_argument(
            QStringLiteral("Client message %1 refused: %2").arg(clientTypeName(Type), Refusal.what()).toStdString());
    }
    // A warning and not a refusal: the message goes out below as its type byte alone.
    if (!Written && !isTypeByteOnly(Type)) {
        qCWarning(lcProtocol) << "TProtobufClientMessageTranslator: received GameClientMessage with no or unexpected "
                                 "extension. Did you forget to implement a translator?";
    }
    // The one place where message bytes reach the device. Each writer has finished by now, so no
    // refusal can follow.
    m_pDeviceWriter->writeBytes(m_Message);
    // resize keeps the reserved allocation, whereas clear() would give it up.
    m_Message.resize(0);
}

// Returns whether a payload was written. If the envelope holds several, the first in table order
// is sent and the others are ignored, so the order of the rows decides between them.
bool TProtobufClientMessageTranslator::writeFirstPresentPayload(const GameclientMessage& Envelope)
{
    // The first entries (login, movement, objects, containers: the messages sent most) are asked for directly,
    // which costs less than reading the wire form of a message with nested records.
    for (int Index = 0; Index < DirectlyAskedPayloads; ++Index) {
        // A refusal thrown by a writer passes through here to translate; the search does not go on
        // to another payload.
        if (Dispatchers[Index].Dispatch(*this, Envelope)) {
            return true;
        }
    }
    // Every payload the envelope holds is among the candidates, and each dispatcher still asks for its own: the
    // result is that of asking for every payload in search order.
    if (payloadCandidates(Envelope, m_EnvelopeWire, m_PayloadCandidates)) {
        for (const int Index : m_PayloadCandidates) {
            // The direct loop has already asked for the rows below the border, so their indices
            // are passed over here.
            if (Index >= DirectlyAskedPayloads && Dispatchers[Index].Dispatch(*this, Envelope)) {
                return true;
            }
        }
        // The wire form was read to its end and none of its candidates was written, so asking for
        // the remaining rows could find nothing more.
        return false;
    }
    // Reached when the wire form could not be read. The rows behind the directly asked ones are
    // then tried in turn, at a higher cost but with the same precedence.
    for (int Index = DirectlyAskedPayloads; Index < DispatcherCount; ++Index) {
        if (Dispatchers[Index].Dispatch(*this, Envelope)) {
            return true;
        }
    }
    return false;
}

// Lets the callback fill a plain block and returns that block encrypted by the RSA helper. The
// callback may refuse a field: the exception then passes through, the wipe still runs, and
// m_Message is left as it was because the result is handed back rather than appended.
QByteArray TProtobufClientMessageTranslator::encryptBlock(
    const std::function<void(zarno::shared::TIODeviceWriter&)>& WritePlainBlock)
{
    // Held by a shared pointer because the device writer below is given the device in that form.
    auto pPlainBuffer = std::make_shared<QBuffer>();
    pPlainBuffer->open(QIODevice::WriteOnly);
    // A reference to the buffer's own array. A copy would detach as soon as it is written to, and
    // the wipe would then miss the bytes in the buffer.
    QByteArray& Plain = pPlainBuffer->buffer();
    // The plain block holds the cipher key and the credentials: it is wiped on every way out.
    struct TWipe
    {
        // Wipe is declared after pPlainBuffer and so is destroyed before it, which keeps this
        // reference valid while the destructor fills the bytes.
        QByteArray& Bytes;
        ~TWipe() { Bytes.fill('\0'); }
    } Wipe { Plain };
    {
        // The inner scope ends the block writer before the bytes are read for encryption.
        // Little-endian here matches the fields appended to the message itself.
        zarno::shared::TIODeviceWriter BlockWriter(QDataStream::LittleEndian, pPlainBuffer);
        WritePlainBlock(BlockWriter);
    }
    try {
        return m_pRsaHelper->encrypt(Plain);
    } catch (const std::invalid_argument&) {
        // Turns the helper's std::invalid_argument into a refusal, so that translate adds the
        // message type to the text. The size in it is that of the plain block, which grows with
        // the texts the block holds.
        refuse("encrypted block", QStringLiteral("of %1 bytes does not fit the server key").arg(Plain.size()));
    }
}

// Writes the clear fields in record order and the encrypted block at the end, although the block
// is built first. Field names starting with "7." in a refusal point into the block, the others at
// the login record itself.
void TProtobufClientMessageTranslator::translateLogin(const GameclientMessageLogin& Message)
{
    const LoginRSAEncryptedBlock& Block = Message.encrypted_block();
    // Changes the layout inside the block; the fields outside it are the same for both forms.
    const bool ExtraTexts = Message.client_type() == ClientTypeWithExtraTexts;
    // The block is encrypted first, so that a refused block leaves nothing written.
    const QByteArray Encrypted = encryptBlock([&Block, ExtraTexts](zarno::shared::TIODeviceWriter& Writer) {
        Writer.writeUInt8(0);
        Writer.writeBytes(QByteArray::fromStdString(Block.frame_cipher_key()));
        Writer.writeUInt8(0);
        if (ExtraTexts) {
            // The texts do not follow their field numbers: this form sends 7.6, 7.1, 7.7, and the
            // other one 7.2, 7.1. The reader gets no tags, so the order of these calls is the
            // format.
            putString(Writer, Block.extra_text_1(), "field 7.6");
            putString(Writer, Block.character_name(), "field 7.1");
            putString(Writer, Block.extra_text_2(), "field 7.7");
            Writer.writeString16(QString());
        } else {
            putString(Writer, Block.session_credential(), "field 7.2");
            putString(Writer, Block.character_name(), "field 7.1");
        }
        Writer.writeUInt32(Block.challenge_timestamp());
        // One byte on the wire, hence the check; the timestamp before it has the full 32 bits.
        putUInt8(Writer, Block.challenge_random(), "field 7.4");
    });
    // The appends below cast without a check, and a cast drops the high bits silently: a protocol
    // version of 65537 would be sent as 1. The two enumeration values go through enumValue first,
    // so that a negative one fails as well.
    checkWidth(enumValue(Message.client_type()), 0xFFFF, "field 1", 16);
    checkWidth(Message.protocol_version(), 0xFFFF, "field 2", 16);
    checkWidth(enumValue(Message.connection_type()), 0xFF, "field 6", 8);
    appendUInt16(m_Message, static_cast<quint16>(Message.client_type()));
    appendUInt16(m_Message, static_cast<quint16>(Message.protocol_version()));
    appendUInt32(m_Message, Message.client_version_number());
    // Can still refuse after the numbers have been appended. That is harmless, because translate
    // drops the whole buffer on a refusal.
    putString(m_Message, Message.client_version(), "field 4");
    putString(m_Message, Message.session_text(), "field 5");
    appendUInt8(m_Message, static_cast<quint8>(Message.connection_type()));
    // Appended without a length of its own, as the last part of the message.
    m_Message.append(Encrypted);
}

// Works like translateLogin with a smaller block: a zero byte and two texts, without a cipher key
// or challenge. Outside the block it sends just the connection type.
void TProtobufClientMessageTranslator::translateSecondaryLogin(const GameclientMessageSecondaryLogin& Message)
{
    const SecondaryLoginRSAEncryptedBlock& Block = Message.encrypted_block();
    const QByteArray Encrypted = encryptBlock([&Block](zarno::shared::TIODeviceWriter& Writer) {
        Writer.writeUInt8(0);
        putString(Writer, Block.session_credential_hash(), "field 2.1");
        putString(Writer, Block.secondary_connection_token(), "field 2.2");
    });
    // Stands after the encryption, so a block that is refused leaves no more than the type byte in
    // the buffer.
    putUInt8(m_Message, enumValue(Message.connection_type()), "field 1");
    m_Message.append(Encrypted);
}

// Resolves an object position to a map coordinate through the helper and appends that. The lookup
// stands outside the try block, so an exception raised by it is not reported as a refusal of this
// field.
void TProtobufClientMessageTranslator::writePosition(const ObjectPosition& Position, const char* pField)
{
    const zarno::worldmap::TWorldMapCoordinate Coordinate = m_pObjectPositionHelper->getCoordinate(Position);
    try {
        TProtocolWriter::appendPosition(m_Message, Coordinate);
    } catch (const std::out_of_range& Error) {
        // translate catches the refusal type and not its base class. Without this conversion a
        // coordinate out of range would leave translate as std::out_of_range, without the field or
        // the message type in its text.
        refuse(pField, QString::fromLatin1(Error.what()));
    }
}

void TProtobufClientMessageTranslator::writePosition(const Coordinate& Coordinate, const char* pField)
{
    // Record values are unsigned; one beyond the signed coordinate stays out of range instead of wrapping.
    const auto component = [](quint32 Value) { return static_cast<qint32>(std::min<quint32>(Value, 0x7FFFFFFF)); };
    // With the clamp a component of 0xFFFFFFFF arrives as 2147483647; a bare cast would make it
    // -1.
    try {
        TProtocolWriter::appendPosition(
            m_Message, { component(Coordinate.x()), component(Coordinate.y()), component(Coordinate.z()) });
    } catch (const std::out_of_range& Error) {
        refuse(pField, QString::fromLatin1(Error.what()));
    }
}

// Appends the reference to an object that many messages share: its position, its type id in 16
// bits and its stack position in 8. The stack position comes from the helper, which is given both
// the position and the identifier. pField names the two record fields together, as in "fields
// 1,2".
void TProtobufClientMessageTranslator::writeObject(
    const ObjectPosition& Position, const ObjectIdentifier& Identifier, const char* pField)
{
    // Everything is checked before the first byte, so the field names stay those of the reference as a whole.
    const quint32 StackPosition = m_pObjectPositionHelper->getObjectStackPosition(Position, Identifier);
    checkWidth(Identifier.type_id(), 0xFFFF, pField, 16);
    checkWidth(StackPosition, 0xFF, pField, 8);
    // The position goes first on the wire, ahead of the two values checked above.
    writePosition(Position, pField);
    appendUInt16(m_Message, static_cast<quint16>(Identifier.type_id()));
    appendUInt8(m_Message, static_cast<quint8>(StackPosition));
}

void TProtobufClientMessageTranslator::writeGoPath(const GameclientMessageGoPath& Message)
{
    // The count precedes the steps: a path of three steps takes four bytes, and an empty path the
    // single byte 0. A path of 256 steps is refused with "has 256 entries, at most 255 fit".
    putCount(m_Message, Message.steps_size(), 8, "field 1");
    for (const int Step : Message.steps()) {
        // Checked step by step as the bytes are written; a refusal midway leaves a partial list in
        // the buffer, which translate discards.
        putUInt8(m_Message, enumValue(Step), "field 1 entry");
    }
}

void TProtobufClientMessageTranslator::writeEquipObject(const GameclientMessageEquipObject& Message)
{
    // Both checks are needed because the casts below cut silently: a subtype of 256 would go out
    // as 0.
    checkWidth(Message.object().type_id(), 0xFFFF, "field 1.1", 16);
    checkWidth(Message.object().subtype(), 0xFF, "field 1.2", 8);
    appendUInt16(m_Message, static_cast<quint16>(Message.object().type_id()));
    appendUInt8(m_Message, static_cast<quint8>(Message.object().subtype()));
}

void TProtobufClientMessageTranslator::writeMoveObject(const GameclientMessageMoveObject& Message)
{
    // Checked ahead, so the error names the field rather than the first one written after it.
    checkWidth(Message.amount(), 0xFF, "field 4", 8);
    // The source is a full object reference with type id and stack position, while the destination
    // after it is a bare position.
    writeObject(Message.source(), Message.object(), "fields 1,2");
    writePosition(Message.destination(), "field 3");
    appendUInt8(m_Message, static_cast<quint8>(Message.amount()));
}

void TProtobufClientMessageTranslator::writeToggleWrapState(const GameclientMessageToggleWrapState& Message)
{
    writeObject(Message.position(), Message.object(), "fields 1,2");
}

void TProtobufClientMessageTranslator::writeTurnObject(const GameclientMessageTurnObject& Message)
{
    writeObject(Message.position(), Message.object(), "fields 1,2");
}

void TProtobufClientMessageTranslator::writeConfigureShowOffSocket(
    const GameclientMessageConfigureShowOffSocket& Message)
{
    writeObject(Message.position(), Message.object(), "fields 1,2");
}

void TProtobufClientMessageTranslator::writeUseObject(const GameclientMessageUseObject& Message)
{
    // The container id is sent last but checked first, before the helper is asked about the
    // object.
    checkWidth(Message.container_id(), 0xFF, "field 3", 8);
    writeObject(Message.position(), Message.object(), "fields 1,2");
    appendUInt8(m_Message, static_cast<quint8>(Message.container_id()));
}

void TProtobufClientMessageTranslator::writeUseTwoObjects(const GameclientMessageUseTwoObjects& Message)
{
    writeObject(Message.position(), Message.object(), "fields 1,2");
    // The same layout a second time. The different field names tell in a refusal which of the two
    // objects was at fault.
    writeObject(Message.target_position(), Message.target_object(), "fields 3,4");
}

void TProtobufClientMessageTranslator::writeUseOnCreature(const GameclientMessageUseOnCreature& Message)
{
    writeObject(Message.position(), Message.object(), "fields 1,2");
    appendUInt32(m_Message, Message.creature_id());
}

void TProtobufClientMessageTranslator::writeLook(const GameclientMessageLook& Message)
{
    writeObject(Message.position(), Message.object(), "fields 1,2");
}

void TProtobufClientMessageTranslator::writeLookAtCreature(const GameclientMessageLookAtCreature& Message)
{
    appendUInt32(m_Message, Message.creature_id());
}

void TProtobufClientMessageTranslator::writeInspectPlayer(const GameclientMessageInspectPlayer& Message)
{
    const int Command = Message.command();
    putUInt8(m_Message, enumValue(Command), "field 2");
    // Only the commands about one player name the player.
    if (Command >= INSPECT_PLAYER_COMMAND_INVITE_TO_INSPECT && Command <= INSPECT_PLAYER_COMMAND_REVOKE_INVITATION) {
        appendUInt32(m_Message, Message.creature_id());
    }
}

void TProtobufClientMessageTranslator::writeInspectObject(const GameclientMessageInspectObject& Message)
{
    const int Location = Message.location();
    // The location decides which of the record's fields follow it. The named cases can cast it
    // straight to a byte because the label fixes its value; the default case may hold another
    // number and goes through the checked form.
    switch (Location) {
    case LOCATION_IDENTIFIER_POSITION:
        appendUInt8(m_Message, static_cast<quint8>(Location));
        writePosition(Message.position(), "field 2");
        break;
    case LOCATION_IDENTIFIER_NPCTRADE:
    case LOCATION_IDENTIFIER_ITEMINFO:
        // Here the object is named by type and subtype alone, without a position, so writeObject
        // does not apply.
        checkWidth(Message.object().type_id(), 0xFFFF, "field 3.1", 16);
        checkWidth(Message.object().subtype(), 0xFF, "field 3.2", 8);
        appendUInt8(m_Message, static_cast<quint8>(Location));
        appendUInt16(m_Message, static_cast<quint16>(Message.object().type_id()));
        appendUInt8(m_Message, static_cast<quint8>(Message.object().subtype()));
        break;
    case LOCATION_IDENTIFIER_SAFE_TRADE:
        checkWidth(Message.index(), 0xFF, "field 5", 8);
        appendUInt8(m_Message, static_cast<quint8>(Location));
        appendUInt8(m_Message, static_cast<quint8>(Message.trade_side()));
        appendUInt8(m_Message, static_cast<quint8>(Message.index()));
        break;
    default:
        // Sends the location byte with nothing behind it, provided that it fits 8 bits.
        putUInt8(m_Message, enumValue(Location), "field 1");
        break;
    }
}

void TProtobufClientMessageTranslator::writeCloseContainer(const GameclientMessageCloseContainer& Message)
{
    putUInt8(m_Message, Message.container_id(), "field 1");
}

void TProtobufClientMessageTranslator::writeUpContainer(const GameclientMessageUpContainer& Message)
{
    putUInt8(m_Message, Message.container_id(), "field 1");
}

void TProtobufClientMessageTranslator::writeSeekInContainer(const GameclientMessageSeekInContainer& Message)
{
    checkWidth(Message.container_id(), 0xFF, "field 1", 8);
    // The index has 16 bits, unlike its neighbours: 300 goes out as 2C 01.
    checkWidth(Message.index(), 0xFFFF, "field 2", 16);
    checkWidth(Message.flag(), 0xFF, "field 3", 8);
    appendUInt8(m_Message, static_cast<quint8>(Message.container_id()));
    appendUInt16(m_Message, static_cast<quint16>(Message.index()));
    appendUInt8(m_Message, static_cast<quint8>(Message.flag()));
}

void TProtobufClientMessageTranslator::writeBrowseField(const GameclientMessageBrowseField& Message)
{
    writePosition(Message.coordinate(), "field 1");
}

// The type id and stack position are taken from the record's target as they stand. writeObject is
// not used because it would ask the helper for the stack position.
void TProtobufClientMessageTranslator::writeSetCreaturePodiumConfiguration(
    const GameclientMessageSetCreaturePodiumConfiguration& Message)
{
    const ShowOffSocketConfiguration& Configuration = Message.configuration();
    const ShowOffSocketTarget& Target = Configuration.target();
    checkWidth(Target.type_id(), 0xFFFF, "field 2.1.3", 16);
    checkWidth(Target.stack_position(), 0xFF, "field 2.1.2", 8);
    // The race id leads on the wire although it is not part of the configuration that follows.
    appendUInt32(m_Message, Message.race_id());
    writePosition(Target.coordinate(), "field 2.1.1");
    appendUInt16(m_Message, static_cast<quint16>(Target.type_id()));
    appendUInt8(m_Message, static_cast<quint8>(Target.stack_position()));
    appendUInt8(m_Message, static_cast<quint8>(Configuration.direction()));
    appendBool(m_Message, Configuration.show_socket());
    appendBool(m_Message, Configuration.show_outfit());
}

void TProtobufClientMessageTranslator::writeGetObjectInfo(const GameclientMessageGetObjectInfo& Message)
{
    // The whole list is checked first: a refused entry must not leave a count and half the entries behind.
    for (const ObjectIdentifier& Object : Message.objects()) {
        checkWidth(Object.type_id(), 0xFFFF, "field 1 entry .1", 16);
        checkWidth(Object.subtype(), 0xFF, "field 1 entry .2", 8);
    }
    // Each entry takes three bytes behind the one-byte count, so two objects make 1 + 2 * 3 = 7
    // bytes. An empty list is sent as a single 0.
    putCount(m_Message, Message.objects_size(), 8, "field 1");
    for (const ObjectIdentifier& Object : Message.objects()) {
        appendUInt16(m_Message, static_cast<quint16>(Object.type_id()));
        appendUInt8(m_Message, static_cast<quint8>(Object.subtype()));
    }
}

void TProtobufClientMessageTranslator::writeTeleport(const GameclientMessageTeleport& Message)
{
    writePosition(Message.coordinate(), "field 1");
}

void TProtobufClientMessageTranslator::writeQuickLoot(const GameclientMessageQuickLoot& Message)
{
    // The record numbers the object before the position, hence "2,1" in the name; the wire order
    // is that of writeObject all the same.
    writeObject(Message.position(), Message.object(), "fields 2,1");
    appendBool(m_Message, Message.all_on_field());
}

void TProtobufClientMessageTranslator::writeQuickLootBlackWhitelist(
    const GameclientMessageQuickLootBlackWhitelist& Message)
{
    // Checked in a pass of its own because the loop that fills the list casts each id without a
    // test.
    for (const quint32 TypeId : Message.type_ids()) {
        checkWidth(TypeId, 0xFFFF, "field 2 entry", 16);
    }
    putUInt8(m_Message, enumValue(Message.list_type()), "field 1");
    // The count has 16 bits here, where the other lists have 8, so up to 65535 ids fit.
    putCount(m_Message, Message.type_ids_size(), 16, "field 2");
    // The list grows the message once, not once per entry.
    const int Start = m_Message.size();
    // Two bytes per id: three ids lengthen the message by six. putCount has already limited the
    // number of entries, which keeps this product small.
    m_Message.resize(Start + Message.type_ids_size() * static_cast<int>(sizeof(quint16)));
    // Must be taken after resize, which may move the bytes. It stays valid through the loop
    // because nothing there changes the size of the message.
    char* pEntry = m_Message.data() + Start;
    for (const quint32 TypeId : Message.type_ids()) {
        // Fills exactly the two bytes reserved for this entry: 513, which is 0x0201, is stored as
        // 01 02.
        qToLittleEndian(static_cast<quint16>(TypeId), pEntry);
        pEntry += sizeof(quint16);
    }
}

// The same object reference as in writeQuickLoot, without the flag behind it.
void TProtobufClientMessageTranslator::writeGatherAll(const GameclientMessageGatherAll& Message)
{
    writeObject(Message.position(), Message.object(), "fields 2,1");
}

// The action gives the body one of three shapes: action and flag for the fallback, action,
// category and object reference for the two selections, action and category for the rest.
void TProtobufClientMessageTranslator::writeManagedContainer(const GameclientMessageManagedContainer& Message)
{
    const int Action = Message.action();
    putUInt8(m_Message, enumValue(Action), "field 1");
    if (Action == LOOT_CONTAINER_FALLBACK) {
        appendBool(m_Message, Message.fallback());
        // The fallback applies to no category, so the message has to end here; a category byte
        // would be read as the start of something else.
        return;
    }
    putUInt8(m_Message, enumValue(Message.category()), "field 2");
    // These two actions point at an object, which the remaining ones leave out.
    if (Action == LOOT_CONTAINER_SELECT || Action == OBTAIN_CONTAINER_SELECT) {
        writeObject(Message.position(), Message.object(), "fields 4,3");
    }
}

// The action decides both which fields follow and how wide the amount is: 8 bits for stowing one
// object, 32 for retrieving.
void TProtobufClientMessageTranslator::writeStashAction(const GameclientMessageStashAction& Message)
{
    const int Action = Message.action();
    switch (Action) {
    case STASH_ACTION_STOW:
    case STASH_ACTION_STOWCONTAINERCONTENT:
    case STASH_ACTION_STOWALLOFTYPE:
        // The other two stow actions do not send the amount, so a value above 255 in it must not
        // refuse them.
        if (Action == STASH_ACTION_STOW) {
            checkWidth(Message.amount(), 0xFF, "field 4", 8);
        }
        appendUInt8(m_Message, static_cast<quint8>(Action));
        writeObject(Message.position(), Message.object(), "fields 2,3");
        // The amount stands behind the object reference, so it cannot be written together with its
        // check above.
        if (Action == STASH_ACTION_STOW) {
            appendUInt8(m_Message, static_cast<quint8>(Message.amount()));
        }
        break;
    case STASH_ACTION_RETRIEVE:
        // Retrieving names the object by type id alone, without position or stack position.
        checkWidth(Message.object().type_id(), 0xFFFF, "field 3.1", 16);
        appendUInt8(m_Message, static_cast<quint8>(Action));
        appendUInt16(m_Message, static_cast<quint16>(Message.object().type_id()));
        // All 32 bits are sent, so an amount of 300 passes here while the stow action refuses it.
        appendUInt32(m_Message, Message.amount());
        appendUInt8(m_Message, static_cast<quint8>(Message.retrieve_source()));
        break;
    default:
        putUInt8(m_Message, enumValue(Action), "field 1");
        break;
    }
}

void TProtobufClientMessageTranslator::writeDepotSearchType(const GameclientMessageDepotSearchType& Message)
{
    const AppearanceTypeUpgradeable& Object = Message.object();
    checkWidth(Object.type_id(), 0xFFFF, "field 1.1", 16);
    checkWidth(Object.upgrade_tier(), 0xFF, "field 1.2", 8);
    appendUInt16(m_Message, static_cast<quint16>(Object.type_id()));
    // Presence decides and not the value: a tier set to 0 still takes a byte, while an absent one
    // takes none. The body is thus two or three bytes long.
    if (Object.has_upgrade_tier()) {
        appendUInt8(m_Message, static_cast<quint8>(Object.upgrade_tier()));
    }
}

void TProtobufClientMessageTranslator::writeOpenParentContainer(const GameclientMessageOpenParentContainer& Message)
{
    // No type id or stack position follows, unlike in the messages that go through writeObject.
    writePosition(Message.position(), "field 1");
}

void TProtobufClientMessageTranslator::writeDepotSearchRetrieve(const GameclientMessageDepotSearchRetrieve& Message)
{
    const AppearanceTypeUpgradeable& Object = Message.object();
    checkWidth(Object.type_id(), 0xFFFF, "field 1.1", 16);
    checkWidth(Object.upgrade_tier(), 0xFF, "field 1.2", 8);
    appendUInt16(m_Message, static_cast<quint16>(Object.type_id()));
    // The optional byte sits between the type id and the source, giving a body of three or four
    // bytes. Nothing on the wire marks whether it is there, so the record must set the tier
    // exactly when the reader of that type expects one.
    if (Object.has_upgrade_tier()) {
        appendUInt8(m_Message, static_cast<quint8>(Object.upgrade_tier()));
    }
    appendUInt8(m_Message, static_cast<quint8>(Message.source()));
}

// The body is the bare object reference, as in writeLook and writeTurnObject; the type byte alone
// tells these messages apart.
void TProtobufClientMessageTranslator::writeGetTextForReport(const GameclientMessageGetTextForReport& Message)
{
    writeObject(Message.position(), Message.object(), "fields 1,2");
}

} // namespace zarno::protocol
