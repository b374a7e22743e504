#pragma once

#include "sessiondump/TSessiondumpPacketInfo.h"

#include <memory>

namespace zarno::sessiondump {

class TSessiondumpMessageProcessor;
class TSessiondumpPacketReader;

// Walks one complete packet message by message.
class TSessiondumpPacketProcessor
{
public:
    TSessiondumpPacketProcessor(std::shared_ptr<TSessiondumpPacketReader> pPacketReader,
        std::shared_ptr<TSessiondumpMessageProcessor> pMessageProcessor);
    virtual ~TSessiondumpPacketProcessor();

    // Throws "Packet header has not been read yet" before a header is read.
    virtual void processPacket();
    // A complete packet is present at the current position; reads its header when needed.
    virtual bool isPacketAvailable();
    virtual bool hasUnprocessedMessages() const;
    // Throws "Next packet header has not been read" before a header is read.
    virtual TSessiondumpPacketInfo peekNextPacketInfo() const;
    virtual TSessiondumpPacketInfo currentPacketInfo() const;
    virtual void setMessageEncoding(int MessageEncoding);

private:
    std::shared_ptr<TSessiondumpPacketReader> m_pPacketReader;
    std::shared_ptr<TSessiondumpMessageProcessor> m_pMessageProcessor;
    TSessiondumpPacketInfo m_CurrentPacketInfo;
};

} // namespace zarno::sessiondump
