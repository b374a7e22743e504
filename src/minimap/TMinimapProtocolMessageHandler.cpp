/*
 * Copies the static marker of a cyclopedia map message into the marker storage, whose setMarker
 * then triggers the usual change signals and delayed save.
 */
#include "minimap/TMinimapProtocolMessageHandler.h"

#include "minimap/TMinimapMarkerStorage.h"
#include "protobuf/gameserver_cyclopedia_rewards_metatypes.h"
#include "protobuf/payload_cyclopedia.pb.h"
#include "shared/platform/IClockService.h"

namespace zarno::minimap {

// Both objects must exist, since the slot uses them without a test.
TMinimapProtocolMessageHandler::TMinimapProtocolMessageHandler(
    std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage, std::shared_ptr<::shared::IClockService> pClockService)
    : m_pMarkerStorage(std::move(pMarkerStorage))
    , m_pClockService(std::move(pClockService))
{
}

TMinimapProtocolMessageHandler::~TMinimapProtocolMessageHandler() = default;

void TMinimapProtocolMessageHandler::handleCyclopediaMapDataMessage(
    zarno::protobuf::protocol::GameserverMessageCyclopediaMapData CyclopediaMapDataMessage)
{
    // The marker is optional; a message without one leaves the storage untouched.
    if (!CyclopediaMapDataMessage.has_static_marker())
        return;
    // Position and icon are narrowed to the marker's own types: an icon of 259 (0x103) becomes
    // symbol 3.
    const auto& StaticMarker = CyclopediaMapDataMessage.static_marker();
    TMinimapMarker Marker;
    Marker.coordinate = zarno::worldmap::TWorldMapCoordinate(static_cast<qint32>(StaticMarker.position().x()),
        static_cast<qint32>(StaticMarker.position().y()), static_cast<qint32>(StaticMarker.position().z()));
    // Only the low 8 bits name a symbol.
    Marker.symbolId = static_cast<uint8_t>(StaticMarker.icon() & 0xFFU);
    Marker.text = QString::fromStdString(StaticMarker.description());
    Marker.lastModifiedTimestamp = m_pClockService->currentDateTime();
    // This replaces a marker the user already has on that field, and a repeated message renews the
    // time stamp.
    m_pMarkerStorage->setMarker(Marker);
}

} // namespace zarno::minimap

// The generated meta-object code passes the record by value, so it is compiled here, where it is complete.
#include "moc_TMinimapProtocolMessageHandler.cpp"
