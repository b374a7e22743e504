#pragma once

#include <QByteArray>

#include <utility>
#include <vector>

namespace testsupport {

// A map field as the server writes it: x and y as uint16, the floor as uint8.
struct TFakeField
{
    quint16 x = 0;
    quint16 y = 0;
    quint8 z = 0;
};

// Builds the bytes of one server message as the game server writes them: the type byte, then little-endian
// fields and Latin-1 strings behind a uint16 count. Independent of the client's writer, so that a mistake in one
// cannot cancel itself out in the other.
class TFakeServerMessage
{
public:
    explicit TFakeServerMessage(quint8 Type);

    // A plain LoginSuccess for the player creature 0x10000001: beat 50, speed formula (1, 0, 0), store URL "store".
    static TFakeServerMessage loginSuccess();

    // The chat's messages as the server writes them. A talk carries its field for the modes that speak at a place
    // (1 to 3, 9, 10, 36, 37, 52, 53), its channel for the channel modes (7, 8, 14), neither for any other number,
    // so that modes the client does not know (41, 55) can be sent too; a statement id other than 0 brings the
    // traded flag.
    static TFakeServerMessage talk(quint32 StatementId, const QByteArray& Speaker, quint16 Level, quint8 Mode,
        const QByteArray& Text, TFakeField Field = {}, quint16 ChannelId = 0, bool Traded = false);
    // The channel for the channel modes (6, 33 to 35), the field and values for the numbers (23 to 29, 43).
    static TFakeServerMessage message(quint8 Mode, const QByteArray& Text, quint16 ChannelId = 0,
        TFakeField Field = {}, qint64 Value = 0, quint8 Color = 0, qint32 SecondValue = 0, quint8 SecondColor = 0);
    static TFakeServerMessage channels(const std::vector<std::pair<quint16, QByteArray>>& Channels);
    static TFakeServerMessage openChannel(quint16 ChannelId, const QByteArray& Name,
        const std::vector<QByteArray>& Participants = {}, const std::vector<QByteArray>& Invited = {});
    static TFakeServerMessage openOwnChannel(quint16 ChannelId, const QByteArray& Name,
        const std::vector<QByteArray>& Participants = {}, const std::vector<QByteArray>& Invited = {});
    static TFakeServerMessage privateChannel(const QByteArray& PartnerName);
    static TFakeServerMessage closeChannel(quint16 ChannelId);
    static TFakeServerMessage channelEvent(quint16 ChannelId, const QByteArray& Name, quint8 Event);

    TFakeServerMessage& u8(quint8 Value);
    TFakeServerMessage& u16(quint16 Value);
    TFakeServerMessage& u32(quint32 Value);
    TFakeServerMessage& boolean(bool Value);
    // uint16 count, then the bytes as given (Latin-1 on the wire).
    TFakeServerMessage& string(const QByteArray& Latin1);
    // uint8 precision, uint32 raw = Offset + 2147483647.
    TFakeServerMessage& scaled(quint8 Precision, qint64 Offset);
    TFakeServerMessage& raw(const QByteArray& Bytes);
    TFakeServerMessage& field(TFakeField Field);
    // uint16 count, then each name as a string.
    TFakeServerMessage& names(const std::vector<QByteArray>& Names);

    QByteArray bytes() const { return m_Bytes; }
    operator QByteArray() const { return m_Bytes; }

private:
    QByteArray m_Bytes;
};

} // namespace testsupport
