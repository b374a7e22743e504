/*
 * Decides when a packet of a recording may be processed and hands the work to the packet
 * processor. The reader supplies the metadata and the end test, and initialise() must pass the
 * message encoding on before packets are processed. A caller then loops over canProcessPacket()
 * and processNextPacket(), as skipTo() does.
 */
#include "sessiondump/TSessiondumpProcessor.h"

#include "sessiondump/TSessiondumpMessageReader.h"
#include "sessiondump/TSessiondumpMetadataReader.h"
#include "sessiondump/TSessiondumpPacketProcessor.h"
#include "sessiondump/TSessiondumpPacketReader.h"
#include "sessiondump/TSessiondumpReader.h"

#include <stdexcept>

namespace zarno::sessiondump {

// A missing reader is accepted and makes atEnd() true and canProcessPacket() false. The element
// readers are fetched once, so the shares held here outlast the reader's close().
TSessiondumpProcessor::TSessiondumpProcessor(
    std::shared_ptr<TSessiondumpReader> pReader, std::shared_ptr<TSessiondumpPacketProcessor> pPacketProcessor)
    : m_pReader(std::move(pReader))
    , m_pPacketProcessor(std::move(pPacketProcessor))
{
    if (!m_pPacketProcessor) {
        throw std::invalid_argument("TSessiondumpProcessor needs a packet processor");
    }
    if (m_pReader) {
        m_pMetadataReader = m_pReader->metadataReader();
        m_pPacketReader = m_pReader->packetReader();
        m_pMessageReader = m_pReader->messageReader();
    }
}

TSessiondumpProcessor::~TSessiondumpProcessor() = default;

// Needs a reader, which it uses without a test.
void TSessiondumpProcessor::initialise()
{
    m_pReader->open();
    m_Metadata = m_pReader->readMetadata();
    m_pPacketProcessor->setMessageEncoding(static_cast<int>(m_Metadata.messageEncoding));
}

bool TSessiondumpProcessor::atEnd() const
{
    return !m_pReader || m_pReader->atEnd();
}

// Peeks before processing, so a later packet stays unread: for Time 500 and packets at 400, 500,
// 500 and 620, the first three are processed. It also ends early when the next packet is not
// complete.
void TSessiondumpProcessor::skipTo(qint64 Time)
{
    while (canProcessPacket()) {
        if (peekNextPacketInfo().time > Time) {
            return;
        }
        processNextPacket();
    }
}

void TSessiondumpProcessor::processNextPacket()
{
    m_pPacketProcessor->processPacket();
}

// The metadata must be loaded first, because it precedes the packets on the same read position.
// The null tests come before the calls that depend on them.
bool TSessiondumpProcessor::canProcessPacket()
{
    if (!m_pReader || !m_pMetadataReader || !m_pMetadataReader->isLoaded() || m_pReader->atEnd()) {
        return false;
    }
    return m_pPacketProcessor->isPacketAvailable();
}

TSessiondumpPacketInfo TSessiondumpProcessor::peekNextPacketInfo() const
{
    return m_pPacketProcessor->peekNextPacketInfo();
}

TSessiondumpPacketInfo TSessiondumpProcessor::currentPacketInfo() const
{
    return m_pPacketProcessor->currentPacketInfo();
}

// Asks the reader again instead of returning m_Metadata, so metadata that became complete after
// initialise() is seen; the encoding is not updated by this.
TSessiondumpMetadata TSessiondumpProcessor::metadata()
{
    return m_pReader->readMetadata();
}

std::shared_ptr<TSessiondumpReader> TSessiondumpProcessor::reader() const
{
    return m_pReader;
}

} // namespace zarno::sessiondump
