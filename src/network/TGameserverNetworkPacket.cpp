/*
 * Sets a packet's origin and payload and leaves its other marks at their defaults.
 */
#include "network/TGameserverNetworkPacket.h"

namespace zarno::network {

TGameserverNetworkPacket::TGameserverNetworkPacket(qint32 PacketOrigin, const QByteArray& PacketData)
    : Origin(PacketOrigin)
    , Data(PacketData)
{
}

void registerGameserverNetworkPacketMetaType()
{
    // The static's initialiser runs once, so repeated calls from several constructors cost
    // nothing.
    static const int Registered = [] {
        qRegisterMetaType<TGameserverNetworkPacket>();
        return qRegisterMetaType<TGameserverNetworkPacket>("TGameserverNetworkPacket");
    }();
    Q_UNUSED(Registered)
}

} // namespace zarno::network
