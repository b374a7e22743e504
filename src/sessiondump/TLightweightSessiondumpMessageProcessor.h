#pragma once

#include "sessiondump/TSessiondumpMessageInfo.h"
#include "sessiondump/TSessiondumpMessageProcessor.h"

#include <QByteArray>

#include <functional>

namespace zarno::sessiondump {

// Builds nothing: hands each message's packet and message information, with a function that reads its bytes,
// to a callback. Used while a recording downloads.
class TLightweightSessiondumpMessageProcessor : public TSessiondumpMessageProcessor
{
public:
    // Reads the current message's body; valid only during the callback.
    using TMessageRawBytesReaderFunction = std::function<QByteArray()>;
    using TCallback = std::function<void(
        const TSessiondumpPacketInfo&, const TSessiondumpMessageInfo&, const TMessageRawBytesReaderFunction&)>;

    TLightweightSessiondumpMessageProcessor(
        std::shared_ptr<TSessiondumpMessageReader> pMessageReader, TCallback Callback);
    ~TLightweightSessiondumpMessageProcessor() override;

    // Whatever the encoding and kind; throws std::bad_function_call without a callback.
    void processMessage(const TSessiondumpPacketInfo& PacketInfo) override;
    virtual QByteArray emptyRawMessageBytes() const;

private:
    TCallback m_Callback;
};

} // namespace zarno::sessiondump

Q_DECLARE_METATYPE(zarno::sessiondump::TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction)
