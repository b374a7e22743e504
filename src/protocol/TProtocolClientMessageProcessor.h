#pragma once

#include "network/TGameserverNetworkPacket.h"
#include "protobuf/ProtocolForward.h"

#include <memory>

namespace zarno::network {
class TUnencryptedRawMessageStream;
}

namespace zarno::protocol {

class TProtobufClientMessageTranslator;

// Turns one released client message into the packet that the transport sends: the translator writes it into the
// session's message stream, the bytes are taken out and the packet is marked clear (the two logins) or encrypted,
// and for which connections. The stream is empty after every call, also after one that threw.
class TProtocolClientMessageProcessor
{
public:
    // The most message bytes one frame carries: an encrypted payload is the uint16 inner length plus the message,
    // padded to 8-byte blocks, and a frame's payload is at most 65,531 bytes.
    static constexpr int MaximumEncryptedMessageSize = 65526;
    static constexpr int MaximumClearMessageSize = 65531;

    TProtocolClientMessageProcessor(std::shared_ptr<TProtobufClientMessageTranslator> pTranslator,
        std::shared_ptr<zarno::network::TUnencryptedRawMessageStream> pMessageStream);
    TProtocolClientMessageProcessor(const TProtocolClientMessageProcessor&) = delete;
    TProtocolClientMessageProcessor& operator=(const TProtocolClientMessageProcessor&) = delete;
    virtual ~TProtocolClientMessageProcessor();

    // A message that cannot be written whole, or that is longer than one frame carries, raises
    // (std::invalid_argument with the type and the field) before anything reaches the transport.
    virtual zarno::network::TGameserverNetworkPacket processClientMessage(
        const std::shared_ptr<zarno::protobuf::protocol::GameclientMessage>& pMessage);

private:
    std::shared_ptr<TProtobufClientMessageTranslator> m_pTranslator;
    std::shared_ptr<zarno::network::TUnencryptedRawMessageStream> m_pMessageStream;
};

} // namespace zarno::protocol
