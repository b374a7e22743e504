// Speech and texts, the channel list and channel openings, editable texts and lists, news and tutorial hints.

#include "protocol/TProtobufServerMessageTranslator.h"

#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protocol/ServerMessageReading.h"
#include "protocol/TProtocolReader.h"
#include "shared/io/TIODeviceReader.h"

namespace zarno::protocol {

using namespace zarno::protobuf::protocol;

namespace {

// The modes of a talk that carry a position, and those that carry a channel.
bool isTalkWithPosition(quint8 Mode)
{
    // Modes left out here and in isTalkInChannel carry neither field, so readTalk goes straight
    // from the mode to the text. Adding a mode to the wrong helper shifts the text and everything
    // read after it.
    switch (Mode) {
    case CHATMESSAGE_MODE_SAY:
    case CHATMESSAGE_MODE_WHISPER:
    case CHATMESSAGE_MODE_YELL:
    case CHATMESSAGE_MODE_SPELL:
    case CHATMESSAGE_MODE_NPC_FROM_START_BLOCK:
    case CHATMESSAGE_MODE_BARK_LOW:
    case CHATMESSAGE_MODE_BARK_LOUD:
    case CHATMESSAGE_MODE_POTION:
    case CHATMESSAGE_MODE_BARK_LOGGED:
        return true;
    default:
        return false;
    }
}

// Shares no mode with isTalkWithPosition, so the order in which readTalk asks the two makes no
// difference. It takes the raw byte, which lets it judge a mode the enumeration does not declare:
// the answer is then false.
bool isTalkInChannel(quint8 Mode)
{
    return Mode == CHATMESSAGE_MODE_CHANNEL || Mode == CHATMESSAGE_MODE_CHANNEL_HIGHLIGHT
        || Mode == CHATMESSAGE_MODE_GAMEMASTER_CHANNEL;
}

} // namespace

// Picks the reader for one message type and has it fill a payload that addPayload has just placed
// in the envelope. The result tells whether the type belongs to this group, not whether the
// content made sense. For a foreign type the default branch returns false before a payload is
// added or a byte is read, so the envelope and the reader's place in the stream stay as they were.
// A new type needs its case here as well as a reader that consumes its whole body.
bool TProtobufServerMessageTranslator::readChatPayload(quint8 Type, GameserverMessage& Envelope)
{
    switch (Type) {
    case GAMESERVER_MESSAGE_TYPE_TALK:
        readTalk(addPayload<GameserverMessageTalk>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_MESSAGE:
        readMessage(addPayload<GameserverMessageMessage>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_CHANNELS:
        readChannels(addPayload<GameserverMessageChannels>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_OPENCHANNEL:
        readOpenChannel(addPayload<GameserverMessageOpenChannel>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_OPENOWNCHANNEL:
        readOpenOwnChannel(addPayload<GameserverMessageOpenOwnChannel>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_PRIVATECHANNEL:
        readPrivateChannel(addPayload<GameserverMessagePrivateChannel>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_EDITGUILDMESSAGE:
        readEditGuildMessage(addPayload<GameserverMessageEditGuildMessage>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_CLOSECHANNEL:
        readCloseChannel(addPayload<GameserverMessageCloseChannel>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_EDITTEXT:
        readEditText(addPayload<GameserverMessageEditText>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_EDITLIST:
        readEditList(addPayload<GameserverMessageEditList>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_SHOWGAMENEWS:
        readShowGameNews(addPayload<GameserverMessageShowGameNews>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_TUTORIALHINT:
        readTutorialHint(addPayload<GameserverMessageTutorialHint>(Envelope));
        return true;
    default:
        return false;
    }
}

void TProtobufServerMessageTranslator::readTalk(GameserverMessageTalk& Message)
{
    // Fields are read in wire order, and the statement identifier has to come first because it
    // decides whether the flag after the speaker's name is present.
    Message.set_statement_id(m_pDeviceReader->readUInt32());
    readString(*Message.mutable_speaker_name());
    // With identifier 0 the sender leaves the flag out, and the next two bytes are already the
    // speaker's level. Reading a flag regardless would take part of the level and shift mode and
    // text too.
    if (Message.statement_id() != 0) {
        Message.set_statement_flag(m_pDeviceReader->readBool());
    }
    Message.set_speaker_level(m_pDeviceReader->readUInt16());
    // The raw byte is held in a local because the layout below depends on it. An undeclared mode
    // is not stored as an ordinary enumeration value, so asking the message for its mode
    // afterwards could give the default instead of what was sent.
    const quint8 Mode = m_pDeviceReader->readUInt8();
    // A mode the enumeration lacks is kept for the chat handler, which refuses it.
    setOrKeepEnum(Message, &GameserverMessageTalk::set_mode, EChatmessageMode_IsValid, Mode,
        GameserverMessageTalk::kModeFieldNumber);
    // At most one of the two fields is present: a say has a position before its text, a channel
    // talk has a two-byte channel identifier there, and other modes have nothing.
    if (isTalkWithPosition(Mode)) {
        setCoordinate(*Message.mutable_position(), m_pProtocolReader->readPosition(TProtocolReader::NoPreReadX));
    } else if (isTalkInChannel(Mode)) {
        Message.set_channel_id(m_pDeviceReader->readUInt16());
    }
    // The text is last in every layout, so it is read outside the branches.
    readString(*Message.mutable_text());
}

// Reads a mode byte, then a block whose shape depends on that mode, then the text that closes
// every variant. Fields the mode does not bring stay unset in the message.
void TProtobufServerMessageTranslator::readMessage(GameserverMessageMessage& Message)
{
    const quint8 Mode = m_pDeviceReader->readUInt8();
    // The switch below works on the raw byte, not on the stored field, so an undeclared mode
    // reaches the default branch and still has its text read.
    setOrKeepEnum(Message, &GameserverMessageMessage::set_mode, EChatmessageMode_IsValid, Mode,
        GameserverMessageMessage::kModeFieldNumber);
    // Shared by the three groups that begin with a position. It must be called before their values
    // are read, since the position stands first on the wire.
    const auto ReadPosition = [this, &Message] {
        setCoordinate(*Message.mutable_position(), m_pProtocolReader->readPosition(TProtocolReader::NoPreReadX));
    };
    switch (Mode) {
    case CHATMESSAGE_MODE_CHANNEL_MANAGEMENT:
    case CHATMESSAGE_MODE_GUILD:
    case CHATMESSAGE_MODE_PARTY_MANAGEMENT:
    case CHATMESSAGE_MODE_PARTY:
        // These four modes put a two-byte channel identifier between mode and text, and no
        // position.
        Message.set_channel_id(m_pDeviceReader->readUInt16());
        break;
    case CHATMESSAGE_MODE_DAMAGE_DEALED:
    case CHATMESSAGE_MODE_DAMAGE_RECEIVED:
    case CHATMESSAGE_MODE_DAMAGE_OTHERS:
        ReadPosition();
        // Damage carries two pairs of value and colour. After the position that makes 4 + 1 + 4 +
        // 1 = 10 bytes before the text, and all of them are present even when the second value is
        // 0.
        Message.set_value(m_pDeviceReader->readInt32());
        Message.set_color(m_pDeviceReader->readUInt8());
        Message.set_secondary_value(m_pDeviceReader->readInt32());
        Message.set_secondary_color(m_pDeviceReader->readUInt8());
        break;
    case CHATMESSAGE_MODE_HEAL:
    case CHATMESSAGE_MODE_HEAL_OTHERS:
    case CHATMESSAGE_MODE_MANA:
        ReadPosition();
        // One pair only, so 4 + 1 = 5 bytes follow the position. Moving a mode between this group
        // and the damage group changes how many bytes are consumed.
        Message.set_value(m_pDeviceReader->readInt32());
        Message.set_color(m_pDeviceReader->readUInt8());
        break;
    case CHATMESSAGE_MODE_EXP:
    case CHATMESSAGE_MODE_EXP_OTHERS:
        ReadPosition();
        // Experience is sent as a 64-bit value, giving 8 + 1 = 9 bytes after the position. Read as
        // 32 bits, it would leave four bytes behind to be taken for colour and text.
        Message.set_value(m_pDeviceReader->readInt64());
        Message.set_color(m_pDeviceReader->readUInt8());
        break;
    // Other modes bring just the text, so nothing may be read here.
    default:
        break;
    }
    Message.set_text(readString());
}

void TProtobufServerMessageTranslator::readChannels(GameserverMessageChannels& Message)
{
    // The count is read once, when the loop starts, and then runs down. A count of 0 gives an
    // empty list, and one byte limits the list to 255 channels.
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Channel = *Message.add_channels();
        Channel.set_channel_id(m_pDeviceReader->readUInt16());
        Channel.set_name(readString());
    }
}

void TProtobufServerMessageTranslator::readOpenChannel(GameserverMessageOpenChannel& Message)
{
    Message.set_channel_id(m_pDeviceReader->readUInt16());
    Message.set_channel_name(readString());
    // The participants come after the name and are read by the helper that readOpenOwnChannel also
    // uses, so a change to that helper affects both messages.
    readChannelParticipants(*Message.mutable_participants());
}

// Same wire layout as readOpenChannel, but a payload type of its own, which is how the two kinds
// of opening stay distinguishable once translated.
void TProtobufServerMessageTranslator::readOpenOwnChannel(GameserverMessageOpenOwnChannel& Message)
{
    Message.set_channel_id(m_pDeviceReader->readUInt16());
    Message.set_channel_name(readString());
    readChannelParticipants(*Message.mutable_participants());
}

void TProtobufServerMessageTranslator::readPrivateChannel(GameserverMessagePrivateChannel& Message)
{
    Message.set_partner_name(readString());
}

void TProtobufServerMessageTranslator::readEditGuildMessage(GameserverMessageEditGuildMessage& Message)
{
    Message.set_text(readString());
}

void TProtobufServerMessageTranslator::readCloseChannel(GameserverMessageCloseChannel& Message)
{
    Message.set_channel_id(m_pDeviceReader->readUInt16());
}

void TProtobufServerMessageTranslator::readEditText(GameserverMessageEditText& Message)
{
    Message.set_edit_id(m_pDeviceReader->readUInt32());
    // The 0 says that no object identifier has been read beforehand, so readObject takes it from
    // the stream itself.
    readObject(*Message.mutable_object(), 0);
    Message.set_max_length(m_pDeviceReader->readUInt16());
    Message.set_text(readString());
    Message.set_author(readString());
    // The traded mark comes before the date on the wire.
    Message.set_recently_traded(m_pDeviceReader->readBool());
    Message.set_date(readString());
}

void TProtobufServerMessageTranslator::readEditList(GameserverMessageEditList& Message)
{
    // Kept when undeclared, for the edit handler to refuse: read as the default it would open a list of type 0.
    setOrKeepEnum(Message, &GameserverMessageEditList::set_list_type, EListType_IsValid, m_pDeviceReader->readUInt8(),
        GameserverMessageEditList::kListTypeFieldNumber);
    // Identifier and text follow whatever the list type was, so they are read for an undeclared
    // type as well.
    Message.set_edit_id(m_pDeviceReader->readUInt32());
    Message.set_text(readString());
}

void TProtobufServerMessageTranslator::readShowGameNews(GameserverMessageShowGameNews& Message)
{
    // The news type is a four-byte number stored as it comes, with no check against an
    // enumeration.
    Message.set_news_type(m_pDeviceReader->readUInt32());
    Message.set_notification_only(m_pDeviceReader->readBool());
}

void TProtobufServerMessageTranslator::readTutorialHint(GameserverMessageTutorialHint& Message)
{
    Message.set_hint_id(m_pDeviceReader->readUInt8());
}

} // namespace zarno::protocol
