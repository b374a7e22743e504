#pragma once

#include "sessiondump/TSessiondumpMetadata.h"

#include <memory>

namespace zarno::shared {
class TIODeviceReader;
}

namespace zarno::sessiondump {

class TSessiondumpFactory;
class TSessiondumpMessageReader;
class TSessiondumpMetadataReader;
class TSessiondumpPacketReader;

// The three element readers of one recording, all on one IO reader and so on one position.
class TSessiondumpReader
{
public:
    enum EState : int {
        Closed = 0,
        Open = 1,
        MetadataRead = 2,
    };

    TSessiondumpReader(
        std::shared_ptr<zarno::shared::TIODeviceReader> pIODeviceReader, std::shared_ptr<TSessiondumpFactory> pFactory);
    virtual ~TSessiondumpReader();

    // Opens the device read-only unless it is open already.
    virtual void open();
    // Closes the device and releases the metadata reader; the reader is not used afterwards.
    virtual void close();
    // At or beyond the last byte: what is left cannot start a packet.
    virtual bool atEnd() const;
    virtual int state() const;
    // Reads as much of the metadata as is present; the default record while it is incomplete.
    virtual TSessiondumpMetadata readMetadata();
    virtual std::shared_ptr<TSessiondumpMetadataReader> metadataReader() const;
    virtual std::shared_ptr<TSessiondumpPacketReader> packetReader() const;
    virtual std::shared_ptr<TSessiondumpMessageReader> messageReader() const;

private:
    std::shared_ptr<zarno::shared::TIODeviceReader> m_pIODeviceReader;
    std::shared_ptr<TSessiondumpFactory> m_pFactory;
    std::shared_ptr<TSessiondumpMetadataReader> m_pMetadataReader;
    std::shared_ptr<TSessiondumpPacketReader> m_pPacketReader;
    std::shared_ptr<TSessiondumpMessageReader> m_pMessageReader;
    EState m_State = Closed;
};

} // namespace zarno::sessiondump
