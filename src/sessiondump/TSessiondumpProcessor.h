#pragma once

#include "sessiondump/TSessiondumpMetadata.h"
#include "sessiondump/TSessiondumpPacketInfo.h"

#include <memory>

namespace zarno::sessiondump {

class TSessiondumpMessageReader;
class TSessiondumpMetadataReader;
class TSessiondumpPacketProcessor;
class TSessiondumpPacketReader;
class TSessiondumpReader;

// A reader and a packet processor together: may a packet be processed now, when is the next one, process it.
// Packets are processed whole and only once all their bytes are present.
class TSessiondumpProcessor
{
public:
    TSessiondumpProcessor(
        std::shared_ptr<TSessiondumpReader> pReader, std::shared_ptr<TSessiondumpPacketProcessor> pPacketProcessor);
    virtual ~TSessiondumpProcessor();

    // Reads the metadata from the start of the file and takes its message encoding; call it once the metadata is
    // present, or the encoding stays the wire form.
    virtual void initialise();
    virtual bool atEnd() const;
    // Processes packet after packet up to and including those at Time.
    virtual void skipTo(qint64 Time);
    virtual void processNextPacket();
    virtual bool canProcessPacket();
    virtual TSessiondumpPacketInfo peekNextPacketInfo() const;
    virtual TSessiondumpPacketInfo currentPacketInfo() const;
    virtual TSessiondumpMetadata metadata();
    virtual std::shared_ptr<TSessiondumpReader> reader() const;

private:
    std::shared_ptr<TSessiondumpReader> m_pReader;
    std::shared_ptr<TSessiondumpMetadataReader> m_pMetadataReader;
    std::shared_ptr<TSessiondumpPacketReader> m_pPacketReader;
    std::shared_ptr<TSessiondumpMessageReader> m_pMessageReader;
    std::shared_ptr<TSessiondumpPacketProcessor> m_pPacketProcessor;
    TSessiondumpMetadata m_Metadata;
};

} // namespace zarno::sessiondump
