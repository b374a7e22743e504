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
