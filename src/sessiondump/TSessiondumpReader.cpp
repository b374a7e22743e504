/*
 * Opens a recording and gives access to the readers for its parts, which the factory builds on one
 * shared IO reader. The state moves from Closed to Open to MetadataRead, and readMetadata() can be
 * repeated until enough bytes have arrived.
 */
#include "sessiondump/TSessiondumpReader.h"

#include "sessiondump/TSessiondumpFactory.h"
#include "sessiondump/TSessiondumpMessageReader.h"
#include "sessiondump/TSessiondumpMetadataReader.h"
#include "sessiondump/TSessiondumpPacketReader.h"
#include "shared/io/TIODeviceReader.h"

#include <stdexcept>

namespace zarno::sessiondump {

// Both arguments are needed at once, as the element readers are created here; the device itself is
// opened later.
TSessiondumpReader::TSessiondumpReader(
    std::shared_ptr<zarno::shared::TIODeviceReader> pIODeviceReader, std::shared_ptr<TSessiondumpFactory> pFactory)
    : m_pIODeviceReader(std::move(pIODeviceReader))
    , m_pFactory(std::move(pFactory))
{
    if (!m_pIODeviceReader || !m_pFactory) {
        throw std::invalid_argument("TSessiondumpReader needs an IO reader and a factory");
    }
    m_pMetadataReader = m_pFactory->createMetadataReader(m_pIODeviceReader);
    m_pPacketReader = m_pFactory->createPacketReader(m_pIODeviceReader);
    m_pMessageReader = m_pFactory->createMessageReader(m_pIODeviceReader);
}

TSessiondumpReader::~TSessiondumpReader() = default;

// Returns early in the state MetadataRead too, so a repeated call does not set it back to Open. A
// device opened elsewhere is used as it is.
void TSessiondumpReader::open()
{
    if (m_State != Closed) {
        return;
    }
    if (!m_pIODeviceReader->isOpen()) {
        m_pIODeviceReader->open(QIODevice::ReadOnly);
    }
    m_State = Open;
}

// Packet and message readers are kept; only the metadata reader is released, and it is not created
// again.
void TSessiondumpReader::close()
{
    m_pIODeviceReader->close();
    m_State = Closed;
    m_pMetadataReader.reset();
}

bool TSessiondumpReader::atEnd() const
{
    return m_pIODeviceReader->isAtLastByte();
}

int TSessiondumpReader::state() const
{
    return m_State;
}

TSessiondumpMetadata TSessiondumpReader::readMetadata()
{
    if (m_State == Closed) {
        open();
    }
    // Reached after close(): the device has been opened again above, but the metadata reader is
    // gone.
    if (!m_pMetadataReader) {
        throw std::runtime_error("Sessiondump not openend");
    }
    if (!m_pMetadataReader->isLoaded()) {
        m_pMetadataReader->readHeader();
    }
    // Tested a second time because readHeader() may have found only part of the metadata. The
    // state then stays Open and a later call tries again.
    if (m_pMetadataReader->isLoaded()) {
        m_State = MetadataRead;
        return m_pMetadataReader->metadata();
    }
    return TSessiondumpMetadata();
}

std::shared_ptr<TSessiondumpMetadataReader> TSessiondumpReader::metadataReader() const
{
    return m_pMetadataReader;
}

std::shared_ptr<TSessiondumpPacketReader> TSessiondumpReader::packetReader() const
{
    return m_pPacketReader;
}

std::shared_ptr<TSessiondumpMessageReader> TSessiondumpReader::messageReader() const
{
    return m_pMessageReader;
}

} // namespace zarno::sessiondump
