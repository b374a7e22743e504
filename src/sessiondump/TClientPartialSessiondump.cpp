#include "sessiondump/TClientPartialSessiondump.h"

#include <QDataStream>

namespace zarno::sessiondump {

namespace {

// Texts of the format carry at most 255 Latin-1 characters; a longer one is cut rather than written behind a
// length that does not match it.
void writePartialDumpText8(QDataStream& Stream, const QString& Text)
{
    const QByteArray Bytes = Text.toLatin1().left(255);
    Stream << static_cast<quint8>(Bytes.size());
    Stream.writeRawData(Bytes.constData(), Bytes.size());
}

QByteArray metadataBlock(const TSessiondumpRecordingMetadata& Metadata)
{
    QByteArray Block;
    QDataStream Stream(&Block, QIODevice::WriteOnly);
    Stream.setByteOrder(QDataStream::LittleEndian);
    Stream << Metadata.Version << Metadata.ClientVersion << static_cast<quint8>(Metadata.MessageEncoding);
    writePartialDumpText8(Stream, Metadata.AssetsVersion);
    // Before the second boundary no recording time is known: 0 stands for it.
    const qint64 Seconds = Metadata.RecordingTime.isValid() ? Metadata.RecordingTime.toSecsSinceEpoch() : 0;
    Stream << static_cast<quint32>(Seconds);
    writePartialDumpText8(Stream, Metadata.WorldName);
    Stream << Metadata.LoginIdentifier;
    writePartialDumpText8(Stream, Metadata.CharacterName);
    Stream << static_cast<quint8>(0);
    writePartialDumpText8(Stream, QString());
    Stream << static_cast<quint16>(0) << static_cast<quint16>(0);
    return Block;
}

} // namespace

void TClientPartialSessiondump::closeCurrentPacket()
{
    if (!CurrentPacketBytes.isEmpty()) {
        QByteArray Record;
        QDataStream Stream(&Record, QIODevice::WriteOnly);
        Stream.setByteOrder(QDataStream::LittleEndian);
        Stream << static_cast<quint8>(0x70) << static_cast<quint32>(CurrentPacketBytes.size() + 5)
               << static_cast<quint8>(1) << static_cast<quint32>(CurrentPacketTime & 0xFFFFFFFF);
        Stream.writeRawData(CurrentPacketBytes.constData(), CurrentPacketBytes.size());
        Packets.push_back({ CurrentPacketNumber, CurrentPacketTime, Record });
    }
    CurrentPacketNumber = 0;
    CurrentPacketTime = 0;
    CurrentPacketBytes.clear();
}

void TClientPartialSessiondump::dropPacketsBefore(const TSessiondumpRecordingMetadata& NewMetadata, qint64 Time)
{
    Metadata = NewMetadata;
    while (!Packets.empty() && Packets.front().Time < Time) {
        Packets.pop_front();
    }
}

QByteArray TClientPartialSessiondump::buildFileBytes()
{
    closeCurrentPacket();
    const QByteArray Block = metadataBlock(Metadata);
    QByteArray File;
    QDataStream Stream(&File, QIODevice::WriteOnly);
    Stream.setByteOrder(QDataStream::LittleEndian);
    Stream << static_cast<quint8>(0x64) << static_cast<quint8>(0x6D) << static_cast<quint8>(0x70)
           << static_cast<quint16>(Block.size());
    Stream.writeRawData(Block.constData(), Block.size());
    for (const TPacket& Packet : Packets) {
        Stream.writeRawData(Packet.Bytes.constData(), Packet.Bytes.size());
    }
    return File;
}

} // namespace zarno::sessiondump
