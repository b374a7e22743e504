#include "sessiondump/TSessiondumpMessageReader.h"

#include "shared/io/TIODeviceReader.h"

#include <stdexcept>

namespace zarno::sessiondump {

TSessiondumpMessageReader::TSessiondumpMessageReader(std::shared_ptr<zarno::shared::TIODeviceReader> pIODeviceReader)
    : m_pIODeviceReader(std::move(pIODeviceReader))
{
}

TSessiondumpMessageReader::~TSessiondumpMessageReader() = default;

bool TSessiondumpMessageReader::isHeaderRead() const
{
    return m_MessageInfo.headerRead;
}

void TSessiondumpMessageReader::readMessageHeader()
{
    zarno::shared::TIODeviceReader& Reader = *m_pIODeviceReader;
    TSessiondumpMessageInfo Info;
    Info.kind = Reader.readUInt8();
    if (Info.kind != 0x63 && Info.kind != 0x6D) {
        throw std::runtime_error("Invalid magic bytes in message header");
    }
    Info.length = Reader.readUInt16();
    // An empty body has no first byte; peeking would look at the next record, which may not have arrived yet.
    Info.firstByte = Info.length > 0 ? Reader.peekUInt8() : 0;
    Info.startPosition = static_cast<quint32>(Reader.pos());
    Info.endPosition = Info.startPosition + Info.length;
    Info.headerRead = true;
    m_MessageInfo = Info;
}

TSessiondumpMessageInfo TSessiondumpMessageReader::messageInfo() const
{
    return m_MessageInfo;
}

void TSessiondumpMessageReader::skipRestOfMessage()
{
    m_pIODeviceReader->skipTo(m_MessageInfo.endPosition);
    reset();
}

bool TSessiondumpMessageReader::isAtMessageStart() const
{
    return m_pIODeviceReader->pos() == m_MessageInfo.startPosition;
}

bool TSessiondumpMessageReader::isMessageConsumed() const
{
    return m_pIODeviceReader->pos() == m_MessageInfo.endPosition;
}

bool TSessiondumpMessageReader::isOneByteConsumed() const
{
    return m_pIODeviceReader->pos() == static_cast<qint64>(m_MessageInfo.startPosition) + 1;
}

void TSessiondumpMessageReader::reset()
{
    m_MessageInfo = TSessiondumpMessageInfo();
}

QByteArray TSessiondumpMessageReader::readRawMessageBytes()
{
    if (!m_MessageInfo.headerRead) {
        return QByteArray();
    }
    return m_pIODeviceReader->peekBytes(m_MessageInfo.length);
}

} // namespace zarno::sessiondump
