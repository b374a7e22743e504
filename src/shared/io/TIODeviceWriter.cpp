#include "shared/io/TIODeviceWriter.h"

#include <stdexcept>

namespace zarno::shared {

namespace {

// A wrapped length would make the peer read the wrong number of bytes and lose its place in the stream.
void checkStringLength(const QString& Value, int Maximum)
{
    if (Value.size() > Maximum) {
        throw std::runtime_error(QStringLiteral("string of %1 characters does not fit a length field of at most %2")
                                     .arg(Value.size())
                                     .arg(Maximum)
                                     .toStdString());
    }
}

} // namespace

TIODeviceWriter::TIODeviceWriter(QDataStream::ByteOrder ByteOrder, std::shared_ptr<QIODevice> pDevice)
    : m_pDevice(std::move(pDevice))
{
    if (!m_pDevice) {
        throw std::invalid_argument("TIODeviceWriter needs a device");
    }
    m_pStream = std::make_shared<QDataStream>(m_pDevice.get());
    m_pStream->setByteOrder(ByteOrder);
}

TIODeviceWriter::~TIODeviceWriter()
{
    if (m_OpenedHere && m_pDevice->isOpen()) {
        m_pDevice->close();
    }
    m_pStream.reset();
    m_pDevice.reset();
}

bool TIODeviceWriter::isOpen() const
{
    return m_pDevice->isOpen();
}

bool TIODeviceWriter::open(QIODevice::OpenMode Mode)
{
    m_OpenedHere = true;
    return m_pDevice->open(Mode);
}

void TIODeviceWriter::close()
{
    m_pDevice->close();
}

void TIODeviceWriter::writeUInt8(quint8 Value)
{
    stream() << Value;
}

void TIODeviceWriter::writeUInt16(quint16 Value)
{
    stream() << Value;
}

void TIODeviceWriter::writeUInt32(quint32 Value)
{
    stream() << Value;
}

void TIODeviceWriter::writeUInt64(quint64 Value)
{
    stream() << Value;
}

void TIODeviceWriter::writeString8(const QString& Value)
{
    checkStringLength(Value, 0xFF);
    writeUInt8(static_cast<quint8>(Value.size()));
    writeBytes(Value.toLatin1());
}

void TIODeviceWriter::writeString16(const QString& Value)
{
    checkStringLength(Value, 0xFFFF);
    writeUInt16(static_cast<quint16>(Value.size()));
    writeBytes(Value.toLatin1());
}

void TIODeviceWriter::writeBytes(const QByteArray& Value)
{
    stream().writeRawData(Value.constData(), Value.size());
}

void TIODeviceWriter::writeBool(bool Value)
{
    writeUInt8(Value ? 1 : 0);
}

QDataStream& TIODeviceWriter::stream()
{
    // QDataStream skips every write once one has failed (a socket written to while it was closed); the device
    // gets each write afresh, so a connection opened again on the same socket sends again.
    m_pStream->resetStatus();
    return *m_pStream;
}

qint64 TIODeviceWriter::pos() const
{
    return m_pDevice->pos();
}

qint64 TIODeviceWriter::size() const
{
    return m_pDevice->size();
}

} // namespace zarno::shared
