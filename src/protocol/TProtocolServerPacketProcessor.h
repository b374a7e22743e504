#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace zarno::network {
class TUnencryptedRawMessageStream;
struct TGameserverNetworkPacket;
} // namespace zarno::network

namespace zarno::protocol {

class TProtocolServerMessageProcessor;

// Hands the plain bytes of each received packet to the message stream and has the message processor read one
// message after the other until the packet is used up.
class TProtocolServerPacketProcessor
{
public:
    TProtocolServerPacketProcessor(std::shared_ptr<zarno::network::TUnencryptedRawMessageStream> pStream,
        std::shared_ptr<TProtocolServerMessageProcessor> pMessageProcessor);
    ~TProtocolServerPacketProcessor();

    // Reads every message of the packet in order. A message that fails (unknown type, too few bytes, a refused
    // value, a receiver's exception) ends the packet: the failure and where it happened are logged (length,
    // sequence number, connection, each message's type byte and offset, the failing offset; never payload
    // bytes), the rest of the packet is dropped with the stream, and false is returned. Nothing is thrown, so
    // the session and its connection go on with the next packet.
    bool processPacket(const zarno::network::TGameserverNetworkPacket& NetworkPacket);
    // Set when the session disconnects; later packets are ignored.
    void setStopped(bool Stopped);
    bool isStopped() const;

private:
    struct TMessageStart
    {
        quint8 Type;
        qint64 Position;
    };

    bool readPacket(
        const zarno::network::TGameserverNetworkPacket& NetworkPacket, std::vector<TMessageStart>& MessageStarts);
    void readMessages(
        const zarno::network::TGameserverNetworkPacket& NetworkPacket, std::vector<TMessageStart>& MessageStarts);
    void reportFailure(const QString& Failure, const zarno::network::TGameserverNetworkPacket& NetworkPacket,
        qint64 PacketStart, const std::vector<TMessageStart>& MessageStarts) const;

    std::shared_ptr<zarno::network::TUnencryptedRawMessageStream> m_pStream;
    std::shared_ptr<TProtocolServerMessageProcessor> m_pMessageProcessor;
    bool m_Stopped = false;
    std::vector<TMessageStart> m_SpareMessageStarts;
};

} // namespace zarno::protocol
