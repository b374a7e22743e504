/*
 * Builds each record from the inside out: the contents are put together first, and the length in
 * front is then measured from them. Every number passes through u8, so the byte order is decided
 * in u16 and u32 alone. No state is kept between calls, so a caller sets the order of a file by
 * joining the returned pieces.
 */
#include "sessiondumpgen/TSessiondumpFileWriter.h"

namespace sessiondumpgen {

namespace {

// The length is a single byte, so it matches the text only up to 255 characters; an empty text
// becomes one zero byte.
QByteArray text8(const QString& Text)
{
    const QByteArray Bytes = Text.toLatin1();
    return TSessiondumpFileWriter::u8(static_cast<quint8>(Bytes.size())) + Bytes;
}

} // namespace

QByteArray TSessiondumpFileWriter::u8(quint8 Value)
{
    return QByteArray(1, static_cast<char>(Value));
}

QByteArray TSessiondumpFileWriter::u16(quint16 Value)
{
    // Low byte first: 0x1234 becomes 34 12.
    return u8(Value & 0xFF) + u8(Value >> 8);
}

QByteArray TSessiondumpFileWriter::u32(quint32 Value)
{
    return u16(Value & 0xFFFF) + u16(Value >> 16);
}

QByteArray TSessiondumpFileWriter::string16(const QByteArray& Latin1)
{
    return u16(static_cast<quint16>(Latin1.size())) + Latin1;
}

QByteArray TSessiondumpFileWriter::metadataBlock(const TMetadata& Metadata)
{
    QByteArray Block = u16(Metadata.version) + u32(Metadata.clientVersion);
    if (Metadata.version >= 6) {
        Block += u8(Metadata.messageEncoding);
    }
    if (Metadata.version >= 7) {
        Block += text8(Metadata.assetsVersion);
    } else if (Metadata.version >= 4) {
        Block += u32(Metadata.assetsVersionNumber);
    }
    Block += u32(Metadata.recordingTime) + text8(Metadata.worldName) + u32(Metadata.loginIdentifier)
        + text8(Metadata.characterName);
    if (Metadata.version >= 5) {
        Block += u8(Metadata.extraByte) + text8(Metadata.extraText) + u16(Metadata.extraNumber1)
            + u16(Metadata.extraNumber2);
    }
    return Block;
}

QByteArray TSessiondumpFileWriter::fileHeader(const TMetadata& Metadata, int ExtraBlockBytes)
{
    const QByteArray Block = metadataBlock(Metadata) + QByteArray(ExtraBlockBytes, '\0');
    return QByteArray("dmp") + u16(static_cast<quint16>(Block.size())) + Block;
}

QByteArray TSessiondumpFileWriter::message(quint8 Kind, const QByteArray& Body)
{
    return u8(Kind) + u16(static_cast<quint16>(Body.size())) + Body;
}

QByteArray TSessiondumpFileWriter::packetHeader(quint32 Time, quint32 Length, quint8 PacketType)
{
    return u8(0x70) + u32(Length) + u8(PacketType) + u32(Time);
}

QByteArray TSessiondumpFileWriter::packet(quint32 Time, const std::vector<QByteArray>& Messages, quint8 PacketType)
{
    QByteArray Body;
    for (const QByteArray& Message : Messages) {
        Body += Message;
    }
    // The 5 stands for the type byte and the four time bytes, which the length covers: one message
    // with a 3-byte body takes 6 bytes, so the packet announces 11.
    return packetHeader(Time, static_cast<quint32>(Body.size()) + 5, PacketType) + Body;
}

} // namespace sessiondumpgen
