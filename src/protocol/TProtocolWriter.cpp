/*
 * Lays a map position out as five bytes, either appended to a caller's array or sent through the
 * shared device writer in one call. Both routes go through appendPosition, so they cannot differ
 * in format or in what they refuse.
 */
#include "protocol/TProtocolWriter.h"

#include "shared/io/TIODeviceWriter.h"

#include <QString>
#include <QtEndian>

#include <stdexcept>

namespace zarno::protocol {

namespace {

constexpr int PositionSize = 5;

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
    // The parameter is empty after the move, so the member is tested.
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
    QByteArray Bytes;
    appendPosition(Bytes, Coordinate);
    m_pDeviceWriter->writeBytes(Bytes);
}

void TProtocolWriter::appendPosition(QByteArray& Bytes, const zarno::worldmap::TWorldMapCoordinate& Coordinate)
{
    // All checks precede the casts and the append: a bare cast would turn 65536 into 0.
    checkComponent(Coordinate.x, 0xFFFF, "x", 16);
    checkComponent(Coordinate.y, 0xFFFF, "y", 16);
    checkComponent(Coordinate.z, 0xFF, "z", 8);
    char Little[PositionSize];
    // Position (1000, 2000, 7) becomes E8 03 D0 07 07, whatever the host's byte order.
    qToLittleEndian(static_cast<quint16>(Coordinate.x), Little);
    qToLittleEndian(static_cast<quint16>(Coordinate.y), Little + 2);
    Little[4] = static_cast<char>(static_cast<quint8>(Coordinate.z));
    Bytes.append(Little, PositionSize);
}

} // namespace zarno::protocol
