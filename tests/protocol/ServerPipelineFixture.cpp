/*
 * Builds the receive pipeline for the tests, each stage holding a shared pointer to the one it
 * reads from or hands on to. The construction order follows from that. One stream is shared by the
 * device reader and the packet processor, so bytes appended to it are what the translator reads.
 */
#include "protocol/TProtocolMessageQueue.h"

#include "ServerPipelineFixture.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolReader.h"
#include "protocol/TProtocolServerMessageProcessor.h"
#include "protocol/TProtocolServerPacketProcessor.h"
#include "protocol/TUnencryptedRawMessageStream.h"
#include "shared/io/TIODeviceReader.h"

#include <QDataStream>

using namespace zarno::protocol;

TServerPipeline::TServerPipeline(bool Strict)
    : pStream(std::make_shared<zarno::network::TUnencryptedRawMessageStream>())
{
    // A QIODevice must be open before it can be read; ReadWrite covers both ends of the stream.
    pStream->open(QIODevice::ReadWrite);
    pDeviceReader = std::make_shared<zarno::shared::TIODeviceReader>(QDataStream::LittleEndian, pStream);
    pProtocolReader = std::make_shared<TProtocolReader>(pDeviceReader);
    pTranslator = std::make_shared<TProtobufServerMessageTranslator>(TAppearanceTypeSets(), pProtocolReader);
    pQueue = std::make_shared<TProtocolMessageQueue>();
    pMessageProcessor = std::make_shared<TProtocolServerMessageProcessor>(pTranslator, pQueue, Strict);
    pPacketProcessor = std::make_shared<TProtocolServerPacketProcessor>(pStream, pMessageProcessor);
}

TServerPipeline::~TServerPipeline() = default;

void TServerPipeline::feed(const QByteArray& Bytes)
{
    pStream->appendData(Bytes);
}

qint64 TServerPipeline::position() const
{
    return pStream->pos();
}

qint64 TServerPipeline::remaining() const
{
    // Counts the bytes from the read position to the end, so it shrinks as messages are read.
    return pStream->size() - pStream->pos();
}
