#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::minimap {

class TMinimapMarkerStorage;

// Turns the static marker that the server may send with the cyclopedia map data into a marker of the client's
// marker storage, stamped with the current time, so it is saved with the user's own markers.
class TMinimapProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TMinimapProtocolMessageHandler(
        std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage, std::shared_ptr<::shared::IClockService> pClockService);
    ~TMinimapProtocolMessageHandler() override;

public Q_SLOTS:
    virtual void handleCyclopediaMapDataMessage(
        zarno::protobuf::protocol::GameserverMessageCyclopediaMapData CyclopediaMapDataMessage);

private:
    std::shared_ptr<TMinimapMarkerStorage> m_pMarkerStorage;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace zarno::minimap
