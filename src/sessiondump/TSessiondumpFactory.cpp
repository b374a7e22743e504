#include "sessiondump/TSessiondumpFactory.h"

#include "sessiondump/TSessiondumpMessageProcessor.h"
#include "sessiondump/TSessiondumpMessageReader.h"
#include "sessiondump/TSessiondumpMetadataReader.h"
#include "sessiondump/TSessiondumpPacketProcessor.h"
#include "sessiondump/TSessiondumpPacketReader.h"
#include "sessiondump/TSessiondumpProcessor.h"
#include "sessiondump/TSessiondumpReader.h"

namespace zarno::sessiondump {

TSessiondumpFactory::~TSessiondumpFactory() = default;

std::shared_ptr<TSessiondumpMetadataReader> TSessiondumpFactory::createMetadataReader(
    std::shared_ptr<zarno::shared::TIODeviceReader> pIODeviceReader)
{
    return std::make_shared<TSessiondumpMetadataReader>(std::move(pIODeviceReader));
}

std::shared_ptr<TSessiondumpPacketReader> TSessiondumpFactory::createPacketReader(
    std::shared_ptr<zarno::shared::TIODeviceReader> pIODeviceReader)
{
    return std::make_shared<TSessiondumpPacketReader>(std::move(pIODeviceReader));
}

std::shared_ptr<TSessiondumpMessageReader> TSessiondumpFactory::createMessageReader(
    std::shared_ptr<zarno::shared::TIODeviceReader> pIODeviceReader)
{
    return std::make_shared<TSessiondumpMessageReader>(std::move(pIODeviceReader));
}

std::shared_ptr<TSessiondumpReader> TSessiondumpFactory::createReader(
    std::shared_ptr<zarno::shared::TIODeviceReader> pIODeviceReader)
{
    return std::make_shared<TSessiondumpReader>(std::move(pIODeviceReader), shared_from_this());
}

std::shared_ptr<TSessiondumpMessageProcessor> TSessiondumpFactory::createMessageProcessor(
    std::shared_ptr<TSessiondumpMessageReader> pMessageReader,
    std::shared_ptr<zarno::protocol::TProtocolServerMessageProcessor> pMessageConsumer)
{
    return std::make_shared<TSessiondumpMessageProcessor>(std::move(pMessageReader), std::move(pMessageConsumer));
}

std::shared_ptr<TSessiondumpPacketProcessor> TSessiondumpFactory::createPacketProcessor(
    std::shared_ptr<TSessiondumpPacketReader> pPacketReader,
    std::shared_ptr<TSessiondumpMessageProcessor> pMessageProcessor)
{
    return std::make_shared<TSessiondumpPacketProcessor>(std::move(pPacketReader), std::move(pMessageProcessor));
}

std::shared_ptr<TSessiondumpProcessor> TSessiondumpFactory::createProcessor(
    std::shared_ptr<zarno::shared::TIODeviceReader> pIODeviceReader,
    std::shared_ptr<zarno::protocol::TProtocolServerMessageProcessor> pMessageConsumer)
{
    const auto pPacketReader = createPacketReader(pIODeviceReader);
    const auto pMessageReader = createMessageReader(pIODeviceReader);
    const auto pReader = createReader(pIODeviceReader);
    const auto pMessageProcessor = createMessageProcessor(pMessageReader, std::move(pMessageConsumer));
    const auto pPacketProcessor = createPacketProcessor(pPacketReader, pMessageProcessor);
    return std::make_shared<TSessiondumpProcessor>(pReader, pPacketProcessor);
}

} // namespace zarno::sessiondump
