#pragma once

#include "enumconversion/EConnectionType.h"
#include "protobuf/ProtocolForward.h"

#include <QtGlobal>

#include <memory>

namespace zarno::protocol {

class TProtobufServerMessageTranslator;
class TProtocolMessageQueue;

// Reads the next message of a received packet through the translator, stamps its metadata and queues it. A
// strict processor (the live session's) refuses unknown messages with TUnknownGameserverException; a lenient
// one (a replay's) queues them as the unknown-message envelope.
class TProtocolServerMessageProcessor
{
public:
    TProtocolServerMessageProcessor(
        std::shared_ptr<TProtobufServerMessageTranslator> pTranslator, std::shared_ptr<TProtocolMessageQueue> pQueue);
    TProtocolServerMessageProcessor(std::shared_ptr<TProtobufServerMessageTranslator> pTranslator,
        std::shared_ptr<TProtocolMessageQueue> pQueue, bool Strict);
    virtual ~TProtocolServerMessageProcessor();

    virtual void processServerMessage(
        qint64 ReceiveTime, quint32 SequenceNumber, zarno::network::EConnectionType ConnectionType);
    virtual void processRecordedGameclientMessage(qint64 Timestamp);
    // ByteCount bytes of a serialized envelope, as a recording stores it.
    virtual void processSerializedGameserverMessage(
        quint32 ByteCount, qint64 ReceiveTime, quint32 SequenceNumber, zarno::network::EConnectionType ConnectionType);

private:
    void stampAndEnqueue(std::shared_ptr<zarno::protobuf::protocol::GameserverMessage> pMessage, qint64 ReceiveTime,
        quint32 SequenceNumber, zarno::network::EConnectionType ConnectionType);

    std::shared_ptr<TProtobufServerMessageTranslator> m_pTranslator;
    std::shared_ptr<TProtocolMessageQueue> m_pQueue;
    bool m_Strict = true;
};

} // namespace zarno::protocol
