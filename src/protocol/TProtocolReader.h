#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"

#include <QColor>

#include <memory>

namespace zarno::shared {
class TIODeviceReader;
}

namespace zarno::protocol {

// The composite values of the game protocol on top of the primitive device reader: map positions, one-byte
// colours and scaled decimals. Shares its device reader with the translator, so both consume the same bytes.
class TProtocolReader
{
public:
    static constexpr quint16 NoPreReadX = 0xFFFF;

    explicit TProtocolReader(std::shared_ptr<zarno::shared::TIODeviceReader> pDeviceReader);
    virtual ~TProtocolReader();

    virtual std::shared_ptr<zarno::shared::TIODeviceReader> deviceReader() const;
    // uint16 x (only when PreReadX is 0xFFFF; otherwise PreReadX is x), uint16 y, uint8 z.
    virtual zarno::worldmap::TWorldMapCoordinate readPosition(quint16 PreReadX);
    virtual QColor readColor();
    // uint8 precision p, uint32 raw: (raw - 2147483647) / 10^p with the difference wrapped to 32 bits.
    virtual double readDouble();

private:
    std::shared_ptr<zarno::shared::TIODeviceReader> m_pDeviceReader;
};

} // namespace zarno::protocol
