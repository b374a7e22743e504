#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"

#include <QByteArray>

#include <memory>

namespace zarno::shared {
class TIODeviceWriter;
}

namespace zarno::protocol {

// The one composite value of the client's messages, a map position, on top of the primitive device writer. Shares
// its device writer with the client message translator, so both write into the same buffer.
class TProtocolWriter
{
public:
    explicit TProtocolWriter(std::shared_ptr<zarno::shared::TIODeviceWriter> pDeviceWriter);
    TProtocolWriter(const TProtocolWriter&) = delete;
    TProtocolWriter& operator=(const TProtocolWriter&) = delete;
    virtual ~TProtocolWriter();

    virtual std::shared_ptr<zarno::shared::TIODeviceWriter> deviceWriter() const;
    // uint16 x, uint16 y, uint8 z. A component outside its width raises std::out_of_range naming the component,
    // and nothing is written: a cut-down coordinate would send the player's action to another place.
    virtual void writePosition(const zarno::worldmap::TWorldMapCoordinate& Coordinate);
    // The same bytes and checks, appended to a message being laid out in memory.
    static void appendPosition(QByteArray& Bytes, const zarno::worldmap::TWorldMapCoordinate& Coordinate);

private:
    std::shared_ptr<zarno::shared::TIODeviceWriter> m_pDeviceWriter;
};

} // namespace zarno::protocol
