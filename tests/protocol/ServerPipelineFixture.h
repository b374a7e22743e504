#pragma once

#include "protocol/TAppearanceTypeSets.h"

#include <QByteArray>

#include <memory>

namespace zarno::network {
class TUnencryptedRawMessageStream;
}
namespace zarno::shared {
class TIODeviceReader;
}
namespace zarno::protocol {
class TProtobufServerMessageTranslator;
class TProtocolMessageQueue;
class TProtocolReader;
class TProtocolServerMessageProcessor;
class TProtocolServerPacketProcessor;
} // namespace zarno::protocol

// The receive side of a live session from the message stream on, wired as the session wires it: stream, device
// reader, protocol reader, translator, queue, message processor (strict unless asked) and packet processor.
struct TServerPipeline
{
    explicit TServerPipeline(bool Strict = true);
    ~TServerPipeline();

    // Appends bytes to the stream without processing them, for the reader and translator tests.
    void feed(const QByteArray& Bytes);
    qint64 position() const;
    qint64 remaining() const;

    std::shared_ptr<zarno::network::TUnencryptedRawMessageStream> pStream;
    std::shared_ptr<zarno::shared::TIODeviceReader> pDeviceReader;
    std::shared_ptr<zarno::protocol::TProtocolReader> pProtocolReader;
    std::shared_ptr<zarno::protocol::TProtobufServerMessageTranslator> pTranslator;
    std::shared_ptr<zarno::protocol::TProtocolMessageQueue> pQueue;
    std::shared_ptr<zarno::protocol::TProtocolServerMessageProcessor> pMessageProcessor;
    std::shared_ptr<zarno::protocol::TProtocolServerPacketProcessor> pPacketProcessor;
};
