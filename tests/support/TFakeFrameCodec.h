#pragma once

#include <QByteArray>

#include <vector>

namespace testsupport {

// One frame as it travelled on the wire.
struct TFakeFrame
{
    quint16 Length = 0; // as written: payload length + 4
    quint32 HeaderWord = 0;
    QByteArray Payload;
};

// The fake server's own frame and inner-length codec (little-endian throughout), kept apart from the client's.
class TFakeFrameCodec
{
public:
    static constexpr quint32 StreamBit = 0x40000000u;
    static constexpr quint32 PerPacketBit = 0x80000000u;

    // uint16 length (payload + 4), uint32 header word, payload.
    static QByteArray frame(quint32 HeaderWord, const QByteArray& Payload);
    // A frame whose length field says whatever the caller wants, for broken peers.
    static QByteArray frameWithLength(quint16 Length, quint32 HeaderWord, const QByteArray& Payload);

    // uint16 n, then the n message bytes.
    static QByteArray withInnerLength(const QByteArray& Message);
    // The n bytes behind the inner length, or an empty array when the block is shorter than it says.
    static QByteArray innerMessage(const QByteArray& Block, bool* pComplete = nullptr);
    // Appends Filler until the length is a multiple of 8.
    static QByteArray padToBlock(QByteArray Block, char Filler);

    // Cuts every whole frame off the front of Buffer; a partial frame stays in it.
    static std::vector<TFakeFrame> takeFrames(QByteArray& Buffer);
};

} // namespace testsupport
