/*
 * Converts the markers between the map held in memory and the record saved on disk. The two
 * functions mirror each other field by field, so a change to one needs its counterpart in the
 * other.
 */
#include "minimap/MinimapMarkerFileConversion.h"

#include "protobuf/minimap.pb.h"

namespace zarno::minimap {

std::shared_ptr<zarno::protobuf::minimap::MinimapMarkerFileContent> toMinimapMarkerFileContent(
    const TMinimapMarkerMap& Markers)
{
    auto pContent = std::make_shared<zarno::protobuf::minimap::MinimapMarkerFileContent>();
    for (const auto& Entry : Markers) {
        // The pointer is followed unchecked: the map must not hold an empty one.
        const TMinimapMarker& Marker = *Entry.second;
        auto* pRecord = pContent->add_markers();
        auto* pCoordinate = pRecord->mutable_coordinate();
        // A negative coordinate wraps, -1 becoming 4294967295, and the cast back to qint32 on
        // reading restores it.
        pCoordinate->set_x(static_cast<quint32>(Marker.coordinate.x));
        pCoordinate->set_y(static_cast<quint32>(Marker.coordinate.y));
        pCoordinate->set_z(static_cast<quint32>(Marker.coordinate.z));
        pRecord->set_symbol_id(Marker.symbolId);
        pRecord->set_text(Marker.text.toStdString());
        pRecord->set_last_modified_ms(Marker.lastModifiedTimestamp.toMSecsSinceEpoch());
    }
    return pContent;
}

std::shared_ptr<TMinimapMarkerMap> fromMinimapMarkerFileContent(
    const zarno::protobuf::minimap::MinimapMarkerFileContent& Content)
{
    auto pMarkers = std::make_shared<TMinimapMarkerMap>();
    for (const auto& Record : Content.markers()) {
        // An absent coordinate reads as the default record, (0, 0, 0).
        const auto& Coordinate = Record.coordinate();
        auto pMarker = std::make_shared<TMinimapMarker>();
        pMarker->coordinate = zarno::worldmap::TWorldMapCoordinate(static_cast<qint32>(Coordinate.x()),
            static_cast<qint32>(Coordinate.y()), static_cast<qint32>(Coordinate.z()));
        // The saved milliseconds name an instant, not a time zone, so the time comes back in UTC
        // whatever zone it had.
        pMarker->lastModifiedTimestamp
            = QDateTime::fromMSecsSinceEpoch(Record.last_modified_ms(), Qt::UTC);
        pMarker->text = QString::fromStdString(Record.text());
        // The mask makes the narrowing explicit: a saved 258 reads as 2.
        pMarker->symbolId = static_cast<quint8>(Record.symbol_id() & 0xFF);
        (*pMarkers)[pMarker->coordinate] = pMarker;
    }
    return pMarkers;
}

} // namespace zarno::minimap
