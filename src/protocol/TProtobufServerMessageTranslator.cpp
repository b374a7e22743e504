/*
 * Turns the bytes of a device reader into protobuf envelopes, one message per call. translate
 * reads a type byte, takes an envelope from a reuse pool, sets the type and lets readPayload add
 * the matching extension and read its fields. The readers consume fields in wire order with no
 * message length to fall back on, so one field too many or too few shifts whatever is read next.
 * The serialized variants bypass the field readers and let protobuf parse a counted block. Client
 * messages go the same two ways, but in fresh envelopes.
 */
#include "protocol/TProtobufServerMessageTranslator.h"

#include "protobuf/CheckedEnumValue.h"
#include "protobuf/gameclient_envelope.pb.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/gameserver_progression.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protocol/ServerMessageReading.h"
#include "protocol/TProtocolReader.h"
#include "shared/io/TIODeviceReader.h"

#include <algorithm>
#include <stdexcept>

namespace zarno::protocol {

using namespace zarno::protobuf::protocol;

namespace {

// Gives currentCentre an answer before any message has been read.
const zarno::worldmap::TWorldMapCoordinate InitialMapCentre(10, 8, 7);

// Envelopes kept for reuse. A receiver that holds on to envelopes (a queue on a timer, a recorder) only makes the
// pool hand out new ones; it never loses what it holds.
constexpr std::size_t PooledEnvelopes = 16;

} // namespace

TProtobufServerMessageTranslator::TProtobufServerMessageTranslator(
    const TAppearanceTypeSets& AppearanceTypeSets, std::shared_ptr<TProtocolReader> pProtocolReader)
    : m_pProtocolReader(std::move(pProtocolReader))
    , m_MapCentre(InitialMapCentre)
    , m_AppearanceTypeSets(AppearanceTypeSets)
{
    // The initializer list has only moved the pointer so far, so a null reader ends here and not
    // in the call to deviceReader below.
    if (!m_pProtocolReader) {
        throw std::invalid_argument("TProtobufServerMessageTranslator needs a protocol reader");
    }
    // Fetched once and kept; the field readers below do not go through the protocol reader again.
    m_pDeviceReader = m_pProtocolReader->deviceReader();
}

TProtobufServerMessageTranslator::~TProtobufServerMessageTranslator() = default;

bool TProtobufServerMessageTranslator::isKnownServerMessageType(quint8 Type)
{
    // Both ends count: Between(5, 9) covers 5, 6, 7, 8 and 9.
    const auto Between = [Type](int First, int Last) { return Type >= First && Type <= Last; };
    // 99 is named by no message either, although it sits between named ones.
    const bool Unnamed = Type == 0 || Between(5, 9) || Between(12, 14) || Between(16, 19) || Type == 27 || Type == 28
        || Between(32, 39) || Between(46, 92) || Type == 99 || Type == 193 || Type == 196 || Type == 255;
    // Both tests are needed. The list above rules out bytes whether or not the enumeration
    // declares them, such as 0, the unknown type itself; IsValid rules out any further number that
    // the enumeration lacks.
    return !Unnamed && GAMESERVER_MESSAGE_TYPE_IsValid(Type);
}

std::shared_ptr<GameserverMessage> TProtobufServerMessageTranslator::takeEnvelope()
{
    // Each pooled envelope is tried at most once, beginning behind the one tried last, so the loop
    // ends even when receivers hold them all. While the pool is empty the body does not run, which
    // also keeps the modulo below from dividing by zero.
    for (std::size_t Tried = 0; Tried < m_EnvelopePool.size(); ++Tried) {
        // A reference and not a copy: a copied pointer would raise use_count to at least 2, and no
        // envelope would ever count as free.
        std::shared_ptr<GameserverMessage>& pPooled = m_EnvelopePool[m_NextPooledEnvelope];
        m_NextPooledEnvelope = (m_NextPooledEnvelope + 1) % m_EnvelopePool.size();
        // Only the pool holds it: no receiver can see it change.
        if (pPooled.use_count() == 1) {
            // Without this, fields and extensions of the previous message would show through in
            // the next one. Protobuf keeps the memory of cleared fields, which is what makes reuse
            // pay.
            pPooled->Clear();
            return pPooled;
        }
    }
    auto pEnvelope = std::make_shared<GameserverMessage>();
    // When all 16 are held, the new envelope goes out without joining the pool and is freed with
    // its last holder.
    if (m_EnvelopePool.size() < PooledEnvelopes) {
        m_EnvelopePool.push_back(pEnvelope);
    }
    return pEnvelope;
}

std::shared_ptr<GameserverMessage> TProtobufServerMessageTranslator::translate()
{
    const quint8 Type = m_pDeviceReader->readUInt8();
    auto pEnvelope = takeEnvelope();
    if (!isKnownServerMessageType(Type)) {
        // The length of an unknown message is unknown too: nothing after its type byte is read.
        pEnvelope->set_type(GAMESERVER_MESSAGE_TYPE_UNKNOWN);
        pEnvelope->MutableExtension(GameserverMessageUnknown::payload)->set_message_type(Type);
        return pEnvelope;
    }
    // Only a byte that the enumeration declares gets this far, so the cast yields a named value.
    pEnvelope->set_type(static_cast<GAMESERVER_MESSAGE_TYPE>(Type));
    if (Type == GAMESERVER_MESSAGE_TYPE_KEYFRAMEBEGIN || Type == GAMESERVER_MESSAGE_TYPE_KEYFRAMEEND) {
        // Key frame marks keep their type but carry the unknown-message extension, so a strict processor
        // refuses them like unknown messages.
        pEnvelope->MutableExtension(GameserverMessageUnknown::payload)->set_message_type(Type);
        return pEnvelope;
    }
    if (!readPayload(Type, *pEnvelope)) {
        // Every named type has its reader; a byte without one would take the unknown-message path.
        pEnvelope->set_type(GAMESERVER_MESSAGE_TYPE_UNKNOWN);
        pEnvelope->MutableExtension(GameserverMessageUnknown::payload)->set_message_type(Type);
    }
    return pEnvelope;
}

bool TProtobufServerMessageTranslator::readPayload(quint8 Type, GameserverMessage& Envelope)
{
    switch (Type) {
    case GAMESERVER_MESSAGE_TYPE_SESSIONDUMPSTART:
        readSessionDumpStart(addPayload<GameserverMessageSessionDumpStart>(Envelope));
        return true;
    // A case that adds its payload without calling a reader is a message that ends with its type
    // byte. The empty extension is still added, so the envelope carries a record for this type
    // like any other.
    case GAMESERVER_MESSAGE_TYPE_PENDINGSTATEENTERED:
        addPayload<GameserverMessagePendingStateEntered>(Envelope);
        return true;
    case GAMESERVER_MESSAGE_TYPE_WORLDENTERED:
        addPayload<GameserverMessageWorldEntered>(Envelope);
        return true;
    case GAMESERVER_MESSAGE_TYPE_LOGINERROR:
        readLoginError(addPayload<GameserverMessageLoginError>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_LOGINADVICE:
        readLoginAdvice(addPayload<GameserverMessageLoginAdvice>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_LOGINWAIT:
        readLoginWait(addPayload<GameserverMessageLoginWait>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS:
        readLoginSuccess(addPayload<GameserverMessageLoginSuccess>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_SESSIONENDINFORMATION:
        readSessionEndInformation(addPayload<GameserverMessageSessionEndInformation>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_STOREBUTTONINDICATORS:
        readStoreButtonIndicators(addPayload<GameserverMessageStoreButtonIndicators>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_BUGREPORTSALLOWED:
        readBugReportsAllowed(addPayload<GameserverMessageBugReportsAllowed>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_PING:
        addPayload<GameserverMessagePing>(Envelope);
        return true;
    case GAMESERVER_MESSAGE_TYPE_PINGBACK:
        addPayload<GameserverMessagePingBack>(Envelope);
        return true;
    case GAMESERVER_MESSAGE_TYPE_LOGINCHALLENGE:
        readLoginChallenge(addPayload<GameserverMessageLoginChallenge>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_READYFORSECONDARYCONNECTION:
        readReadyForSecondaryConnection(addPayload<GameserverMessageReadyForSecondaryConnection>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_DEAD:
        readDead(addPayload<GameserverMessageDead>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_SPECIALCONTAINERSAVAILABLE:
        readSpecialContainersAvailable(addPayload<GameserverMessageSpecialContainersAvailable>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_CLOSENPCTRADE:
        addPayload<GameserverMessageCloseNPCTrade>(Envelope);
        return true;
    case GAMESERVER_MESSAGE_TYPE_CLOSETRADE:
        addPayload<GameserverMessageCloseTrade>(Envelope);
        return true;
    case GAMESERVER_MESSAGE_TYPE_CLOSEEXALTATIONDIALOG:
        addPayload<GameserverMessageCloseExaltationDialog>(Envelope);
        return true;
    case GAMESERVER_MESSAGE_TYPE_CLOSEDEPOTSEARCH:
        addPayload<GameserverMessageCloseDepotSearch>(Envelope);
        return true;
    case GAMESERVER_MESSAGE_TYPE_STOP:
        addPayload<GameserverMessageStop>(Envelope);
        return true;
    case GAMESERVER_MESSAGE_TYPE_EXIVASUPPRESSED:
        addPayload<GameserverMessageExivaSuppressed>(Envelope);
        return true;
    case GAMESERVER_MESSAGE_TYPE_CLOSEREWARDWALL:
        addPayload<GameserverMessageCloseRewardWall>(Envelope);
        return true;
    case GAMESERVER_MESSAGE_TYPE_CLOSEIMBUINGDIALOG:
        addPayload<GameserverMessageCloseImbuingDialog>(Envelope);
        return true;
    case GAMESERVER_MESSAGE_TYPE_STOREERROR:
        readByteAndText(addPayload<GameserverMessageStoreError>(Envelope));
        return true;
    // The type is named after a result dialog, its record after a message dialog; the two belong
    // together.
    case GAMESERVER_MESSAGE_TYPE_SHOWRESULTDIALOG:
        readByteAndText(addPayload<GameserverMessageShowMessageDialog>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_STORESUCCESS:
        readByteAndText(addPayload<GameserverMessageStoreSuccess>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_MARKETLEAVE:
        addPayload<GameserverMessageMarketLeave>(Envelope);
        return true;
    default:
        // The families are asked in turn, and the first to return true ends the chain. A family
        // that does not know the type has to return false without reading a byte or adding an
        // extension, or the next one would start at the wrong place with a record too many.
        return readMapViewPayload(Type, Envelope) || readCreaturePayload(Type, Envelope)
            || readPlayerStatePayload(Type, Envelope) || readContainerPayload(Type, Envelope)
            || readChatPayload(Type, Envelope) || readOutfitsPayload(Type, Envelope) || readDepotPayload(Type, Envelope)
            || readPreyPayload(Type, Envelope) || readMarketPayload(Type, Envelope)
            || readFriendsPayload(Type, Envelope) || readCyclopediaMapPayload(Type, Envelope)
            || readCharacterInfoPayload(Type, Envelope) || readStorePayload(Type, Envelope)
            || readDailyRewardPayload(Type, Envelope) || readProgressionPayload(Type, Envelope)
            || readDialogsPayload(Type, Envelope) || readSocialPayload(Type, Envelope);
    }
}

std::shared_ptr<GameserverMessage> TProtobufServerMessageTranslator::translateSerialized(quint32 Count)
{
    // readBytes gets an int, so the count is capped first; a bare cast would turn 3000000000 into
    // -1294967296. The parser is then given the size of what was read, not Count.
    const QByteArray Bytes = m_pDeviceReader->readBytes(static_cast<int>(qMin<quint32>(Count, INT_MAX)));
    auto pEnvelope = takeEnvelope();
    // Unchecked on purpose: a recording's malformed item yields whatever the parser filled.
    pEnvelope->ParsePartialFromArray(Bytes.constData(), Bytes.size());
    return pEnvelope;
}

std::shared_ptr<GameclientMessage> TProtobufServerMessageTranslator::translateClientMessage()
{
    const quint8 Type = m_pDeviceReader->readUInt8();
    // The pool holds server envelopes, so a client message gets a new one each time.
    auto pEnvelope = std::make_shared<GameclientMessage>();
    // A byte the enumeration does not declare cannot be stored as the type; the unknown extension keeps it.
    const auto KnownType = checkedEnumValue<EGameclientMessageType>(Type, EGameclientMessageType_IsValid);
    pEnvelope->set_type(KnownType.value_or(GAMECLIENT_MESSAGE_TYPE_UNKNOWN));
    // False does not imply an undeclared byte. A declared type that is not read here keeps its own
    // type and still gets the unknown extension, so a receiver that looks only at the type would
    // miss that no fields were read.
    if (!readRecordedClientPayload(Type, *pEnvelope)) {
        pEnvelope->MutableExtension(GameclientMessageUnknown::payload)->set_type(Type);
    }
    return pEnvelope;
}

std::shared_ptr<GameclientMessage> TProtobufServerMessageTranslator::translateSerializedClientMessage(quint32 Count)
{
    // Capped for the same reason as in translateSerialized.
    const QByteArray Bytes = m_pDeviceReader->readBytes(static_cast<int>(qMin<quint32>(Count, INT_MAX)));
    auto pEnvelope = std::make_shared<GameclientMessage>();
    // The result of the parse is not looked at here either: a malformed block yields an envelope
    // with whatever was filled before the parser stopped.
    pEnvelope->ParsePartialFromArray(Bytes.constData(), Bytes.size());
    return pEnvelope;
}

zarno::worldmap::TWorldMapCoordinate TProtobufServerMessageTranslator::currentCentre() const
{
    // The caller gets a copy, so later moves of the centre do not reach it.
    return m_MapCentre;
}

std::string TProtobufServerMessageTranslator::readString()
{
    // Starts from an empty string on each call, so unlike the other overload it has no earlier
    // storage to reuse.
    std::string Text;
    readString(Text);
    return Text;
}

void TProtobufServerMessageTranslator::readString(std::string& Text)
{
    // The Latin-1 bytes turn into UTF-8 where they lie, without a QString between: a character from 0x80 on takes
    // two bytes, any other stays as it is. As the text ever did, it ends at a zero byte; the bytes behind it are
    // consumed all the same.
    m_pDeviceReader->readBytes(m_pDeviceReader->readUInt16(), Text);
    // find returns npos when there is no zero byte, and as npos is the largest size_t, min then
    // keeps the full length. For the five bytes 61 62 00 63 64 it returns 2, and the text ends
    // after 61 62.
    Text.resize(std::min(Text.size(), Text.find('\0')));
    const auto Wide = static_cast<std::size_t>(
        std::count_if(Text.begin(), Text.end(), [](char Character) { return static_cast<uchar>(Character) >= 0x80; }));
    // Bytes below 0x80 are the same in Latin-1 and UTF-8, so such a text is already finished.
    if (Wide == 0) {
        return;
    }
    // Filling runs from the back, so each byte is read before its place is overwritten: Out stays
    // ahead of In by the number of wide characters still to convert. For the bytes 41 E9 Wide is 1
    // and the size grows from 2 to 3; E9 becomes C3 A9 at places 1 and 2, then 41 is written at
    // place 0.
    std::size_t In = Text.size();
    std::size_t Out = In + Wide;
    Text.resize(Out);
    while (In > 0) {
        const auto Character = static_cast<uchar>(Text[--In]);
        if (Character < 0x80) {
            Text[--Out] = static_cast<char>(Character);
        } else {
            // The second byte of the pair goes in first because Out runs backwards. It holds the
            // low six bits and the byte before it the upper two, which is enough for 0x80 to 0xFF.
            Text[--Out] = static_cast<char>(0x80 | (Character & 0x3F));
            Text[--Out] = static_cast<char>(0xC0 | (Character >> 6));
        }
    }
}

void TProtobufServerMessageTranslator::readSessionDumpStart(GameserverMessageSessionDumpStart& Message)
{
    // The order of these calls is the order on the wire; rearranging them to match a record's
    // declaration would misread the message.
    Message.set_player_creature_id(m_pDeviceReader->readUInt32());
    Message.set_beat_duration(m_pDeviceReader->readUInt16());
    Message.set_speed_formula_a(m_pDeviceReader->readDouble());
    Message.set_speed_formula_b(m_pDeviceReader->readDouble());
    Message.set_speed_formula_c(m_pDeviceReader->readDouble());
}

void TProtobufServerMessageTranslator::readLoginSuccess(GameserverMessageLoginSuccess& Message)
{
    // These five fields match a session dump start; the ones after them are found here only.
    Message.set_player_creature_id(m_pDeviceReader->readUInt32());
    Message.set_beat_duration(m_pDeviceReader->readUInt16());
    Message.set_speed_formula_a(m_pDeviceReader->readDouble());
    Message.set_speed_formula_b(m_pDeviceReader->readDouble());
    Message.set_speed_formula_c(m_pDeviceReader->readDouble());
    // Fields 6 and 11 are not on the wire.
    Message.set_can_change_pvp_frame_setting(m_pDeviceReader->readBool());
    Message.set_player_data_flag(m_pDeviceReader->readBool());
    Message.set_store_image_base_url(readString());
    Message.set_credit_packet_size(m_pDeviceReader->readUInt16());
    // An undeclared world type is kept for the game handler, which refuses it rather than take it for open PvP.
    setOrKeepEnum(Message, &GameserverMessageLoginSuccess::set_world_type, WORLD_TYPE_IsValid,
        m_pDeviceReader->readUInt8(), GameserverMessageLoginSuccess::kWorldTypeFieldNumber);
}

void TProtobufServerMessageTranslator::readSessionEndInformation(GameserverMessageSessionEndInformation& Message)
{
    // Kept when undeclared: read as the default it would end the session as a confirmed quit.
    setOrKeepEnum(Message, &GameserverMessageSessionEndInformation::set_reason, SESSION_END_INFORMATION_IsValid,
        m_pDeviceReader->readUInt8(), GameserverMessageSessionEndInformation::kReasonFieldNumber);
}

void TProtobufServerMessageTranslator::readLoginChallenge(GameserverMessageLoginChallenge& Message)
{
    Message.set_challenge_word(m_pDeviceReader->readUInt32());
    Message.set_challenge_byte(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readLoginError(GameserverMessageLoginError& Message)
{
    Message.set_error_message(readString());
}

void TProtobufServerMessageTranslator::readLoginAdvice(GameserverMessageLoginAdvice& Message)
{
    Message.set_advice_message(readString());
}

void TProtobufServerMessageTranslator::readLoginWait(GameserverMessageLoginWait& Message)
{
    Message.set_wait_message(readString());
    // One byte on the wire, so the longest wait that can be announced is 255 seconds.
    Message.set_wait_seconds(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readReadyForSecondaryConnection(
    GameserverMessageReadyForSecondaryConnection& Message)
{
    Message.set_secondary_login_text(readString());
}

void TProtobufServerMessageTranslator::readStoreButtonIndicators(GameserverMessageStoreButtonIndicators& Message)
{
    // Both fields are flags, so swapping the two lines would raise no error and only light the
    // wrong indicator.
    Message.set_sale_flag(m_pDeviceReader->readBool());
    Message.set_new_flag(m_pDeviceReader->readBool());
}

void TProtobufServerMessageTranslator::readSpecialContainersAvailable(
    GameserverMessageSpecialContainersAvailable& Message)
{
    Message.set_stash_available(m_pDeviceReader->readBool());
    Message.set_second_container_available(m_pDeviceReader->readBool());
}

void TProtobufServerMessageTranslator::readBugReportsAllowed(GameserverMessageBugReportsAllowed& Message)
{
    // Kept when undeclared: read as the default it would allow reports the server did not allow.
    setOrKeepEnum(Message, &GameserverMessageBugReportsAllowed::set_bug_reports_allowed, BUGREPORTSALLOWED_IsValid,
        m_pDeviceReader->readUInt8(), GameserverMessageBugReportsAllowed::kBugReportsAllowedFieldNumber);
}

void TProtobufServerMessageTranslator::readDead(GameserverMessageDead& Message)
{
    // Held in a local because the byte is needed twice, for the record and for the branch below,
    // and can be read only once.
    const quint8 DeathType = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Message, &GameserverMessageDead::set_death_type, DEATH_TYPE_IsValid, DeathType,
        GameserverMessageDead::kDeathTypeFieldNumber);
    // The fair-fight factor follows only a regular death; the wire byte decides, not what could be stored.
    if (DeathType == 0) {
        Message.set_fair_fight_factor(m_pDeviceReader->readUInt8());
    }
    // Present for every death type: the third field when the type is 0, the second otherwise.
    Message.set_applicable_for_subsequent_blessing(m_pDeviceReader->readBool());
}

void TProtobufServerMessageTranslator::readByteAndText(GameserverMessageStoreError& Message)
{
    // The byte is consumed as an argument of this call and so before the string. Moving the string
    // up would take its length from the wrong bytes.
    setOrKeepEnum(Message, &GameserverMessageStoreError::set_error_type, EStoreError_IsValid,
        m_pDeviceReader->readUInt8(), GameserverMessageStoreError::kErrorTypeFieldNumber);
    Message.set_message(readString());
}

void TProtobufServerMessageTranslator::readByteAndText(GameserverMessageStoreSuccess& Message)
{
    // The same layout as a store error, but checked against the enumeration of successes: one byte
    // value can be declared in one and undeclared in the other.
    setOrKeepEnum(Message, &GameserverMessageStoreSuccess::set_success_type, EStoreSuccess_IsValid,
        m_pDeviceReader->readUInt8(), GameserverMessageStoreSuccess::kSuccessTypeFieldNumber);
    Message.set_message(readString());
}

void TProtobufServerMessageTranslator::readByteAndText(GameserverMessageShowMessageDialog& Message)
{
    // The field number goes along so that an undeclared dialog type can be kept under the field it
    // belongs to.
    setOrKeepEnum(Message, &GameserverMessageShowMessageDialog::set_dialog_type, EMessageDialogType_IsValid,
        m_pDeviceReader->readUInt8(), GameserverMessageShowMessageDialog::kDialogTypeFieldNumber);
    Message.set_message(readString());
}

} // namespace zarno::protocol
