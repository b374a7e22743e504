#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace sessiondumpgen {

// Writes session recordings byte by byte: the file header with the metadata block of any version from 3 on,
// packets of either type and message records of either kind. Nothing is checked, so that damaged files can be
// written as easily as sound ones.
class TSessiondumpFileWriter
{
public:
    struct TMetadata
    {
        quint16 version = 7;
        quint32 clientVersion = 1334;
        // Written from version 6.
        quint8 messageEncoding = 0;
        // Version 7 writes the text; versions 4 to 6 the number.
        QString assetsVersion = QStringLiteral("demo-assets-1");
        quint32 assetsVersionNumber = 0;
        quint32 recordingTime = 1797000000;
        QString worldName = QStringLiteral("Emberfall");
        quint32 loginIdentifier = 0;
        QString characterName = QStringLiteral("Sera Quillon");
        // Written from version 5.
        quint8 extraByte = 0;
        QString extraText;
        quint16 extraNumber1 = 0;
        quint16 extraNumber2 = 0;
    };

    static constexpr quint8 ServerMessage = 0x6D;
    static constexpr quint8 ClientMessage = 0x63;

    // Exactly the fields of the version.
    static QByteArray metadataBlock(const TMetadata& Metadata);
    // Magic, block length and block; ExtraBlockBytes zero bytes are added to the block (and to its length).
    static QByteArray fileHeader(const TMetadata& Metadata, int ExtraBlockBytes = 0);
    static QByteArray message(quint8 Kind, const QByteArray& Body);
    static QByteArray packet(quint32 Time, const std::vector<QByteArray>& Messages, quint8 PacketType = 1);
    // A packet header announcing Length (the type and time bytes included) with nothing after it.
    static QByteArray packetHeader(quint32 Time, quint32 Length, quint8 PacketType = 1);

    // Little-endian values for message bodies.
    static QByteArray u8(quint8 Value);
    static QByteArray u16(quint16 Value);
    static QByteArray u32(quint32 Value);
    // A 16-bit length and Latin-1 bytes, as game messages carry texts.
    static QByteArray string16(const QByteArray& Latin1);
};

} // namespace sessiondumpgen
