#include "protocol/TProtocolWriter.h"

#include "shared/TIODeviceWriter.h"

#include <QString>

#include <stdexcept>

namespace zarno::protocol {

namespace {

void checkComponent(qint32 Value, qint32 Maximum, const char* pName, int Bits)
{
    if (Value < 0 || Value > Maximum) {
        throw std::out_of_range(
            QStringLiteral("position %1 does not fit %2 bits").arg(QLatin1String(pName)).arg(Bits).toStdString());
    }
}

} // namespace

TProtocolWriter::TProtocolWriter(std::shared_ptr<zarno::shared::TIODeviceWriter> pDeviceWriter)
    : m_pDeviceWriter(std::move(pDeviceWriter))
{
    if (!m_pDeviceWriter) {
        throw std::invalid_argument("TProtocolWriter needs a device writer");
    }
}

TProtocolWriter::~TProtocolWriter() = default;

std::shared_ptr<zarno::shared::TIODeviceWriter> TProtocolWriter::deviceWriter() const
{
    return m_pDeviceWriter;
}

void TProtocolWriter::writePosition(const zarno::worldmap::TWorldMapCoordinate& Coordinate)
{
    checkComponent(Coordinate.x, 0xFFFF, "x", 16);
    checkComponent(Coordinate.y, 0xFFFF, "y", 16);
    checkComponent(Coordinate.z, 0xFF, "z", 8);
    m_pDeviceWriter->writeUInt16(static_cast<quint16>(Coordinate.x));
    m_pDeviceWriter->writeUInt16(static_cast<quint16>(Coordinate.y));
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Coordinate.z));
}

} // namespace zarno::protocol
