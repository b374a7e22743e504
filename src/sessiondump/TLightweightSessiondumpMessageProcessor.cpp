/*
 * Walks through a recording message by message without decoding a body: it makes sure the header
 * is read, lends the body to a callback and then moves the reader past the message.
 */
#include "sessiondump/TLightweightSessiondumpMessageProcessor.h"

#include "sessiondump/TSessiondumpMessageReader.h"

namespace zarno::sessiondump {

TLightweightSessiondumpMessageProcessor::TLightweightSessiondumpMessageProcessor(
    std::shared_ptr<TSessiondumpMessageReader> pMessageReader, TCallback Callback)
    : TSessiondumpMessageProcessor(std::move(pMessageReader), nullptr)
    , m_Callback(std::move(Callback))
{
}

TLightweightSessiondumpMessageProcessor::~TLightweightSessiondumpMessageProcessor() = default;

void TLightweightSessiondumpMessageProcessor::processMessage(const TSessiondumpPacketInfo& PacketInfo)
{
    if (!m_pMessageReader->isHeaderRead()) {
        m_pMessageReader->readMessageHeader();
    }
    const TSessiondumpMessageInfo Info = m_pMessageReader->messageInfo();
    TSessiondumpMessageReader* pReader = m_pMessageReader.get();
    // Nothing is read until the callback asks, so one that needs just the header costs no body
    // read.
    const TMessageRawBytesReaderFunction ReadBytes = [pReader]() { return pReader->readRawMessageBytes(); };
    if (!m_Callback) {
        throw std::bad_function_call();
    }
    m_Callback(PacketInfo, Info, ReadBytes);
    // Runs whether or not the callback read the body, so the reader ends up behind this message
    // either way.
    m_pMessageReader->skipRestOfMessage();
}

QByteArray TLightweightSessiondumpMessageProcessor::emptyRawMessageBytes() const
{
    return QByteArray();
}

} // namespace zarno::sessiondump
