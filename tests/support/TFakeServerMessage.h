#pragma once

#include <QByteArray>

namespace testsupport {

// Builds the bytes of one server message as the game server writes them: the type byte, then little-endian
// fields and Latin-1 strings behind a uint16 count. Independent of the client's writer, so that a mistake in one
// cannot cancel itself out in the other.
class TFakeServerMessage
{
public:
    explicit TFakeServerMessage(quint8 Type);

    // A plain LoginSuccess for the player creature 0x10000001: beat 50, speed formula (1, 0, 0), store URL "store".
    static TFakeServerMessage loginSuccess();

    TFakeServerMessage& u8(quint8 Value);
    TFakeServerMessage& u16(quint16 Value);
    TFakeServerMessage& u32(quint32 Value);
    TFakeServerMessage& boolean(bool Value);
    // uint16 count, then the bytes as given (Latin-1 on the wire).
    TFakeServerMessage& string(const QByteArray& Latin1);
    // uint8 precision, uint32 raw = Offset + 2147483647.
    TFakeServerMessage& scaled(quint8 Precision, qint64 Offset);
    TFakeServerMessage& raw(const QByteArray& Bytes);

    QByteArray bytes() const { return m_Bytes; }
    operator QByteArray() const { return m_Bytes; }

private:
    QByteArray m_Bytes;
};

} // namespace testsupport
