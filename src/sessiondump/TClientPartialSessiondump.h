#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <deque>

namespace zarno::sessiondump {

// What the head of a recording says about it (version 7 layout as the recorder writes it).
struct TSessiondumpRecordingMetadata
{
    quint16 Version = 0;
    quint32 ClientVersion = 0;
    quint32 MessageEncoding = 0;
    QString AssetsVersion;
    QDateTime RecordingTime;
    QString WorldName;
    quint32 LoginIdentifier = 0;
    QString CharacterName;
};

// The recent server traffic of a live session in memory: closed packets, oldest first, and the packet being filled.
class TClientPartialSessiondump
{
public:
    struct TPacket
    {
        quint32 Number = 0;
        qint64 Time = 0;
        QByteArray Bytes;
    };

    // Frames the packet being filled (0x70, length, type 1, time) and appends it; an empty one is skipped.
    void closeCurrentPacket();
    void dropPacketsBefore(const TSessiondumpRecordingMetadata& Metadata, qint64 Time);
    // The whole file: header, metadata block, every packet.
    QByteArray buildFileBytes();

    quint32 CurrentPacketNumber = 0;
    qint64 CurrentPacketTime = 0;
    QByteArray CurrentPacketBytes;
    TSessiondumpRecordingMetadata Metadata;
    std::deque<TPacket> Packets;
};

} // namespace zarno::sessiondump
