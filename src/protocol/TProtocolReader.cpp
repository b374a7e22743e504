#include "protocol/TProtocolReader.h"

#include "shared/text/ColorCodes.h"
#include "shared/io/TIODeviceReader.h"

#include <cmath>
#include <stdexcept>

namespace zarno::protocol {

TProtocolReader::TProtocolReader(std::shared_ptr<zarno::shared::TIODeviceReader> pDeviceReader)
    : m_pDeviceReader(std::move(pDeviceReader))
{
    if (!m_pDeviceReader) {
        throw std::invalid_argument("TProtocolReader needs a device reader");
    }
}

TProtocolReader::~TProtocolReader() = default;

std::shared_ptr<zarno::shared::TIODeviceReader> TProtocolReader::deviceReader() const
{
    return m_pDeviceReader;
}

zarno::worldmap::TWorldMapCoordinate TProtocolReader::readPosition(quint16 PreReadX)
{
    const quint16 X = PreReadX == NoPreReadX ? m_pDeviceReader->readUInt16() : PreReadX;
    const quint16 Y = m_pDeviceReader->readUInt16();
    const quint8 Z = m_pDeviceReader->readUInt8();
    return zarno::worldmap::TWorldMapCoordinate(X, Y, Z);
}

QColor TProtocolReader::readColor()
{
    return zarno::shared::colorFromWebSafeIndex(m_pDeviceReader->readUInt8());
}

double TProtocolReader::readDouble()
{
    const quint8 Precision = m_pDeviceReader->readUInt8();
    const quint32 Raw = m_pDeviceReader->readUInt32();
    // Unlike the device reader's decimal, the offset is taken modulo 2^32 and read back as signed.
    const auto Shifted = static_cast<qint32>(Raw - 2147483647u);
    return static_cast<double>(Shifted) / std::pow(10.0, Precision);
}

} // namespace zarno::protocol
