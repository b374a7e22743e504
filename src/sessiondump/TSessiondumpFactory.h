#pragma once

#include <memory>

namespace zarno::protocol {
class TProtocolServerMessageProcessor;
}
namespace zarno::shared {
class TIODeviceReader;
}

namespace zarno::sessiondump {

class TSessiondumpMessageProcessor;
class TSessiondumpMessageReader;
class TSessiondumpMetadataReader;
class TSessiondumpPacketProcessor;
class TSessiondumpPacketReader;
class TSessiondumpProcessor;
class TSessiondumpReader;

// Makes the readers and processors of recordings; held by a shared pointer, as readers keep it.
class TSessiondumpFactory : public std::enable_shared_from_this<TSessiondumpFactory>
{
public:
    virtual ~TSessiondumpFactory();

    virtual std::shared_ptr<TSessiondumpMetadataReader> createMetadataReader(
        std::shared_ptr<zarno::shared::TIODeviceReader> pIODeviceReader);
    virtual std::shared_ptr<TSessiondumpPacketReader> createPacketReader(
        std::shared_ptr<zarno::shared::TIODeviceReader> pIODeviceReader);
    virtual std::shared_ptr<TSessiondumpMessageReader> createMessageReader(
        std::shared_ptr<zarno::shared::TIODeviceReader> pIODeviceReader);
    // Throws std::bad_weak_ptr when the factory is not held by a shared pointer.
    virtual std::shared_ptr<TSessiondumpReader> createReader(
        std::shared_ptr<zarno::shared::TIODeviceReader> pIODeviceReader);
    virtual std::shared_ptr<TSessiondumpMessageProcessor> createMessageProcessor(
        std::shared_ptr<TSessiondumpMessageReader> pMessageReader,
        std::shared_ptr<zarno::protocol::TProtocolServerMessageProcessor> pMessageConsumer);
    virtual std::shared_ptr<TSessiondumpPacketProcessor> createPacketProcessor(
        std::shared_ptr<TSessiondumpPacketReader> pPacketReader,
        std::shared_ptr<TSessiondumpMessageProcessor> pMessageProcessor);
    // A whole processing chain on separate element readers of the IO reader.
    virtual std::shared_ptr<TSessiondumpProcessor> createProcessor(
        std::shared_ptr<zarno::shared::TIODeviceReader> pIODeviceReader,
        std::shared_ptr<zarno::protocol::TProtocolServerMessageProcessor> pMessageConsumer);
};

} // namespace zarno::sessiondump
