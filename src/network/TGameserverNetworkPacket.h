#pragma once

#include "enumconversion/EConnectionType.h"
#include "network/EConnectionsUsed.h"

#include <QByteArray>
#include <QMetaType>

namespace zarno::network {

using TPacketSequenceNumber = quint32;

enum class EPacketEncryption : qint32 {
    // Received while its connection was not yet encrypted.
    Unencrypted = 0,
    // A login packet, which goes out in clear.
    UnencryptedLogin = 1,
    Encrypted = 2,
};

enum class EPacketCompression : qint32 {
    None = 0,
    PerPacket = 1,
    Stream = 2,
};

// The payload of one frame with the marks that the steps of the transport put on it, in both directions.
struct TGameserverNetworkPacket
{
    // Origin: read from the game server.
    static constexpr qint32 OriginGameserver = 0;
    // Origin: built from a client message.
    static constexpr qint32 OriginClient = 1;

    TGameserverNetworkPacket() = default;
    TGameserverNetworkPacket(qint32 PacketOrigin, const QByteArray& PacketData);

    TPacketSequenceNumber SequenceNumber = 0;
    qint32 Origin = 0;
    QByteArray Data;
    // Milliseconds of the session clock.
    qint64 ReceiveTime = 0;
    EPacketEncryption Encryption = EPacketEncryption::Unencrypted;
    EPacketCompression Compression = EPacketCompression::None;
    EConnectionType ConnectionType = EConnectionType::Protected;
    EConnectionsUsed TargetConnections = EConnectionsUsed::None;
};

// Registers the packet as the meta type "TGameserverNetworkPacket" so it travels by value in queued signals.
void registerGameserverNetworkPacketMetaType();

} // namespace zarno::network

Q_DECLARE_METATYPE(zarno::network::TGameserverNetworkPacket)
