#include "protocol/TProtocolServerMessageProcessor.h"

#include "protobuf/gameclient_envelope.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protocol/TProtocolMessageQueue.h"

#include "protocol/ProtocolEnumConverters.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TUnknownGameserverException.h"

#include <stdexcept>

namespace zarno::protocol {

using namespace zarno::protobuf::protocol;

TProtocolServerMessageProcessor::TProtocolServerMessageProcessor(
    std::shared_ptr<TProtobufServerMessageTranslator> pTranslator, std::shared_ptr<TProtocolMessageQueue> pQueue)
    : TProtocolServerMessageProcessor(std::move(pTranslator), std::move(pQueue), true)
{
}

TProtocolServerMessageProcessor::TProtocolServerMessageProcessor(
    std::shared_ptr<TProtobufServerMessageTranslator> pTranslator, std::shared_ptr<TProtocolMessageQueue> pQueue,
    bool Strict)
    : m_pTranslator(std::move(pTranslator))
    , m_pQueue(std::move(pQueue))
    , m_Strict(Strict)
{
    if (!m_pTranslator || !m_pQueue) {
        throw std::invalid_argument("TProtocolServerMessageProcessor needs a translator and a queue");
    }
}

TProtocolServerMessageProcessor::~TProtocolServerMessageProcessor() = default;

void TProtocolServerMessageProcessor::processServerMessage(
    qint64 ReceiveTime, quint32 SequenceNumber, zarno::network::EConnectionType ConnectionType)
{
    stampAndEnqueue(m_pTranslator->translate(), ReceiveTime, SequenceNumber, ConnectionType);
}

void TProtocolServerMessageProcessor::processSerializedGameserverMessage(
    quint32 ByteCount, qint64 ReceiveTime, quint32 SequenceNumber, zarno::network::EConnectionType ConnectionType)
{
    stampAndEnqueue(m_pTranslator->translateSerialized(ByteCount), ReceiveTime, SequenceNumber, ConnectionType);
}

void TProtocolServerMessageProcessor::processRecordedGameclientMessage(qint64 Timestamp)
{
    std::shared_ptr<GameclientMessage> pMessage = m_pTranslator->translateClientMessage();
    pMessage->mutable_meta_data()->set_timestamp(Timestamp);
    m_pQueue->enqueueGameclientMessage(std::move(pMessage));
}

void TProtocolServerMessageProcessor::stampAndEnqueue(std::shared_ptr<GameserverMessage> pMessage, qint64 ReceiveTime,
    quint32 SequenceNumber, zarno::network::EConnectionType ConnectionType)
{
    GameserverMessageMetaData* pMetaData = pMessage->mutable_meta_data();
    pMetaData->set_receive_time(ReceiveTime);
    pMetaData->set_sequence_number(SequenceNumber);
    pMetaData->set_connection_type(toProtobuf(ConnectionType));
    if (m_Strict && pMessage->HasExtension(GameserverMessageUnknown::payload)) {
        throw TUnknownGameserverException(
            static_cast<quint8>(pMessage->GetExtension(GameserverMessageUnknown::payload).message_type()));
    }
    m_pQueue->enqueueGameserverMessage(std::move(pMessage));
}

} // namespace zarno::protocol
