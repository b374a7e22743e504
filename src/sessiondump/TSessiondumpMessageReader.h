#pragma once

#include "sessiondump/TSessiondumpMessageInfo.h"

#include <QByteArray>

#include <memory>

namespace zarno::shared {
class TIODeviceReader;
}

namespace zarno::sessiondump {

// Reads message headers (kind, length) inside a packet whose bytes are all present.
class TSessiondumpMessageReader
{
public:
    explicit TSessiondumpMessageReader(std::shared_ptr<zarno::shared::TIODeviceReader> pIODeviceReader);
    virtual ~TSessiondumpMessageReader();

    virtual bool isHeaderRead() const;
    // Throws "Invalid magic bytes in message header" for a kind other than 0x63 and 0x6D.
    virtual void readMessageHeader();
    virtual TSessiondumpMessageInfo messageInfo() const;
    virtual void skipRestOfMessage();
    virtual bool isAtMessageStart() const;
    virtual bool isMessageConsumed() const;
    virtual bool isOneByteConsumed() const;
    virtual void reset();
    // The body, looked at without moving the position; empty before a header has been read.
    virtual QByteArray readRawMessageBytes();

private:
    std::shared_ptr<zarno::shared::TIODeviceReader> m_pIODeviceReader;
    TSessiondumpMessageInfo m_MessageInfo;
};

} // namespace zarno::sessiondump
