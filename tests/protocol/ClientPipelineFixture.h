#pragma once

#include "protobuf/gameclient_envelope.pb.h"
#include "protocol/TAppearanceTypeSets.h"

#include <QByteArray>

#include <memory>

namespace shared {
class TRsaHelper;
}
namespace zarno::network {
class TUnencryptedRawMessageStream;
}
namespace zarno::shared {
class TIODeviceWriter;
}
namespace zarno::protocol {
class TProtobufClientMessageTranslator;
class TProtobufObjectPositionHelper;
class TProtocolClientMessageProcessor;
class TProtocolWriter;
} // namespace zarno::protocol

// The send side of a live session up to the packet, wired as the session wires it: message stream, device writer,
// protocol writer, RSA helper loaded from a config.ini holding the fake server's modulus, position helper,
// translator and processor.
struct TClientPipeline
{
    // The translator gets its own copy of the type sets; by default they are empty.
    explicit TClientPipeline(const zarno::protocol::TAppearanceTypeSets& TypeSets = {});
    ~TClientPipeline();

    // The packet data of one message.
    QByteArray bytes(const std::shared_ptr<zarno::protobuf::protocol::GameclientMessage>& pMessage) const;

    std::shared_ptr<zarno::network::TUnencryptedRawMessageStream> pStream;
    std::shared_ptr<zarno::shared::TIODeviceWriter> pDeviceWriter;
    std::shared_ptr<zarno::protocol::TProtocolWriter> pProtocolWriter;
    std::shared_ptr<::shared::TRsaHelper> pRsaHelper;
    std::shared_ptr<zarno::protocol::TProtobufObjectPositionHelper> pPositionHelper;
    std::shared_ptr<zarno::protocol::TProtobufClientMessageTranslator> pTranslator;
    std::shared_ptr<zarno::protocol::TProtocolClientMessageProcessor> pProcessor;
};

// An envelope of the record's own type carrying the record.
template <typename TRecord>
std::shared_ptr<zarno::protobuf::protocol::GameclientMessage> envelope(const TRecord& Record)
{
    auto pMessage = std::make_shared<zarno::protobuf::protocol::GameclientMessage>();
    pMessage->set_type(static_cast<zarno::protobuf::protocol::EGameclientMessageType>(TRecord::kPayloadFieldNumber));
    *pMessage->MutableExtension(TRecord::payload) = Record;
    return pMessage;
}
