#include "sessiondump/TSessiondumpPacketProcessor.h"

#include "sessiondump/TSessiondumpMessageProcessor.h"
#include "sessiondump/TSessiondumpPacketReader.h"

#include <stdexcept>

namespace zarno::sessiondump {

TSessiondumpPacketProcessor::TSessiondumpPacketProcessor(std::shared_ptr<TSessiondumpPacketReader> pPacketReader,
    std::shared_ptr<TSessiondumpMessageProcessor> pMessageProcessor)
    : m_pPacketReader(std::move(pPacketReader))
    , m_pMessageProcessor(std::move(pMessageProcessor))
{
}

TSessiondumpPacketProcessor::~TSessiondumpPacketProcessor() = default;

void TSessiondumpPacketProcessor::processPacket()
{
    if (!m_pPacketReader->isHeaderRead()) {
        throw std::runtime_error("Packet header has not been read yet");
    }
    m_CurrentPacketInfo = m_pPacketReader->packetInfo();
    // A message running past the packet's end ends the loop too; skipping to the end then reports the damage.
    while (!m_pPacketReader->isPacketConsumed() && !m_pPacketReader->isBeyondPacketEnd()) {
        m_pMessageProcessor->processMessage(m_CurrentPacketInfo);
    }
    m_pPacketReader->skipRestOfPacket();
}

bool TSessiondumpPacketProcessor::isPacketAvailable()
{
    if (m_pPacketReader->isCompletePacketAvailable()) {
        return true;
    }
    if (!m_pPacketReader->isHeaderRead()) {
        m_pPacketReader->readPacketHeader();
    }
    return m_pPacketReader->isHeaderRead() && m_pPacketReader->isCompletePacketAvailable();
}

bool TSessiondumpPacketProcessor::hasUnprocessedMessages() const
{
    return !m_pPacketReader->isPacketConsumed();
}

TSessiondumpPacketInfo TSessiondumpPacketProcessor::peekNextPacketInfo() const
{
    if (!m_pPacketReader->isHeaderRead()) {
        throw std::runtime_error("Next packet header has not been read");
    }
    return m_pPacketReader->packetInfo();
}

TSessiondumpPacketInfo TSessiondumpPacketProcessor::currentPacketInfo() const
{
    return m_CurrentPacketInfo;
}

void TSessiondumpPacketProcessor::setMessageEncoding(int MessageEncoding)
{
    m_pMessageProcessor->setMessageEncoding(MessageEncoding);
}

} // namespace zarno::sessiondump
