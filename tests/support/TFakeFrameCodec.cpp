#include "support/TFakeFrameCodec.h"

#include <QtEndian>

namespace testsupport {

namespace {

void appendUInt16(QByteArray& Out, quint16 Value)
{
    char Bytes[2];
    qToLittleEndian<quint16>(Value, Bytes);
    Out.append(Bytes, 2);
}

void appendUInt32(QByteArray& Out, quint32 Value)
{
    char Bytes[4];
    qToLittleEndian<quint32>(Value, Bytes);
    Out.append(Bytes, 4);
}

} // namespace

QByteArray TFakeFrameCodec::frame(quint32 HeaderWord, const QByteArray& Payload)
{
    return frameWithLength(static_cast<quint16>(Payload.size() + 4), HeaderWord, Payload);
}

QByteArray TFakeFrameCodec::frameWithLength(quint16 Length, quint32 HeaderWord, const QByteArray& Payload)
{
    QByteArray Out;
    appendUInt16(Out, Length);
    appendUInt32(Out, HeaderWord);
    Out.append(Payload);
    return Out;
}

QByteArray TFakeFrameCodec::withInnerLength(const QByteArray& Message)
{
    QByteArray Out;
    appendUInt16(Out, static_cast<quint16>(Message.size()));
    Out.append(Message);
    return Out;
}

QByteArray TFakeFrameCodec::innerMessage(const QByteArray& Block, bool* pComplete)
{
    const bool HasLength = Block.size() >= 2;
    const int Length = HasLength ? qFromLittleEndian<quint16>(Block.constData()) : 0;
    const bool Complete = HasLength && Block.size() - 2 >= Length;
    if (pComplete) {
        *pComplete = Complete;
    }
    return Complete ? Block.mid(2, Length) : QByteArray();
}

QByteArray TFakeFrameCodec::padToBlock(QByteArray Block, char Filler)
{
    while (Block.size() % 8 != 0) {
        Block.append(Filler);
    }
    return Block;
}

std::vector<TFakeFrame> TFakeFrameCodec::takeFrames(QByteArray& Buffer)
{
    std::vector<TFakeFrame> Frames;
    int Offset = 0;
    while (Buffer.size() - Offset >= 6) {
        TFakeFrame Frame;
        Frame.Length = qFromLittleEndian<quint16>(Buffer.constData() + Offset);
        Frame.HeaderWord = qFromLittleEndian<quint32>(Buffer.constData() + Offset + 2);
        const int PayloadLength = static_cast<quint16>(Frame.Length - 4);
        if (Buffer.size() - Offset - 6 < PayloadLength) {
            break;
        }
        Frame.Payload = Buffer.mid(Offset + 6, PayloadLength);
        Frames.push_back(Frame);
        Offset += 6 + PayloadLength;
    }
    Buffer.remove(0, Offset);
    return Frames;
}

} // namespace testsupport
