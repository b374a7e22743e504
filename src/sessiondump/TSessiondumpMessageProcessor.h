#pragma once

#include "sessiondump/TSessiondumpPacketInfo.h"

#include <memory>

namespace zarno::protocol {
class TProtocolServerMessageProcessor;
}

namespace zarno::sessiondump {

class TSessiondumpMessageReader;

// Hands each message of a packet to the protocol layer, which makes its record and queues it, as the recording's
// message encoding says.
class TSessiondumpMessageProcessor
{
public:
    TSessiondumpMessageProcessor(std::shared_ptr<TSessiondumpMessageReader> pMessageReader,
        std::shared_ptr<zarno::protocol::TProtocolServerMessageProcessor> pMessageConsumer);
    virtual ~TSessiondumpMessageProcessor();

    // Processes the message at the current position and leaves the position behind it. Throws "Sessiondump
    // message was not consumed completely" when a server message's reading stopped inside its body.
    virtual void processMessage(const TSessiondumpPacketInfo& PacketInfo);
    virtual void setMessageEncoding(int MessageEncoding);

protected:
    std::shared_ptr<TSessiondumpMessageReader> m_pMessageReader;

private:
    void processServerMessage(const TSessiondumpPacketInfo& PacketInfo);

    std::shared_ptr<zarno::protocol::TProtocolServerMessageProcessor> m_pMessageConsumer;
    int m_MessageEncoding = 0;
};

} // namespace zarno::sessiondump
