#include "support/TFakeServerMessage.h"

namespace testsupport {

TFakeServerMessage::TFakeServerMessage(quint8 Type)
{
    u8(Type);
}

TFakeServerMessage TFakeServerMessage::loginSuccess()
{
    return TFakeServerMessage(0x17)
        .u32(0x10000001)
        .u16(50)
        .scaled(0, 1)
        .scaled(0, 0)
        .scaled(0, 0)
        .boolean(false)
        .boolean(true)
        .string("store")
        .u16(25)
        .u8(1);
}

TFakeServerMessage TFakeServerMessage::talk(quint32 StatementId, const QByteArray& Speaker, quint16 Level,
    quint8 Mode, const QByteArray& Text, TFakeField Field, quint16 ChannelId, bool Traded)
{
    TFakeServerMessage Message(170);
    Message.u32(StatementId).string(Speaker);
    if (StatementId != 0)
        Message.boolean(Traded);
    Message.u16(Level).u8(Mode);
    switch (Mode) {
    case 1: case 2: case 3: case 9: case 10: case 36: case 37: case 52: case 53:
        Message.field(Field);
        break;
    case 7: case 8: case 14:
        Message.u16(ChannelId);
        break;
    default:
        break;
    }
    return Message.string(Text);
}

TFakeServerMessage TFakeServerMessage::message(quint8 Mode, const QByteArray& Text, quint16 ChannelId,
    TFakeField Field, qint64 Value, quint8 Color, qint32 SecondValue, quint8 SecondColor)
{
    TFakeServerMessage Message(180);
    Message.u8(Mode);
    switch (Mode) {
    case 6: case 33: case 34: case 35:
        Message.u16(ChannelId);
        break;
    case 23: case 24: case 27:
        Message.field(Field).u32(static_cast<quint32>(Value)).u8(Color).u32(static_cast<quint32>(SecondValue))
            .u8(SecondColor);
        break;
    case 25: case 28: case 43:
        Message.field(Field).u32(static_cast<quint32>(Value)).u8(Color);
        break;
    case 26: case 29:
        Message.field(Field).u32(static_cast<quint32>(Value)).u32(static_cast<quint32>(Value >> 32)).u8(Color);
        break;
    default:
        break;
    }
    return Message.string(Text);
}

TFakeServerMessage TFakeServerMessage::channels(const std::vector<std::pair<quint16, QByteArray>>& Channels)
{
    TFakeServerMessage Message(171);
    Message.u8(static_cast<quint8>(Channels.size()));
    for (const auto& Channel : Channels)
        Message.u16(Channel.first).string(Channel.second);
    return Message;
}

TFakeServerMessage TFakeServerMessage::openChannel(quint16 ChannelId, const QByteArray& Name,
    const std::vector<QByteArray>& Participants, const std::vector<QByteArray>& Invited)
{
    return TFakeServerMessage(172).u16(ChannelId).string(Name).names(Participants).names(Invited);
}

TFakeServerMessage TFakeServerMessage::openOwnChannel(quint16 ChannelId, const QByteArray& Name,
    const std::vector<QByteArray>& Participants, const std::vector<QByteArray>& Invited)
{
    return TFakeServerMessage(178).u16(ChannelId).string(Name).names(Participants).names(Invited);
}

TFakeServerMessage TFakeServerMessage::privateChannel(const QByteArray& PartnerName)
{
    return TFakeServerMessage(173).string(PartnerName);
}

TFakeServerMessage TFakeServerMessage::closeChannel(quint16 ChannelId)
{
    return TFakeServerMessage(179).u16(ChannelId);
}

TFakeServerMessage TFakeServerMessage::channelEvent(quint16 ChannelId, const QByteArray& Name, quint8 Event)
{
    return TFakeServerMessage(243).u16(ChannelId).string(Name).u8(Event);
}

TFakeServerMessage& TFakeServerMessage::field(TFakeField Field)
{
    return u16(Field.x).u16(Field.y).u8(Field.z);
}

TFakeServerMessage& TFakeServerMessage::names(const std::vector<QByteArray>& Names)
{
    u16(static_cast<quint16>(Names.size()));
    for (const auto& Name : Names)
        string(Name);
    return *this;
}

TFakeServerMessage& TFakeServerMessage::u8(quint8 Value)
{
    m_Bytes.append(static_cast<char>(Value));
    return *this;
}

TFakeServerMessage& TFakeServerMessage::u16(quint16 Value)
{
    return u8(Value & 0xFF).u8(Value >> 8);
}

TFakeServerMessage& TFakeServerMessage::u32(quint32 Value)
{
    return u16(Value & 0xFFFF).u16(Value >> 16);
}

TFakeServerMessage& TFakeServerMessage::boolean(bool Value)
{
    return u8(Value ? 1 : 0);
}

TFakeServerMessage& TFakeServerMessage::string(const QByteArray& Latin1)
{
    u16(static_cast<quint16>(Latin1.size()));
    return raw(Latin1);
}

TFakeServerMessage& TFakeServerMessage::scaled(quint8 Precision, qint64 Offset)
{
    return u8(Precision).u32(static_cast<quint32>(Offset + 2147483647));
}

TFakeServerMessage& TFakeServerMessage::raw(const QByteArray& Bytes)
{
    m_Bytes.append(Bytes);
    return *this;
}

} // namespace testsupport
