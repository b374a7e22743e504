#include "sessiondump/TSessiondumpMetadataReader.h"

#include "shared/io/TIODeviceReader.h"

#include <stdexcept>

namespace zarno::sessiondump {

TSessiondumpMetadataReader::TSessiondumpMetadataReader(std::shared_ptr<zarno::shared::TIODeviceReader> pIODeviceReader)
    : m_pIODeviceReader(std::move(pIODeviceReader))
{
}

TSessiondumpMetadataReader::~TSessiondumpMetadataReader() = default;

bool TSessiondumpMetadataReader::isLoaded() const
{
    return m_Metadata.isLoaded;
}

void TSessiondumpMetadataReader::readHeader()
{
    if (!m_pIODeviceReader->isOpen()) {
        throw std::runtime_error("Sessiondump not openend");
    }
    if (m_Metadata.isLoaded) {
        return;
    }
    if (m_Metadata.metadataLength == 0 && m_pIODeviceReader->hasBytes(5)) {
        readFileHeader();
    }
    if (m_Metadata.metadataLength != 0 && m_pIODeviceReader->hasBytes(m_Metadata.metadataLength)) {
        readMetadataFields();
    }
}

void TSessiondumpMetadataReader::readFileHeader()
{
    // All three bytes are read before they are compared.
    const quint8 First = m_pIODeviceReader->readUInt8();
    const quint8 Second = m_pIODeviceReader->readUInt8();
    const quint8 Third = m_pIODeviceReader->readUInt8();
    if (First != 0x64 || Second != 0x6D || Third != 0x70) {
        throw std::runtime_error("Magic bytes of sessiondump are invalid");
    }
    m_Metadata.metadataLength = m_pIODeviceReader->readUInt16();
    m_HeaderSize = static_cast<qint64>(m_Metadata.metadataLength) + 5;
}

void TSessiondumpMetadataReader::readMetadataFields()
{
    // The fields are read one after the other; the first packet follows where they end.
    zarno::shared::TIODeviceReader& Reader = *m_pIODeviceReader;
    TSessiondumpMetadata Read = m_Metadata;
    Read.version = Reader.readUInt16();
    Read.clientVersion = Reader.readUInt32();
    if (Read.version >= 6) {
        Read.messageEncoding = Reader.readUInt8();
    }
    if (Read.version >= 7) {
        Read.assetsVersion = Reader.readString8();
    } else if (Read.version >= 4) {
        // Those versions stored the number signed: a stored 3,000,000,000 reads as -1294967296.
        Read.assetsVersion = QString::number(Reader.readInt32());
    }
    Read.recordingTime = QDateTime::fromSecsSinceEpoch(Reader.readUInt32(), Qt::LocalTime);
    Read.worldName = Reader.readString8();
    Read.loginIdentifier = Reader.readUInt32();
    Read.characterName = Reader.readString8();
    if (Read.version >= 5) {
        Read.extraByte = Reader.readUInt8();
        Read.extraText = Reader.readString8();
        Read.extraNumber1 = Reader.readUInt16();
        Read.extraNumber2 = Reader.readUInt16();
    }
    Read.isLoaded = true;
    m_Metadata = Read;
}

TSessiondumpMetadata TSessiondumpMetadataReader::metadata() const
{
    return m_Metadata;
}

qint64 TSessiondumpMetadataReader::headerSize() const
{
    return m_HeaderSize;
}

} // namespace zarno::sessiondump
